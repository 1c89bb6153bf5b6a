/*
 * Formats the display's own texts with zero-padded fields.
 */
#include "player/osd/OsdTexts.h"

#include <algorithm>
#include <array>

namespace lumora {

QString OsdTimeText(int seconds) {
    seconds = std::max(seconds, 0);
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // 3725 seconds gives 01:02:05; the hours do not wrap, so 360000 gives 100:00:00.
    return two(seconds / 3600) + ':' + two(seconds / 60 % 60) + ':' + two(seconds % 60);
}

// 7 gives 007, and a number of four digits stays whole.
QString OsdNumberText(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

QString PictureFormatText(int panAndScan) {
    static constexpr std::array<const char*, 4> kFormats{"Original Size", "Pan+Scan 1,85 : 1",
                                                         "Pan+Scan 16 : 9", "Fullscreen 4 : 3"};
    // A setting out of range falls back to the first format.
    if (panAndScan < 0 || panAndScan >= static_cast<int>(kFormats.size())) panAndScan = 0;
    return QString::fromLatin1(kFormats[static_cast<size_t>(panAndScan)]);
}

}  // namespace lumora
