// Menu pictures through libjpeg: the demo disc's pictures decode at their size, and pictures that
// are missing, empty, not JPEG, cut short in their header or claiming a huge size are refused.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "platform/pictures/JpegPicture.h"

namespace lumora {
namespace {

// The path is built at compile time by joining the LUMORA_DEMO_DISC string macro with the literal
// that follows.
const QString kLanguages = QStringLiteral(LUMORA_DEMO_DISC "/MENU/languages.jpg");

// An unreadable file comes back as an empty array, which callers check with isEmpty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JPEG with the size in its frame header replaced.
QByteArray WithSize(QByteArray jpeg, int width, int height) {
    // The loop reads up to jpeg[i + 8], and the bound i + 9 < size keeps that index inside the
    // data. The marker byte must be 0xC0 to 0xC2, the baseline, extended and progressive frame
    // headers. Such a header holds 0xFF, the marker, a 2-byte length and 1-byte precision, then
    // height and width as 2 bytes each, high byte first. That puts the size at offsets 5 to 8. For
    // example, 20000 is 0x4E20 and is written as 0x4E then 0x20.
    for (qsizetype i = 0; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            return jpeg;
        }
    }
    // ADD_FAILURE marks the test failed but lets it go on, and the data is handed back unchanged.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(JpegPicture, TheDemoDiscPicturesDecodeAtTheirSize) {
    const JpegPicture picture = ReadJpegPictureFile(kLanguages);
    ASSERT_TRUE(picture.Error.isEmpty()) << picture.Error.toStdString();
    EXPECT_EQ(picture.Image.size(), QSize(480, 270));
    // The page's green background, not black and not a grey fill.
    const QColor corner = picture.Image.pixelColor(240, 260);
    EXPECT_GT(corner.green(), corner.red());
    EXPECT_GT(corner.green(), corner.blue());
}

// Pictures written by another encoder: grey, progressive, odd sizes.
TEST(JpegPicture, OtherKindsOfJpegDecode) {
    const struct {
        const char* What;
        QImage::Format Format;
        QSize Size;
        bool Progressive;
    } cases[] = {{"colour", QImage::Format_RGB32, {17, 9}, false},
                 {"grey", QImage::Format_Grayscale8, {64, 48}, false},
                 {"progressive", QImage::Format_RGB32, {100, 30}, true}};
    for (const auto& c : cases) {
        QImage source(c.Size, c.Format);
        source.fill(QColor(200, 200, 200));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(c.Progressive);
        ASSERT_TRUE(writer.write(source)) << c.What << " " << writer.errorString().toStdString();
        const JpegPicture picture = ReadJpegPicture(data);
        ASSERT_TRUE(picture.Error.isEmpty()) << c.What << " " << picture.Error.toStdString();
        EXPECT_EQ(picture.Image.size(), c.Size) << c.What;
        // JPEG is lossy, so the centre pixel may drift up to 4 grey levels from the 200 it was
        // filled with.
        EXPECT_NEAR(qGray(picture.Image.pixel(c.Size.width() / 2, c.Size.height() / 2)), 200, 4)
            << c.What;
    }
}

TEST(JpegPicture, UnusablePicturesAreRefusedWithAReason) {
    const QByteArray good = ReadAll(kLanguages);
    ASSERT_FALSE(good.isEmpty());
    QTemporaryDir dir;
    // 65535 is the largest size two bytes can hold. 20000 × 10 is only 200,000 pixels but is
    // refused on width alone. 8000 × 8000 is 64,000,000 pixels, and a zero width gives no picture
    // at all.
    const struct {
        const char* What;
        QByteArray Data;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x')},
        {"header cut short", good.left(40)},
        {"65535 x 65535", WithSize(good, 65535, 65535)},
        {"wider than any screen", WithSize(good, 20000, 10)},
        {"too many pixels", WithSize(good, 8000, 8000)},
        {"no size", WithSize(good, 0, 270)},
    };
    for (const auto& c : cases) {
        const JpegPicture picture = ReadJpegPicture(c.Data);
        // Every refusal gives both a null image and a non-empty reason.
        EXPECT_TRUE(picture.Image.isNull()) << c.What;
        EXPECT_FALSE(picture.Error.isEmpty()) << c.What;
    }
    // dir is a new, empty temporary folder, so no file of that name exists in it.
    EXPECT_FALSE(ReadJpegPictureFile(dir.filePath("missing.jpg")).Error.isEmpty());
}

TEST(JpegPicture, APictureCutShortInItsDataStillShowsWhatItHasAndSaysSo) {
    const QByteArray good = ReadAll(kLanguages);
    // Cutting the file in half keeps the header whole. The picture keeps its full 480 × 270 size
    // with no Error, and the loss is reported in Damage instead.
    const JpegPicture picture = ReadJpegPicture(good.left(good.size() / 2));
    ASSERT_TRUE(picture.Error.isEmpty()) << picture.Error.toStdString();
    EXPECT_EQ(picture.Image.size(), QSize(480, 270));
    EXPECT_FALSE(picture.Damage.isEmpty());
    // A whole file reports no damage, so Damage is not always set.
    EXPECT_TRUE(ReadJpegPicture(good).Damage.isEmpty());
}

}  // namespace
}  // namespace lumora
