// Skin pictures are files from anywhere: the bytes as a JPEG, as a bitmap, and the window shape of
// whatever decodes.
#include <QByteArray>

#include "player/controlbar/SkinPictures.h"
#include "player/controlbar/WindowShape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QImage& image : {lumora::ReadJpegData(bytes), lumora::ReadBitmapData(bytes)}) {
        if (image.isNull()) continue;
        if (image.width() > lumora::kMaxSkinPictureSide ||
            image.height() > lumora::kMaxSkinPictureSide)
            __builtin_trap();
        (void)lumora::WindowShape(image);
    }
    return 0;
}
