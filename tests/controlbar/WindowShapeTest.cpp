// The window shape cut from a transparency mask, and skin folders: loading, the fall-back
// reasons and pictures that claim enormous sizes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "player/controlbar/DefaultSkin.h"
#include "player/controlbar/SkinFiles.h"
#include "player/controlbar/SkinPictures.h"
#include "player/controlbar/WindowShape.h"

namespace lumora {
namespace {

// 626 by 90 is the bar region that the skin tests below expect when nothing is cut away.
QImage BlackMask(int w = 626, int h = 90) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

TEST(WindowShape, BlackMaskKeepsTheWholeBar) {
    const QRegion region = WindowShape(BlackMask());
    EXPECT_EQ(region, QRegion(0, 0, 626, 90));
    // A single rectangle shows that rows with no holes merge into one rectangle rather than one
    // per row.
    EXPECT_EQ(region.rectCount(), 1);
}

TEST(WindowShape, WhiteRowIsCutOut) {
    QImage mask = BlackMask();
    // 0xFFFFFFFF is opaque pure white, the colour that cuts a pixel out.
    for (int x = 0; x < mask.width(); ++x) mask.setPixel(x, 10, 0xFFFFFFFF);
    const QRegion region = WindowShape(mask);
    EXPECT_EQ(region, QRegion(0, 0, 626, 90) - QRegion(0, 10, 626, 1));
    for (int x : {0, 300, 625}) EXPECT_FALSE(region.contains(QPoint(x, 10)));
    EXPECT_TRUE(region.contains(QPoint(300, 9)));
    EXPECT_TRUE(region.contains(QPoint(300, 11)));
}

TEST(WindowShape, IsolatedWhitePixelsAreCutOutAlone) {
    QImage mask = BlackMask();
    QRegion expected(0, 0, 626, 90);
    // White on every even row at every fourth column, starting at column 0 or 2 by turns, so no
    // two white pixels touch and each must come out as a one-pixel hole.
    for (int y = 0; y < 90; y += 2)
        for (int x = y % 4; x < 626; x += 4) {
            mask.setPixel(x, y, 0xFFFFFFFF);
            expected -= QRegion(x, y, 1, 1);
        }
    // Almost white is not white.
    mask.setPixel(1, 1, qRgb(0xFF, 0xFF, 0xFE));
    const QRegion region = WindowShape(mask);
    EXPECT_EQ(region, expected);
    EXPECT_TRUE(region.contains(QPoint(1, 1)));
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(2, 2)));
}

TEST(WindowShape, DefaultSkinHasRoundedCorners) {
    const QRegion region = WindowShape(DefaultSkin()[Picture::Mask]);
    // The opposite corners are cut, while the middle of the left edge, away from the corners,
    // stays.
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(625, 89)));
    EXPECT_TRUE(region.contains(QPoint(313, 45)));
    EXPECT_TRUE(region.contains(QPoint(0, 45)));
}

// Writes every picture of the default skin into folder as its skin file.
void WriteSkin(const QString& folder) {
    // Saved at each format's default quality; the mask goes through a bitmap file, so its shape
    // survives exactly, which the comparison at the end of the next test relies on.
    const SkinPictures& skin = DefaultSkin();
    for (const SkinFile& file : SkinFiles()) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(file.Name));
        ASSERT_TRUE(skin[file.Feeds].save(path, file.Kind == SkinFileKind::Jpeg ? "JPG" : "BMP"))
            << file.Name;
    }
}

TEST(SkinFolder, LoadsEveryPictureAndTheMask) {
    QTemporaryDir dir;
    WriteSkin(dir.path());
    // The folder is given with a trailing slash here and with a backslash in the next test; both
    // must load.
    const SkinLoadResult loaded = LoadSkinFolder(dir.path() + "/");
    ASSERT_TRUE(loaded.Pictures) << loaded.FailedFile.toStdString();
    const SkinPictures& pictures = *loaded.Pictures;
    for (int p = 0; p < kPictureCount; ++p)
        EXPECT_FALSE(pictures.Images[static_cast<size_t>(p)].isNull())
            << PictureAt(static_cast<Picture>(p)).Element;
    // The panel is 626 by 91, one row taller than the 90-row bar region.
    EXPECT_EQ(pictures[Picture::Controls].size(), QSize(626, 91));
    // The one picture feeds both elements.
    EXPECT_EQ(pictures[Picture::NoSub], pictures[Picture::NoLanguage]);
    EXPECT_EQ(WindowShape(pictures[Picture::Mask]), WindowShape(DefaultSkin()[Picture::Mask]));
}

