// Any bytes as a menu picture: decoding must never crash, read out of bounds or allocate for a
// size the picture only claims.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/pictures/JpegPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const lumora::JpegPicture picture = lumora::ReadJpegPicture(bytes);
    if (!picture.Image.isNull()) (void)picture.Image.pixel(0, 0);
    return 0;
}
