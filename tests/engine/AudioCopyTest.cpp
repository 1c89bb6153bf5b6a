// The hard-disk copies of secondary audio: safe folder names from hostile disc IDs, the copy
// paths, the delete (which never reaches outside AudioDir), the block copy with its progress,
// cancel and a write that fails midway, and where the popups come up.
#include <gtest/gtest.h>

#include <QSet>

#include "player/engine/AudioCopier.h"
#include "player/engine/AudioCopyPaths.h"
#include "player/engine/PopupPlace.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTree.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

using test::FileSizeLimit;
using test::TempDisc;
using test::Tree;

// Disc IDs that could name a path elsewhere or no folder at all: both separators, dot names, empty
// and blank IDs, percent escapes, a newline, characters some file systems reject, non-ASCII, a
// NUL, and 300-character IDs, two of which differ only in their last character, so that cutting a
// name to length must still keep them apart.
const QStringList kHostileIds = {
    "..",
    "../..",
    "/etc",
    "a/b",
    ".",
    "",
    "\\..\\..",
    "C:\\Windows",
    "..\\x",
    "a\\b",
    " ",
    "%",
    "%2E%2E",
    "movie\n..",
    "film*?<>|",
    "Ün/ïcödé",
    QString(300, u'/'),
    QString(300, u'x'),
    QString(300, u'x') + "y",
    QString(1, QChar(0)),
};

TEST(AudioCopyPaths, SafeFolderNamesAreSingleStableAndDistinct) {
    QSet<QString> names;
    // Three ordinary IDs that differ only in case, a space and punctuation are added, and they too
    // must stay distinct.
    for (const QString& id : kHostileIds + QStringList{"MyMovie", "My Movie", "my_movie-2"}) {
        const QString name = SafeFolderName(id);
        EXPECT_FALSE(name.isEmpty()) << id.toStdString();
        EXPECT_FALSE(name.contains(u'/')) << id.toStdString();
        EXPECT_FALSE(name.contains(u'\\')) << id.toStdString();
        EXPECT_FALSE(name.contains(QChar(0))) << id.toStdString();
        EXPECT_NE(name, ".");
        EXPECT_NE(name, "..");
        // The limit is in UTF-8 bytes, so an ID of multi-byte characters is held to it as well.
        EXPECT_LE(name.toUtf8().size(), 200) << id.toStdString();
        EXPECT_EQ(SafeFolderName(id), name);  // the same ID, the same name
        names.insert(name);
    }
    // Every input is different, so one name per input means no two IDs are merged, the two long
    // ones included.
    EXPECT_EQ(names.size(), kHostileIds.size() + 3);  // no two IDs share a name
    EXPECT_EQ(SafeFolderName("MyMovie"), "MyMovie");
    // Characters outside a plain name become %XX escapes and % itself becomes %25, so an ID that
    // already looks like an escape, such as %2E, cannot come out equal to the name made for a dot.
    EXPECT_EQ(SafeFolderName("../.."), "%2E%2E%2F%2E%2E");
    EXPECT_EQ(SafeFolderName("%2E"), "%252E");
}

TEST(AudioCopyPaths, CopyPathsLieInTheIdFolderWithOneSeparator) {
    // An AudioDir given with or without a trailing separator gives the same paths, joined by one
    // separator.
    for (const QString& dir : {QStringLiteral("/data/audio"), QStringLiteral("/data/audio/")}) {
        // The layout is AudioDir, then the ID's folder, then the CD number, then the source's own
        // file name.
        EXPECT_EQ(CopyPath(dir, "Movie1", 2, "/cdrom/AUDIO/german_cd2.mp3"),
                  "/data/audio/Movie1/2/german_cd2.mp3");
        EXPECT_EQ(CopyFolder(dir, "Movie1", 1), "/data/audio/Movie1/1");
        EXPECT_EQ(DiscCopyFolder(dir, "Movie1"), "/data/audio/Movie1");
    }
    // Only the file's own name is kept, however the disc wrote the path.
    EXPECT_EQ(CopyPath("/a", "M", 1, "/cdrom/AUDIO\\..\\..\\passwd"), "/a/M/1/passwd");
    EXPECT_EQ(CopyPath("/a", "M", 1, "/cdrom/../../etc/shadow"), "/a/M/1/shadow");
    // A source whose last part is .., . or nothing gives no path at all, so nothing can be copied
    // over the CD folder or its parent.
    for (const char* source :
         {"/cdrom/AUDIO/..", "/cdrom/AUDIO/.", "/cdrom/AUDIO/", "", "/cdrom\\AUDIO\\.."})
        EXPECT_FALSE(CopyPath("/a", "M", 1, QString::fromUtf8(source))) << source;
    // Without an AudioDir nothing is copied, rather than into the root folder.
    EXPECT_FALSE(CopyPath("", "M", 1, "/cdrom/a.mp3"));
    EXPECT_FALSE(CopyFolder("", "M", 1));
}

