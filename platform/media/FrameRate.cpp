#include "platform/media/FrameRate.h"

#include <cmath>

namespace lumora {

double CutFrameRate(double frames, double seconds) {
    if (!(seconds > 0) || !(frames > 0)) return 0;
    // The quotient is taken in thousandths with a hair of slack, so that 25 frames a second
    // measured as 24.9999999 still reads 25.000 while 23.9766 reads 23.976.
    const double thousandths = std::floor(frames / seconds * 1000.0 + 1e-6);
    return thousandths / 1000.0;
}

}  // namespace lumora
