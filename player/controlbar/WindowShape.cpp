/*
 * Builds a window region that keeps every pixel of the mask whose colour, ignoring alpha, is not
 * pure white. Each row of an RGB32 copy is split into runs of kept pixels, and consecutive rows
 * with identical runs form one band that yields one rectangle per run.
 */
#include "player/controlbar/WindowShape.h"

#include <QList>
#include <QRect>
#include <vector>

namespace lumora {
namespace {

// Compared against each pixel with its alpha byte masked off, so only the colour channels decide.
constexpr QRgb kCutOut = 0x00FFFFFF;

// The spans [start, end) of pixels that stay, in row y.
void KeptRuns(const QImage& image, int y, std::vector<std::pair<int, int>>& runs) {
    runs.clear();
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int w = image.width();
    int x = 0;
    while (x < w) {
        while (x < w && (row[x] & 0x00FFFFFF) == kCutOut) ++x;
        const int start = x;
        while (x < w && (row[x] & 0x00FFFFFF) != kCutOut) ++x;
        if (x > start) runs.emplace_back(start, x);
    }
}

}  // namespace

QRegion WindowShape(const QImage& mask) {
    if (mask.isNull()) return QRegion();
    const QImage image = mask.convertToFormat(QImage::Format_RGB32);
    QList<QRect> rects;
    std::vector<std::pair<int, int>> runs, bandRuns;
    int bandTop = 0;
    auto closeBand = [&](int bandBottom) {
        for (const auto& [start, end] : bandRuns)
            rects.append(QRect(start, bandTop, end - start, bandBottom - bandTop));
    };
    for (int y = 0; y < image.height(); ++y) {
        KeptRuns(image, y, runs);
        // A row with the same runs as the open band extends it downwards; row 0 always opens the
        // first band.
        if (y > 0 && runs == bandRuns) continue;
        // Rows 0–2 with runs {(3,7)} and row 3 with {(0,10)} close the first band here at y = 3,
        // giving the rectangle (3, 0, 4 wide, 3 high).
        if (y > 0) closeBand(y);
        bandRuns.swap(runs);
        bandTop = y;
    }
    // Closes the last band at the bottom edge; a band whose rows have no runs adds no rectangles.
    closeBand(image.height());
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace lumora