TEST(AudioCopyPaths, TheDeleteOfHostileIdsAndNamesStaysInsideAudioDir) {
    TempDisc scratch;
    const QString audioDir = scratch.path("audio");
    // Files outside AudioDir that a careless delete would reach.
    const QString outside = scratch.writeBytes("victim/keep.mp3", "keep");
    // Another disc's copy, with the very file name this disc's copy uses.
    scratch.writeBytes("audio/Other/1/german_cd1.mp3", "another disc's copy");
    // Each name is given to CopiesToDelete in both of its lists. They are climbs with either
    // separator, dot names, the empty name, an absolute path to the outside file, and the real
    // file name, which must delete this disc's copy.
    const QStringList hostileFiles = {
        "../../victim/keep.mp3", "..\\..\\victim\\keep.mp3", "..", ".", "", "/" + outside,
        "german_cd1.mp3"};
    for (const QString& id : kHostileIds) {
        // What a copy stored for this disc.
        const auto stored = CopyPath(audioDir, id, 1, "/cdrom/AUDIO/german_cd1.mp3");
        ASSERT_TRUE(stored);
        // writeBytes takes a path relative to the scratch folder, so the stored absolute path is
        // turned back into one.
        scratch.writeBytes(QDir(scratch.folder()).relativeFilePath(*stored), "copy");
        DeleteCopies(CopiesToDelete(audioDir, id, hostileFiles, hostileFiles));
        EXPECT_TRUE(QFileInfo::exists(outside)) << id.toStdString();
        EXPECT_FALSE(QFileInfo::exists(*stored)) << id.toStdString();
        // After each delete only the other disc's copy is left; the ID folder and its CD folder
        // went with the copy.
        EXPECT_EQ(Tree(audioDir), (QStringList{"Other", "Other/1", "Other/1/german_cd1.mp3"}))
            << id.toStdString();
    }
    EXPECT_EQ(Tree(scratch.path("victim")), QStringList{"keep.mp3"});
}

TEST(AudioCopyPaths, TheDeleteLeavesFoldersThatHoldOtherFiles) {
    TempDisc scratch;
    const QString audioDir = scratch.folder() + "audio";
    scratch.writeBytes("audio/M/1/a.mp3", "a");
    scratch.writeBytes("audio/M/2/a.mp3", "a");
    scratch.writeBytes("audio/M/2/mine.txt", "the user's own");
    // M/1 held only a copy and is removed; M/2 keeps the user's file, so it and M stay.
    DeleteCopies(CopiesToDelete(audioDir, "M", {"a.mp3"}, {"a.mp3"}));
    EXPECT_EQ(Tree(audioDir), (QStringList{"M", "M/2", "M/2/mine.txt"}));
}

TEST(AudioCopier, CopiesInBlocksWithProgress) {
    TempDisc scratch;
    QByteArray data;
    // Byte i is i*7 cut to a char, so a block written twice or out of place would show in the
    // comparison.
    for (int i = 0; i < 5000; ++i) data.append(static_cast<char>(i * 7));
    const QString source = scratch.writeBytes("cd/a.mp3", data);
    const QString target = scratch.path("audio/M/1/a.mp3");
    std::vector<qint64> reports;
    EXPECT_EQ(CopyAudioFile(source, target,
                            [&](qint64 done, qint64 total) {
                                EXPECT_EQ(total, 5000);
                                reports.push_back(done);
                                return true;
                            }),
              AudioCopyResult::Copied);
    // Blocks are 2048 bytes. The callback gets the running count after each block, and the last,
    // short block reports the total.
    EXPECT_EQ(reports, (std::vector<qint64>{2048, 4096, 5000}));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), data);
    // Progress is on a 0-230 scale: 2048 of 5000 is 94.2, shown as 94. A zero total reads as
    // finished instead of dividing by zero.
    EXPECT_EQ(CopyProgress(0, 5000), 0);
    EXPECT_EQ(CopyProgress(2048, 5000), 94);
    EXPECT_EQ(CopyProgress(5000, 5000), 230);
    EXPECT_EQ(CopyProgress(0, 0), 230);
}

