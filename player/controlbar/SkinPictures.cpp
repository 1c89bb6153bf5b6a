#include "player/controlbar/SkinPictures.h"

#include <jpeglib.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <csetjmp>
#include <cstdio>

#include "player/controlbar/SkinFiles.h"

namespace lumora {
namespace {

struct JpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->Jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSkinPictureSide && height <= kMaxSkinPictureSide;
}

// Decodes data into image; false on any fault. Kept apart from ReadJpeg so that nothing with a
// destructor lives across the jump.
bool DecodeJpeg(const QByteArray& data, QImage& image) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = OnJpegError;
    error.Manager.output_message = IgnoreJpegMessage;
    if (setjmp(error.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (!SizeAllowed(static_cast<int>(info.image_width), static_cast<int>(info.image_height))) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The file in folder named name, in any letter case (skins are made on Windows).
QString FindFile(const QDir& folder, const QString& name) {
    if (folder.exists(name)) return folder.filePath(name);
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    return QString();
}

}  // namespace

QImage ReadJpegData(const QByteArray& data) {
    QImage image;
    if (!DecodeJpeg(data, image)) return QImage();
    return image;
}

QImage ReadJpeg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    return ReadJpegData(file.readAll());
}

QImage ReadBitmapData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "bmp");
    const QSize size = reader.size();
    if (!SizeAllowed(size.width(), size.height())) return QImage();
    return reader.read();
}

QImage ReadBitmap(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    return ReadBitmapData(file.readAll());
}

SkinLoadResult LoadSkinFolder(const QString& folder) {
    QString path = folder;
    path.replace(u'\\', u'/');
    const QDir dir(path);
    SkinPictures pictures;
    QImage black(kBarWidth, kBarHeight, QImage::Format_RGB32);
    black.fill(Qt::black);
    pictures[Picture::Mask] = black;
    for (const SkinFile& file : SkinFiles()) {
        const QString name = QString::fromLatin1(file.Name);
        const QString found = dir.exists() ? FindFile(dir, name) : QString();
        if (found.isEmpty() && file.Optional) continue;
        const QImage image = found.isEmpty()                   ? QImage()
                             : file.Kind == SkinFileKind::Jpeg ? ReadJpeg(found)
                                                               : ReadBitmap(found);
        if (image.isNull()) return {std::nullopt, name};
        pictures[file.Feeds] = image;
        if (file.AlsoFeeds != Picture::None) pictures[file.AlsoFeeds] = image;
    }
    return {std::move(pictures), QString()};
}

}  // namespace lumora
