#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/system/DiscPaths.h"

namespace lumora {
namespace {

TEST(DiscPaths, AbsoluteAndDriveForms) {
    struct Case {
        const char* path;
        bool drive;
        bool absolute;
    };
    const Case cases[] = {
        {"E:\\MOVIE\\", true, true}, {"e:/movie", true, true}, {"/media/cdrom0", false, true},
        {"MOVIE\\", false, false},   {".", false, false},      {"1:x", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDrivePath(QString::fromLatin1(c.path)), c.drive) << c.path;
        EXPECT_EQ(IsAbsolutePath(QString::fromLatin1(c.path)), c.absolute) << c.path;
    }
}

// A leading "\" is the Windows form of a path from the disc's root: it stays relative to the
// description's folder. A leading "/" was written on Linux and stays absolute.
TEST(DiscPaths, WindowsPathsBecomeThisSystemsForm) {
    struct Case {
        const char* value;
        const char* path;
    };
    const Case cases[] = {
        {"\\MENU", "MENU"},           {"\\music\\a.mp3", "music/a.mp3"},
        {"\\\\two\\x", "two/x"},      {"\\", ""},
        {"/opt/a.avi", "/opt/a.avi"}, {"sub\\b.srt", "sub/b.srt"},
        {"E:\\MOVIE", "E:/MOVIE"},    {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FromWindowsPath(QString::fromLatin1(c.value)), QString::fromLatin1(c.path))
            << c.value;
}

TEST(DiscPaths, DrivePathsLieOnTheGivenVolume) {
    EXPECT_EQ(MapDrivePath(QStringLiteral("E:\\MOVIE\\CD1.AVI"), QStringLiteral("/media/cdrom0")),
              QStringLiteral("/media/cdrom0/MOVIE/CD1.AVI"));
    EXPECT_EQ(MapDrivePath(QStringLiteral("E:MOVIE/"), QStringLiteral("/mnt/")),
              QStringLiteral("/mnt/MOVIE/"));
    EXPECT_EQ(MapDrivePath(QStringLiteral("MOVIE/a.avi"), QStringLiteral("/mnt")),
              QStringLiteral("MOVIE/a.avi"));
}

TEST(DiscPaths, FindsNamesWhateverTheirCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Movie/Subs")));
    QFile file(dir.filePath(QStringLiteral("Movie/Subs/English.SRT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString root = dir.path() + u'/';

    EXPECT_EQ(FindExistingPath(root + "MOVIE/SUBS/english.srt"), root + "Movie/Subs/English.SRT");
    EXPECT_EQ(FindExistingPath(root + "movie/subs/"), root + "Movie/Subs/");
    EXPECT_EQ(FindExistingPath(root + "Movie/Subs/English.SRT"), root + "Movie/Subs/English.SRT");
    // Nothing matches: the path comes back as asked, so a report names it.
    EXPECT_EQ(FindExistingPath(root + "MOVIE/missing.srt"), root + "MOVIE/missing.srt");
}

}  // namespace
}  // namespace lumora
