/*
 * Reads skin pictures from JPEG and BMP files with size limits, and fills a SkinPictures set from
 * a skin folder. LoadSkinFolder walks the SkinFiles() table and finds each file regardless of
 * letter case. It reads each one as its kind says and stores the image in every slot the entry
 * feeds. It gives up at the first missing or unreadable required file.
 */
#include "player/controlbar/SkinPictures.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

#include "platform/pictures/JpegPicture.h"
#include "platform/system/RegularFile.h"
#include "player/controlbar/SkinFiles.h"

namespace lumora {
namespace {

// The largest skin file read: a bitmap of the largest side allowed, uncompressed, is far below.
constexpr qint64 kMaxSkinFileBytes = 256LL * 1024 * 1024;

bool SizeAllowed(int width, int height) {
    // Zero or negative sides are refused too, which covers a reader that cannot tell the size.
    return width > 0 && height > 0 && width <= kMaxSkinPictureSide && height <= kMaxSkinPictureSide;
}

// The file in folder named name, in any letter case (skins are made on Windows).
QString FindFile(const QDir& folder, const QString& name) {
    // An exact match is tried first; the case-insensitive scan takes the first entry in
    // directory-listing order.
    if (folder.exists(name)) return folder.filePath(name);
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    return QString();
}

}  // namespace

// A damaged picture would leave parts of the bar grey: it is refused like an unreadable one.
QImage ReadJpegData(const QByteArray& data) {
    JpegPicture picture = ReadJpegPicture(data, kMaxSkinPictureSide);
    // Any reported damage turns an otherwise decoded picture into a null image.
    return picture.Damage.isEmpty() ? std::move(picture.Image) : QImage();
}

QImage ReadJpeg(const QString& path) {
    const std::optional<QByteArray> data = ReadRegularFile(path, kMaxSkinFileBytes);
    return data ? ReadJpegData(*data) : QImage();
}

QImage ReadBitmapData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "bmp");
    // The size comes from the header before anything is decoded, so an oversized bitmap is refused
    // without being read in full.
    const QSize size = reader.size();
    if (!SizeAllowed(size.width(), size.height())) return QImage();
    return reader.read();
}

QImage ReadBitmap(const QString& path) {
    const std::optional<QByteArray> data = ReadRegularFile(path, kMaxSkinFileBytes);
    return data ? ReadBitmapData(*data) : QImage();
}

SkinLoadResult LoadSkinFolder(const QString& folder) {
    QString path = folder;
    // Backslashes are turned into forward slashes before the QDir is built, so Windows-style paths
    // also work.
    path.replace(u'\\', u'/');
    const QDir dir(path);
    SkinPictures pictures;
    QImage black(kBarWidth, kBarHeight, QImage::Format_RGB32);
    black.fill(Qt::black);
    // This black bar-sized mask stays in place when the optional mask file is missing.
    pictures[Picture::Mask] = black;
    for (const SkinFile& file : SkinFiles()) {
        const QString name = QString::fromLatin1(file.Name);
        // With no folder at all, the first required entry fails and its name is reported.
        const QString found = dir.exists() ? FindFile(dir, name) : QString();
        if (found.isEmpty() && file.Optional) continue;
        const QImage image = found.isEmpty()                   ? QImage()
                             : file.Kind == SkinFileKind::Jpeg ? ReadJpeg(found)
                                                               : ReadBitmap(found);
        // FailedFile is the name as listed in the table, not the name found on disk.
        if (image.isNull()) return {std::nullopt, name};
        pictures[file.Feeds] = image;
        if (file.AlsoFeeds != Picture::None) pictures[file.AlsoFeeds] = image;
    }
    return {std::move(pictures), QString()};
}

}  // namespace lumora
