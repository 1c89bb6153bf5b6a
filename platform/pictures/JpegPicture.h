// JPEG pictures read with libjpeg into a QImage. Pictures come from discs, which are untrusted:
// a picture that is not a JPEG, is damaged beyond its header, or claims a size larger than any
// screen shows is refused with a reason and nothing large is allocated for it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumora {

// The largest picture taken, per side and in all.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 4096LL * 4096;

struct JpegPicture {
    QImage Image;   // null when the picture was refused
    QString Error;  // why, when it was
    // libjpeg's warning when the data is damaged (cut short, a corrupt segment) but decoded:
    // the image is then partly grey. Empty for a sound picture.
    QString Damage;
};

// maxSide lowers the largest side taken (skins take less than menus); never above
// kMaxPictureSide.
JpegPicture ReadJpegPicture(const QByteArray& data, int maxSide = kMaxPictureSide);
JpegPicture ReadJpegPictureFile(const QString& path, int maxSide = kMaxPictureSide);

}  // namespace lumora
