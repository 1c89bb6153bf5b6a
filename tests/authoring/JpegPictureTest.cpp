// JPEG reading: files that are no JPEG picture are reported, never taken. (A real picture is read
// in the frame test, on the demo disc's menu pictures.)
#include <gtest/gtest.h>

#include "authoring/previews/JpegPicture.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

TEST(JpegPicture, BadFilesAreReported) {
    const test::TempDisc tmp;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty.jpg", QByteArray()},
        {"text.jpg", QByteArray("[Lumora Ini File]\r\n")},
        {"cut.jpg", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11)},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(ReadJpegPicture(tmp.writeBytes(c.name, c.bytes), error), std::nullopt) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    QString error;
    EXPECT_EQ(ReadJpegPicture(tmp.path("missing.jpg"), error), std::nullopt);
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace lumora
