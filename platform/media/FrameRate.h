// A video's frame rate as both programs keep it: measured from its length in frames and in
// seconds, cut (never rounded) to 1/1000.
#pragma once

namespace lumora {

// frames / seconds cut (never rounded) to three decimals; 0 when seconds is 0.
double CutFrameRate(double frames, double seconds);

}  // namespace lumora
