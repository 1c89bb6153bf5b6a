// A skin's pictures, one per picture element of the bar, and the loading of a skin folder. Skin
// files come from anywhere: a picture that claims a size beyond kMaxSkinPictureSide is refused
// as unloadable, never decoded.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "player/controlbar/BarLayout.h"

namespace lumora {

inline constexpr int kMaxSkinPictureSide = 4096;

struct SkinPictures {
    std::array<QImage, kPictureCount> Images;
    QImage& operator[](Picture p) { return Images[static_cast<size_t>(p)]; }
    const QImage& operator[](Picture p) const { return Images[static_cast<size_t>(p)]; }
};

// A JPEG file; a null image when it cannot be read or is too large.
QImage ReadJpeg(const QString& path);
QImage ReadJpegData(const QByteArray& data);
// A Windows bitmap through Qt, with the same size limit.
QImage ReadBitmap(const QString& path);
QImage ReadBitmapData(const QByteArray& data);

// Every picture of the skin in folder (a trailing "/" or "\" or none), the mask black over the
// bar unless the folder has one; on failure the name of the first file that failed.
struct SkinLoadResult {
    std::optional<SkinPictures> Pictures;
    QString FailedFile;
};
SkinLoadResult LoadSkinFolder(const QString& folder);

}  // namespace lumora
