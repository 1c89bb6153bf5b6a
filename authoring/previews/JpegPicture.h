// JPEG pictures decoded with libjpeg into 8-bit RGB rows.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumora {

struct RgbPicture {
    int Width = 0;
    int Height = 0;
    QByteArray Rgb;  // Height rows of Width x 3 bytes
};

// The picture in the file at path; nullopt, with libjpeg's reason in error, when the file
// cannot be read or is no JPEG picture.
std::optional<RgbPicture> ReadJpegPicture(const QString& path, QString& error);

}  // namespace lumora