TEST(AudioCopier, ACancelLeavesNoFile) {
    TempDisc scratch;
    const QString source = scratch.writeBytes("cd/a.mp3", QByteArray(20000, 'a'));
    const QString target = scratch.path("audio/M/1/a.mp3");
    int blocks = 0;
    // The callback returns true for the first two blocks and false on the third, which ends the
    // copy as Cancelled.
    EXPECT_EQ(CopyAudioFile(source, target, [&](qint64, qint64) { return ++blocks < 3; }),
              AudioCopyResult::Cancelled);
    EXPECT_EQ(blocks, 3);
    // The partly written file is removed.
    EXPECT_EQ(Tree(scratch.path("audio/M/1")), QStringList{});
}

TEST(AudioCopier, AMissingSourceOrUnwritableTargetFails) {
    TempDisc scratch;
    // A missing source fails before any target file is made; an empty callback is accepted.
    EXPECT_EQ(CopyAudioFile(scratch.path("none.mp3"), scratch.path("out/a.mp3"), {}),
              AudioCopyResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(scratch.path("out/a.mp3")));
    const QString source = scratch.writeBytes("a.mp3", "abc");
    scratch.writeBytes("file", "a file where a folder should be");
    // The target's folder cannot be made because a file stands on its path.
    EXPECT_EQ(CopyAudioFile(source, scratch.path("file/M/a.mp3"), {}), AudioCopyResult::Failed);
}

// A disk that fills up midway: the process may write no more than a few blocks.
TEST(AudioCopier, AWriteThatFailsMidwayLeavesNoFile) {
    TempDisc scratch;
    const QString source = scratch.writeBytes("cd/a.mp3", QByteArray(200000, 'a'));
    const QString target = scratch.path("audio/M/1/a.mp3");
    // Starts as Copied so that only a real Failed result passes.
    AudioCopyResult result = AudioCopyResult::Copied;
    {
        // The limit holds only inside this block, so it is gone before the checks and the next
        // test. 20000 bytes is less than ten of the 2048-byte blocks of the 200000-byte source.
        const FileSizeLimit limit(20000);
        result = CopyAudioFile(source, target, {});
    }
    EXPECT_EQ(result, AudioCopyResult::Failed);
    EXPECT_EQ(Tree(scratch.path("audio/M/1")), QStringList{});
}

// The popup's lower-left corner goes at the pointer, Gap pixels to the right and above: 500 - 160
// = 340 and 500 - 141 - 5 = 354. A side that would leave the screen is pushed back with a 5-pixel
// margin, as in 1280 - 300 - 5 = 975, or y = 5 at the top. A popup that ends exactly on an edge,
// 980 + 300 = 1280 or y = 0, stays where it is.
TEST(PopupPlace, AtThePointerAndBackOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        QPoint Pointer;
        QSize Size;
        int Gap;
        QPoint Expected;
    };
    const Case cases[] = {
        {{400, 500}, {300, 160}, 0, {400, 340}},
        {{1100, 500}, {300, 160}, 0, {975, 340}},
        {{400, 100}, {300, 160}, 0, {400, 5}},
        {{980, 160}, {300, 160}, 0, {980, 0}},
        // The add-bookmark popup: 5 pixels right of and above the pointer.
        {{400, 500}, {281, 141}, 5, {405, 354}},
        {{1000, 500}, {281, 141}, 5, {994, 354}},  // would end at 1286
        {{400, 145}, {281, 141}, 5, {405, 5}},     // would begin at -1
        {{994, 146}, {281, 141}, 5, {999, 0}},     // just fits both ways
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacePopupAtPointer(c.Pointer, c.Size, screen, c.Gap), c.Expected)
            << c.Pointer.x() << "," << c.Pointer.y();
}

}  // namespace
}  // namespace lumora
