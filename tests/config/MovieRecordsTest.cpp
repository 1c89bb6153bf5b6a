// The bookmarks page's edits of the stored movies: titles renamed by the settings file's rule,
// bookmarks deleted and moved, movie records deleted with the current record following its
// movie, and the temporary audio copies removed only inside the audio folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "player/config/MovieRecords.h"
#include "player/engine/AudioCopyPaths.h"

namespace lumora {
namespace {

MovieRecord Record(const QString& id, const QStringList& titles) {
    MovieRecord record;
    record.Movie = "Movie " + id;
    record.ID = id;
    record.LastPlayPosition = 100;
    for (const QString& title : titles) {
        ++record.BookmarkCount;
        record.BookmarkTitle[static_cast<size_t>(record.BookmarkCount)] = title;
        record.BookmarkPosition[static_cast<size_t>(record.BookmarkCount)] =
            record.BookmarkCount * 10;
    }
    return record;
}

QStringList Titles(const MovieRecord& record) {
    QStringList titles;
    for (int i = 1; i <= record.BookmarkCount; ++i)
        titles.append(record.BookmarkTitle[static_cast<size_t>(i)] + "@" +
                      QString::number(record.BookmarkPosition[static_cast<size_t>(i)]));
    return titles;
}

// Each case renames slot 1 of a two-bookmark record and checks the return value and the stored
// title. A title with surrounding spaces is stored trimmed, a non-ASCII title is accepted as it
// is, and a title containing ';' or made only of blanks is refused. A refused title leaves the old
// "One" in place.
TEST(MovieRecords, RenamingFollowsTheAddBookmarkRule) {
    struct Case {
        const char* title;
        bool renamed;
        const char* after;
    };
    const Case cases[] = {{"  Finale ", true, "Finale"},
                          {"a;b", false, "One"},
                          {"   ", false, "One"},
                          {"Ärger", true, "Ärger"}};
    for (const Case& c : cases) {
        MovieRecord record = Record("A", {"One", "Two"});
        EXPECT_EQ(RenameBookmark(record, 1, QString::fromUtf8(c.title)), c.renamed) << c.title;
        EXPECT_EQ(record.BookmarkTitle[1], QString::fromUtf8(c.after)) << c.title;
    }
    // Renaming slot 2 of a record that has only one bookmark returns false.
    MovieRecord record = Record("A", {"One"});
    EXPECT_FALSE(RenameBookmark(record, 2, "New"));
}

// MoveBookmark returns the slot the bookmark ends in, so a move past either end returns the
// unchanged slot. Positions travel with their titles: after moving slot 1 down, "Two@20" leads.
// Deleting shifts the later slots up and blanks the old last slot.
TEST(MovieRecords, DeletingAndMovingBookmarks) {
    MovieRecord record = Record("A", {"One", "Two", "Three"});
    EXPECT_EQ(MoveBookmark(record, 1, -1), 1);  // the top stays
    EXPECT_EQ(MoveBookmark(record, 3, +1), 3);  // the bottom stays
    EXPECT_EQ(MoveBookmark(record, 1, +1), 2);
    EXPECT_EQ(Titles(record), (QStringList{"Two@20", "One@10", "Three@30"}));
    EXPECT_TRUE(DeleteBookmark(record, 1));
    EXPECT_EQ(Titles(record), (QStringList{"One@10", "Three@30"}));
    EXPECT_TRUE(record.BookmarkTitle[3].isEmpty());
    EXPECT_TRUE(DeleteBookmark(record, 2));
    EXPECT_TRUE(DeleteBookmark(record, 1));
    // With the record already empty, another delete returns false.
    EXPECT_FALSE(DeleteBookmark(record, 1));
    EXPECT_EQ(record.BookmarkCount, 0);
    EXPECT_EQ(record.ID, "A");  // the record stays
}

// Each case lists the current slot, the deleted slot and the expected current slot. Deleting A
// (slot 1) while C is current moves C from 3 to 2. Deleting the current movie gives 0. Deleting a
// later slot leaves current 1 alone. A current of 0 stays 0.
TEST(MovieRecords, TheCurrentRecordFollowsItsMovie) {
    struct Case {
        int current;
        int deleted;
        int currentAfter;
    };
    for (const Case c : {Case{3, 1, 2}, Case{3, 3, 0}, Case{1, 2, 1}, Case{0, 2, 0}}) {
        LumoraSettings settings;
        for (const char* id : {"A", "B", "C"})
            settings.Movies[static_cast<size_t>(++settings.MovieCount)] = Record(id, {"x"});
        settings.CurrentMovie = c.current;
        // The current movie's ID is taken before the delete so the check below can prove the same
        // movie is still current after the slots shift.
        const QString currentId =
            c.current ? settings.Movies[static_cast<size_t>(c.current)].ID : QString();
        ASSERT_TRUE(DeleteMovieRecord(settings, c.deleted));
        EXPECT_EQ(settings.MovieCount, 2);
        EXPECT_EQ(settings.CurrentMovie, c.currentAfter) << c.current << " " << c.deleted;
        if (c.currentAfter) {
            EXPECT_EQ(settings.Movies[static_cast<size_t>(c.currentAfter)].ID, currentId);
        }
        // The freed slot is blank: a record made there later inherits nothing.
        EXPECT_EQ(settings.Movies[3], MovieRecord{});
    }
    // Deleting from settings with no movies fails.
    LumoraSettings settings;
    EXPECT_FALSE(DeleteMovieRecord(settings, 1));
}

// Each test gets a fresh temporary root with an audio folder and a sibling outside folder. The
// outside folder holds keep.mp3, which must survive every removal.
class TempAudio : public ::testing::Test {
  protected:
    // The audio folder is passed with a trailing slash.
    QString audioDir() const { return root_.filePath("audio") + "/"; }
    QString outside() const { return root_.filePath("outside"); }
    void SetUp() override {
        QDir(root_.path()).mkpath("audio");
        QDir(root_.path()).mkpath("outside");
        Touch(outside() + "/keep.mp3");
    }
    // Touch creates the parent folders first. A failed ASSERT here returns only from Touch, not
    // from the test.
    static void Touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QTemporaryDir root_;
};

// The disc name "Film/../1" goes through DiscCopyFolder unchanged. Its copies for CDs 1 and 2 must
// go with their folder, a sibling file must stay, and a second call with nothing left still
// reports success.
TEST_F(TempAudio, RemovesTheCopiesOfBothCdsAndTheirFolders) {
    const QString disc = *DiscCopyFolder(audioDir(), "Film/../1");
    Touch(disc + "/1/a.mp3");
    Touch(disc + "/2/b.mp3");
    Touch(audioDir() + "other.mp3");
    EXPECT_TRUE(RemoveTempAudio(audioDir(), "Film/../1"));
    EXPECT_FALSE(QFileInfo::exists(disc));
    EXPECT_TRUE(QFileInfo::exists(audioDir() + "other.mp3"));
    EXPECT_TRUE(RemoveTempAudio(audioDir(), "Film/../1"));  // nothing left to remove
}

// Links inside the disc folder, one to a folder and one to a file, make the removal fail without
// touching outside. So does a disc folder that is itself a link.
TEST_F(TempAudio, NeverFollowsALinkOutOfTheAudioFolder) {
    const QString disc = *DiscCopyFolder(audioDir(), "A");
    QDir().mkpath(disc);
    ASSERT_TRUE(QFile::link(outside(), disc + "/1"));
    ASSERT_TRUE(QFile::link(outside() + "/keep.mp3", disc + "/2"));
    EXPECT_FALSE(RemoveTempAudio(audioDir(), "A"));
    EXPECT_TRUE(QFileInfo::exists(outside() + "/keep.mp3"));

    const QString linked = *DiscCopyFolder(audioDir(), "B");
    ASSERT_TRUE(QFile::link(outside(), linked));
    Touch(outside() + "/1/c.mp3");
    EXPECT_FALSE(RemoveTempAudio(audioDir(), "B"));
    EXPECT_TRUE(QFileInfo::exists(outside() + "/1/c.mp3"));
}

// The working directory is moved to outside, so an empty or "." audio folder would resolve there.
// EXPECTs do not return, so the last line always restores the directory.
TEST_F(TempAudio, AnEmptyOrRelativeAudioFolderRemovesNothing) {
    const QString current = QDir::currentPath();
    QDir::setCurrent(outside());
    Touch(outside() + "/" + SafeFolderName("A") + "/1/a.mp3");
    EXPECT_FALSE(RemoveTempAudio("", "A"));
    EXPECT_FALSE(RemoveTempAudio(".", "A"));
    EXPECT_TRUE(QFileInfo::exists(outside() + "/" + SafeFolderName("A") + "/1/a.mp3"));
    QDir::setCurrent(current);
}

}  // namespace
}  // namespace lumora
