/*
 * Checks the pure path helpers on fixed inputs. These include recognising drive and absolute
 * paths, turning Windows separators into this system's, mapping a drive letter onto a mounted
 * volume, and resolving a description's folder and file values against the description's folder
 * and the volume. The last test builds real folders in a temporary directory to show that a name
 * is found on disk whatever its letter case. Each table test runs all of its cases and reports the
 * failing input with it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/system/DiscPaths.h"
#include "tests/support/DescriptionPathCases.h"

namespace lumora {
namespace {

TEST(DiscPaths, AbsoluteAndDriveForms) {
    struct Case {
        const char* path;
        bool drive;
        bool absolute;
    };
    // A drive needs a letter before the colon, so "1:x" is neither a drive nor absolute; the empty
    // path and "." are both relative.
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
    // Repeated leading backslashes collapse, so "\\\\two\\x" gives "two/x", and a lone "\\" gives
    // the empty path; a drive letter stays and only its separators turn.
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
    // The drive letter and colon are replaced by the volume, with or without a separator after the
    // colon and without doubling the volume's trailing slash; a path with no drive comes back
    // unchanged.
    EXPECT_EQ(MapDrivePath(QStringLiteral("E:\\MOVIE\\CD1.AVI"), QStringLiteral("/media/cdrom0")),
              QStringLiteral("/media/cdrom0/MOVIE/CD1.AVI"));
    EXPECT_EQ(MapDrivePath(QStringLiteral("E:MOVIE/"), QStringLiteral("/mnt/")),
              QStringLiteral("/mnt/MOVIE/"));
    EXPECT_EQ(MapDrivePath(QStringLiteral("MOVIE/a.avi"), QStringLiteral("/mnt")),
              QStringLiteral("MOVIE/a.avi"));
}

TEST(DiscPaths, DescriptionFoldersResolveAsBothProgramsTakeThem) {
    // The description folder and the volume both end in a slash, as the expected values are
    // computed from the same two strings.
    const QString description = QStringLiteral("/media/cdrom0/copy/");
    const QString volume = QStringLiteral("/media/cdrom0/");
    for (const test::DescriptionPathCase& c : test::kDescriptionFolderCases)
        EXPECT_EQ(ResolveDescriptionFolder(QString::fromLatin1(c.value), description, volume),
                  test::ExpectedFolder(c, description, volume))
            << c.value;
    // A description never saved has no folder: relative folders stay relative.
    EXPECT_EQ(ResolveDescriptionFolder(QStringLiteral("\\MENU"), QString(), volume),
              QStringLiteral("MENU/"));
    // "." with no saved description resolves to the empty folder, not to "./".
    EXPECT_EQ(ResolveDescriptionFolder(QStringLiteral("."), QString(), volume), QString());
}

TEST(DiscPaths, DescriptionFilesLieInTheirFolderOrBesideTheDescription) {
    struct Case {
        const char* value;
        const char* folder;
        const char* path;
    };
    // With a folder given, a leading "\\" still means that folder, not the disc root; with an
    // empty folder the file lies beside the description, so "\\MENU\\menu.avi" gives
    // "/d/MENU/menu.avi"; a drive path goes onto "/vol/" and a Linux absolute path stays as it is.
    const Case cases[] = {
        {"menu.avi", "/d/MENU/", "/d/MENU/menu.avi"},
        {"\\menu.avi", "/d/MENU/", "/d/MENU/menu.avi"},
        {"sub\\pic.jpg", "/d/MENU/", "/d/MENU/sub/pic.jpg"},
        {"menu.avi", "", "/d/menu.avi"},
        {"\\MENU\\menu.avi", "", "/d/MENU/menu.avi"},
        {"E:\\MENU\\menu.avi", "/d/MENU/", "/vol/MENU/menu.avi"},
        {"/opt/menu.avi", "/d/MENU/", "/opt/menu.avi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ResolveDescriptionFile(QString::fromLatin1(c.value), QString::fromLatin1(c.folder),
                                   QStringLiteral("/d/"), QStringLiteral("/vol/")),
            QString::fromLatin1(c.path))
            << c.value;
}

TEST(DiscPaths, FindsNamesWhateverTheirCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Movie/Subs")));
    QFile file(dir.filePath(QStringLiteral("Movie/Subs/English.SRT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // root ends in '/', so each case appends a plain relative path.
    const QString root = dir.path() + u'/';

    // Each component is matched without regard to case: MOVIE to Movie, SUBS to Subs, and
    // english.srt to English.SRT.
    EXPECT_EQ(FindExistingPath(root + "MOVIE/SUBS/english.srt"), root + "Movie/Subs/English.SRT");
    // A trailing slash on a folder survives the lookup.
    EXPECT_EQ(FindExistingPath(root + "movie/subs/"), root + "Movie/Subs/");
    EXPECT_EQ(FindExistingPath(root + "Movie/Subs/English.SRT"), root + "Movie/Subs/English.SRT");
    // Nothing matches: the path comes back as asked, so a report names it.
    EXPECT_EQ(FindExistingPath(root + "MOVIE/missing.srt"), root + "MOVIE/missing.srt");
}

}  // namespace
}  // namespace lumora
