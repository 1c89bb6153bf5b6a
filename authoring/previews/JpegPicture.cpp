#include "authoring/previews/JpegPicture.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace lumora {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: jump back out.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void JumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

void IgnoreMessage(j_common_ptr) {}

}  // namespace

// Decodes the picture; on a fatal error libjpeg jumps back to the caller's setjmp. picture is
// reached through a reference only, so it stays in memory across that jump.
static void Decode(jpeg_decompress_struct& info, const QByteArray& bytes, RgbPicture& picture) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.Width = static_cast<int>(info.output_width);
    picture.Height = static_cast<int>(info.output_height);
    const qsizetype stride = static_cast<qsizetype>(picture.Width) * 3;
    picture.Rgb.resize(stride * picture.Height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(picture.Rgb.data() + stride * info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
}

std::optional<RgbPicture> ReadJpegPicture(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBack;
    errors.base.output_message = IgnoreMessage;
    RgbPicture picture;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        error = QString::fromLocal8Bit(errors.message);
        return std::nullopt;
    }
    Decode(info, bytes, picture);
    jpeg_destroy_decompress(&info);
    return picture;
}

}  // namespace lumora
