#include "platform/pictures/JpegPicture.h"

#include <jpeglib.h>

#include <QFileInfo>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <optional>

#include "platform/system/RegularFile.h"

namespace lumora {
namespace {

// A picture file larger than this is no menu picture.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
    char Warning[JMSG_LENGTH_MAX];
};

void ExitOnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->Message);
    std::longjmp(errors->Jump, 1);
}

// The first warning (a damaged stream that still decodes) is kept; trace messages are not.
void KeepWarning(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && errors->Warning[0] == '\0')
        (*info->err->format_message)(info, errors->Warning);
}

// Decodes into image, which the caller owns; no C++ object with a destructor lives in the frame
// that longjmp leaves. Returns an empty text on success, else the reason.
const char* Decode(const QByteArray& data, int maxSide, QImage* image, ErrorManager* errors) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors->Base);
    errors->Base.error_exit = ExitOnError;
    errors->Base.emit_message = KeepWarning;
    errors->Message[0] = '\0';
    errors->Warning[0] = '\0';
    if (setjmp(errors->Jump)) {
        jpeg_destroy_decompress(&info);
        return errors->Message;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const long long pixels = static_cast<long long>(info.image_width) * info.image_height;
    const auto side = static_cast<JDIMENSION>(std::clamp(maxSide, 0, kMaxPictureSide));
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > side ||
        info.image_height > side || pixels > kMaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        return "picture too large";
    }
    info.out_color_space = JCS_EXT_BGRX;  // QImage::Format_RGB32 in memory on little-endian
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        return "out of memory";
    }
    image->fill(Qt::black);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return "";
}

}  // namespace

JpegPicture ReadJpegPicture(const QByteArray& data, int maxSide) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "JCS_EXT_BGRX matches RGB32 on little-endian");
    JpegPicture picture;
    if (data.isEmpty()) {
        picture.Error = QStringLiteral("empty file");
        return picture;
    }
    QImage image;
    ErrorManager errors{};
    const char* error = Decode(data, maxSide, &image, &errors);
    if (*error != '\0') {
        picture.Error = QString::fromLatin1(error);
        return picture;
    }
    picture.Image = std::move(image);
    picture.Damage = QString::fromLatin1(errors.Warning);
    return picture;
}

JpegPicture ReadJpegPictureFile(const QString& path, int maxSide) {
    // A device, FIFO or folder that a disc names is refused unopened.
    QString error;
    const std::optional<QByteArray> data = ReadRegularFile(path, kMaxFileBytes, &error);
    if (!data) {
        if (!QFileInfo::exists(path)) error = QStringLiteral("File not found");
        return {QImage(), error, QString()};
    }
    return ReadJpegPicture(*data, maxSide);
}

}  // namespace lumora
