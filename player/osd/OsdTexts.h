// The texts the on-screen display writes itself: the time, the chapter or file number and the
// name of the picture format.
#pragma once

#include <QString>

namespace lumora {

// hh:mm:ss, each field two digits at least; below 0 reads as 0.
QString OsdTimeText(int seconds);
// Three digits, zero-padded.
QString OsdNumberText(int n);
// The number shown for a special feature.
inline constexpr char kOsdNoNumber[] = "--";
// The picture format of a pan-and-scan setting (0..3); "Original Size" for any other value.
QString PictureFormatText(int panAndScan);

}  // namespace lumora