TEST(SkinFolder, NamesInAnyCaseAndNoMaskGiveARectangularBar) {
    QTemporaryDir dir;
    WriteSkin(dir.path());
    QDir folder(dir.path());
    // A missing mask is no failure: the loaded mask then gives the whole bar with no holes.
    ASSERT_TRUE(folder.remove("TransparencyMask.bmp"));
    // An upper-case name must still be found, so the loader matches file names without regard to
    // case.
    ASSERT_TRUE(folder.rename("Controls.jpg", "CONTROLS.JPG"));
    const SkinLoadResult loaded = LoadSkinFolder(dir.path() + "\\");
    ASSERT_TRUE(loaded.Pictures) << loaded.FailedFile.toStdString();
    EXPECT_EQ(WindowShape((*loaded.Pictures)[Picture::Mask]), QRegion(0, 0, 626, 90));
}

// Each case writes a full skin and then removes or replaces one file; the load must fail and
// FailedFile must name exactly that file.
TEST(SkinFolder, MissingOrBrokenFilesFail) {
    struct Case {
        const char* what;
        const char* file;
        QByteArray content;  // empty: the file is removed
    };
    // A JPEG whose frame header claims 60000 x 60000 pixels.
    QByteArray enormousJpeg;
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.jpg");
        QImage(8, 8, QImage::Format_RGB32).save(path, "JPG");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        enormousJpeg = file.readAll();
        // In a JPEG SOF0 segment, the marker is followed by a 2-byte length and a 1-byte
        // precision, so height sits at offset 5 and width at offset 7, each big-endian.
        const qsizetype sof = enormousJpeg.indexOf(QByteArray("\xFF\xC0", 2));
        EXPECT_GT(sof, 0);
        enormousJpeg[sof + 5] = '\xEA';  // height 0xEA60
        enormousJpeg[sof + 6] = '\x60';
        enormousJpeg[sof + 7] = '\xEA';  // width 0xEA60
        enormousJpeg[sof + 8] = '\x60';
    }
    // The panel's first half: libjpeg decodes it, the rest grey, and says the data ended early.
    QByteArray cutPanel;
    {
        QTemporaryDir dir;
        WriteSkin(dir.path());
        QFile file(QDir(dir.path()).filePath("Controls.jpg"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        cutPanel = file.readAll();
        // Half the file keeps the header and part of the scan, so only the decoder's warning about
        // early end shows the damage.
        cutPanel.truncate(cutPanel.size() / 2);
    }
    // A bitmap header that claims 100000 x 100000 pixels.
    QByteArray enormousBitmap(54, '\0');
    enormousBitmap[0] = 'B';
    enormousBitmap[1] = 'M';
    enormousBitmap[10] = 54;
    enormousBitmap[14] = 40;
    for (int at : {18, 22}) {
        enormousBitmap[at] = '\xA0';
        enormousBitmap[at + 1] = '\x86';
        enormousBitmap[at + 2] = '\x01';
    }
    enormousBitmap[26] = 1;
    enormousBitmap[28] = 24;
    const Case cases[] = {
        {"no ball", "Ball.bmp", {}},
        {"no panel", "Controls.jpg", {}},
        {"a digit that is no JPEG", "7.jpg", "not a picture"},
        {"a truncated JPEG", "Hatch.jpg", enormousJpeg.left(20)},
        {"a JPEG cut short after its header", "Controls.jpg", cutPanel},
        {"an enormous JPEG", "NavBar.jpg", enormousJpeg},
        {"an enormous bitmap", "Ball.bmp", enormousBitmap},
        {"an enormous mask", "TransparencyMask.bmp", enormousBitmap},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        WriteSkin(dir.path());
        const QString path = QDir(dir.path()).filePath(c.file);
        // Removed first, so a case with content writes a new file rather than overwriting part of
        // the old one.
        QFile::remove(path);
        if (!c.content.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        const SkinLoadResult loaded = LoadSkinFolder(dir.path() + "/");
        EXPECT_FALSE(loaded.Pictures) << c.what;
        EXPECT_EQ(loaded.FailedFile, c.file) << c.what;
    }
    // A folder that does not exist fails as well.
    EXPECT_FALSE(LoadSkinFolder("/nonexistent/skin/").Pictures);
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    // The offscreen platform lets the GUI application, and the images made through it, run without
    // a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
