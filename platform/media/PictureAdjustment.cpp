#include "platform/media/PictureAdjustment.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace lumora {
namespace {

// libpostproc's filters by step: deblocking of the brightness only, then of the colours as
// well, then deringing, then temporal noise reduction.
constexpr std::array<const char*, kPostProcessMax + 1> kPostProcessFilters = {
    "", "pp=hb:y/vb:y", "pp=hb/vb", "pp=hb/vb/dr", "pp=hb/vb/dr/tn"};

// A slider position 0..100 as mpv's -100..100, 50 being 0.
int EqualizerValue(int position) { return (position - 50) * 2; }

QString Number(double value) { return QString::number(value, 'f', 2); }

// mpv's equalizer as libavfilter's: brightness added, contrast and saturation as factors around
// 1, hue as a turn of up to half a circle either way.
QStringList EqualizerFilters(const MpvPictureOptions& levels) {
    QStringList filters;
    if (levels.Brightness != 0 || levels.Contrast != 0 || levels.Saturation != 0)
        filters.append(QStringLiteral("eq=brightness=%1:contrast=%2:saturation=%3")
                           .arg(Number(levels.Brightness / 100.0),
                                Number((levels.Contrast + 100) / 100.0),
                                Number((levels.Saturation + 100) / 100.0)));
    if (levels.Hue != 0) filters.append(QStringLiteral("hue=h=") + Number(levels.Hue * 1.8));
    return filters;
}

}  // namespace

PictureAdjustment WithinRange(const PictureAdjustment& adjustment) {
    return {std::clamp(adjustment.Brightness, 0, kPictureLevelMax),
            std::clamp(adjustment.Contrast, 0, kPictureLevelMax),
            std::clamp(adjustment.Saturation, 0, kPictureLevelMax),
            std::clamp(adjustment.Hue, 0, kPictureLevelMax),
            std::clamp(adjustment.PostProcess, 0, kPostProcessMax)};
}

MpvPictureOptions MpvOptionsFor(const PictureAdjustment& levels, EqualizerWay way) {
    const PictureAdjustment adjustment = WithinRange(levels);
    MpvPictureOptions options{
        EqualizerValue(adjustment.Brightness), EqualizerValue(adjustment.Contrast),
        EqualizerValue(adjustment.Saturation), EqualizerValue(adjustment.Hue), QString()};
    QStringList filters;
    if (way == EqualizerWay::Filters) {
        filters = EqualizerFilters(options);
        options.Brightness = options.Contrast = options.Saturation = options.Hue = 0;
    }
    const int step = std::clamp(adjustment.PostProcess, 0, kPostProcessMax);
    if (step > 0)
        filters.append(QString::fromLatin1(kPostProcessFilters[static_cast<size_t>(step)]));
    if (!filters.isEmpty())
        options.VideoFilter = QStringLiteral("lavfi=[") + filters.join(u',') + u']';
    return options;
}

}  // namespace lumora
