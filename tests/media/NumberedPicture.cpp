#include "tests/media/NumberedPicture.h"

#include <QColor>
#include <QImage>

namespace {
constexpr int kBars = 10;
constexpr int kDarkest = 96;    // a black bar after compression is below this
constexpr int kLightest = 160;  // a white bar is above this
constexpr int kGreyLow = 40;    // the lower half's grey (64) lies in between
constexpr int kGreyHigh = 90;

int lightnessAt(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness(); }
}  // namespace

int numberInPicture(const QImage& image) {
    if (image.isNull()) return -1;
    const int grey = lightnessAt(image, image.width() / 2, image.height() * 3 / 4);
    if (grey < kGreyLow || grey > kGreyHigh) return -1;
    int number = 0;
    for (int bar = 0; bar < kBars; ++bar) {
        const int x = image.width() * (2 * bar + 1) / (2 * kBars);
        const int light = lightnessAt(image, x, image.height() / 4);
        if (light > kLightest)
            number |= 1 << bar;
        else if (light >= kDarkest)
            return -1;
    }
    return number;
}
