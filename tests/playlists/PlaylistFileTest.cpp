// Playlist files as this player and others write them, and the playlist editor's working copy:
// adding (list files opened, the 100-entry limit, names the settings file cannot keep), import,
// moves at the ends and with no entry focused, removal, and export that never leaves half a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "player/playlists/BrowserPlaces.h"
#include "player/playlists/PlaylistEditing.h"
#include "player/playlists/PlaylistFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

TEST(PlaylistFile, ReadsCommentsRelativeNamesDrivesAndUrls) {
    const test::TempDisc dir;
    const QString folder = dir.folder();
    const QString list =
        dir.writeBytes("lists/Film Night.m3u", QStringLiteral("#EXTM3U\r\n"
                                                              "#EXTINF:123,Ärger im Paradies\r\n"
                                                              "Ärger im Paradies.mp3\r\n"
                                                              "\r\n"
                                                              "sub\\clip.avi\r\n"
                                                              "/abs/movie.avi\r\n"
                                                              "file:///abs/with%20space.avi\r\n"
                                                              "file://\r\n"
                                                              "# a comment\r\n"
                                                              "../up.wav\n")
                                                   .toUtf8());
    const std::optional<QStringList> entries = ReadPlaylistFile(list);
    ASSERT_TRUE(entries);
    const QString lists = folder + "lists/";
    // Relative names are placed under the list's folder and "../" is kept as written. Backslashes
    // become slashes, and a file URL loses its scheme with %20 decoded.
    EXPECT_EQ(*entries,
              (QStringList{lists + "Ärger im Paradies.mp3", lists + "sub/clip.avi",
                           "/abs/movie.avi", "/abs/with space.avi", lists + "../up.wav"}));
    EXPECT_FALSE(ReadPlaylistFile(folder + "missing.lst"));
    // A missing file and a folder both give an empty optional rather than an empty list.
    EXPECT_FALSE(ReadPlaylistFile(folder + "lists"));  // a folder
}

// Lists written by other programs (tests/../shared/testdata/playlists): LF lines, Windows paths,
// drive paths, a parent folder, URLs.
TEST(PlaylistFile, ListsOfOtherPlayers) {
    // cleanPath drops doubled separators, "..", and any trailing slash. One slash is added back so
    // that the expected names can be appended directly.
    const QString folder = QDir::cleanPath(QStringLiteral(LUMORA_TESTDATA_DIR "/playlists")) + u'/';
    const std::optional<QStringList> mixed = ReadPlaylistFile(folder + "mixed.m3u");
    ASSERT_TRUE(mixed) << "no playlists of other players in " << folder.toStdString();
    ASSERT_EQ(mixed->size(), 7);
    EXPECT_EQ((*mixed)[0], folder + "Alternative/Band - Song.mp3");
    EXPECT_EQ((*mixed)[1], folder + "Classical/Other Band - New Song.mp3");
    EXPECT_EQ((*mixed)[2], folder + "Stuff.mp3");
    // The fourth line is a drive path. Only its leading slash and its tail are checked, and the
    // folder it is placed under is not pinned here.
    EXPECT_TRUE((*mixed)[3].startsWith(u'/') && (*mixed)[3].endsWith("More Music/Foo.mp3"))
        << (*mixed)[3].toStdString();
    EXPECT_EQ((*mixed)[4], folder + "../Other Music/Bar.mp3");
    // URLs pass through unchanged.
    EXPECT_EQ((*mixed)[5], "http://emp.cx:8000/Listen.pls");
    EXPECT_EQ((*mixed)[6], "http://www.example.com/~user/Mine.mp3");

    const std::optional<QStringList> ext = ReadPlaylistFile(folder + "ext.m3u");
    ASSERT_TRUE(ext);
    ASSERT_EQ(ext->size(), 4);
    // The first entry of ext.m3u is not checked.
    EXPECT_TRUE((*ext)[1].endsWith("My Music/Greatest Hits/Example.ogg"))
        << (*ext)[1].toStdString();
    EXPECT_EQ((*ext)[2], folder + "Sample.mp3");
    EXPECT_EQ((*ext)[3], folder + "Greatest Hits/Example.ogg");
}

TEST(PlaylistFile, ADriveLetterLineIsAnAbsolutePath) {
    const test::TempDisc dir;
    const QString list = dir.write("a.lst", {"C:\\Movies\\a.avi"});
    const std::optional<QStringList> entries = ReadPlaylistFile(list);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1);
    EXPECT_TRUE(entries->first().endsWith("Movies/a.avi")) << entries->first().toStdString();
    // The drive letter is dropped and the path is made absolute.
    EXPECT_TRUE(entries->first().startsWith(u'/')) << entries->first().toStdString();
}

struct EntryCase {
    const char* Line;
    const char* Entry;  // nullptr: the line is no entry
};

// PlaylistEntries takes the lines, the list's folder, and a third folder. The drive case shows
// that this folder replaces "D:\", giving "/media/disc/clips/e.mpg". A leading backslash without a
// drive still lands under the list's folder, giving "/lists/music/c.mp3".
TEST(PlaylistFile, EachLineIsPlacedOrPassedOver) {
    const EntryCase cases[] = {
        {"a.mp3", "/lists/a.mp3"},
        {"\\music\\c.mp3", "/lists/music/c.mp3"},
        {"/home/u/d.ogg", "/home/u/d.ogg"},
        {"D:\\clips\\e.mpg", "/media/disc/clips/e.mpg"},
        {"file:///home/u/f%20g.ogg", "/home/u/f g.ogg"},
        {"#EXTINF:12,Title", nullptr},
        {"", nullptr},
        // A line of nothing but a separator names the list's folder, no file.
        {"\\", nullptr},
        {"/", nullptr},
    };
    for (const EntryCase& c : cases) {
        // Every line is ASCII, so reading it as Latin-1 gives the same text.
        const QStringList entries =
            PlaylistEntries({QString::fromLatin1(c.Line)}, QStringLiteral("/lists/"),
                            QStringLiteral("/media/disc/"));
        if (c.Entry) {
            EXPECT_EQ(entries, QStringList{QString::fromLatin1(c.Entry)}) << c.Line;
        } else {
            EXPECT_TRUE(entries.isEmpty()) << c.Line;
        }
    }
}

// Reading /dev/zero never reaches an end, and the test expects ReadPlaylistFile to refuse it
// outright.
TEST(PlaylistFile, ADeviceIsNoListFile) { EXPECT_FALSE(ReadPlaylistFile("/dev/zero")); }

TEST(PlaylistEditing, AddAppendsFilesAndTheEntriesOfListFiles) {
    const test::TempDisc dir;
    // The extension is in capitals and is still read as a list.
    const QString list = dir.write("x/more.LST", {"# two", "b.avi", "c.mp3"});
    QStringList playlist{"/a.avi"};
    const PlaylistEdit edit = AddPlaylistFiles(playlist, {"/d.wav", list, "/e.avi"});
    EXPECT_TRUE(edit.Changed);
    EXPECT_TRUE(edit.Message.isEmpty());
    const QString x = dir.folder() + "x/";
    // The list's two entries take the list file's own place in the order, between "/d.wav" and
    // "/e.avi", and are placed under its folder.
    EXPECT_EQ(playlist, (QStringList{"/a.avi", "/d.wav", x + "b.avi", x + "c.mp3", "/e.avi"}));

    // An unreadable list file among them: nothing is added.
    const PlaylistEdit failed = AddPlaylistFiles(playlist, {"/f.avi", dir.folder() + "gone.m3u"});
    EXPECT_FALSE(failed.Changed);
    EXPECT_TRUE(failed.Message.contains("gone.m3u"));
    EXPECT_EQ(playlist.size(), 5);
}

TEST(PlaylistEditing, NothingGoesBeyondTheHundredthEntryAndTheUserIsTold) {
    QStringList playlist;
    // With 98 entries, the 4 new names leave room for only 2, reaching 100. "/c.avi" and "/d.avi"
    // are dropped and counted in the message.
    for (int i = 0; i < 98; ++i) playlist.append(QStringLiteral("/f%1.avi").arg(i));
    const PlaylistEdit edit = AddPlaylistFiles(playlist, {"/a.avi", "/b.avi", "/c.avi", "/d.avi"});
    EXPECT_TRUE(edit.Changed);
    EXPECT_EQ(playlist.size(), kPlaylistEntries);
    EXPECT_EQ(playlist.last(), "/b.avi");
    EXPECT_TRUE(edit.Message.contains("2 more were left out")) << edit.Message.toStdString();
    // Once the list is full, a further add changes nothing.
    EXPECT_FALSE(AddPlaylistFiles(playlist, {"/z.avi"}).Changed);
}

TEST(PlaylistEditing, ANameWithASemicolonIsLeftOut) {
    QStringList playlist;
    const PlaylistEdit edit = AddPlaylistFiles(playlist, {"/a;b.avi", "/c.avi"});
    // The name with a semicolon is skipped and the other name is still added. The message quotes
    // the offending character.
    EXPECT_EQ(playlist, QStringList{"/c.avi"});
    EXPECT_TRUE(edit.Message.contains("\";\"")) << edit.Message.toStdString();
}

TEST(PlaylistEditing, ImportReplacesTheListOrLeavesIt) {
    const test::TempDisc dir;
    const QString list = dir.write("new.m3u", {"one.avi", "two.avi"});
    QStringList playlist{"/old.avi"};
    EXPECT_TRUE(ImportPlaylistFile(playlist, list).Changed);
    // A readable list replaces every old entry. An unreadable one leaves the list exactly as it
    // was and gives a reason.
    EXPECT_EQ(playlist, (QStringList{dir.folder() + "one.avi", dir.folder() + "two.avi"}));
    const QStringList before = playlist;
    EXPECT_FALSE(ImportPlaylistFile(playlist, dir.folder() + "missing.m3u").Message.isEmpty());
    EXPECT_EQ(playlist, before);
}

TEST(PlaylistEditing, MovesStayInsideTheList) {
    struct Case {
        int Focus;
        int Step;
        int NewFocus;
        const char* Order;
    };
    // Each case gives a focus, a step, the focus returned and the resulting order. The focused
    // entry travels with the focus. At the ends, and with a focus of -1 or 3 outside the three
    // entries, nothing moves and the focus comes back unchanged.
    const Case cases[] = {
        {1, -1, 0, "BAC"},   {1, +1, 2, "ACB"},   {0, -1, 0, "ABC"}, {2, +1, 2, "ABC"},
        {-1, -1, -1, "ABC"}, {-1, +1, -1, "ABC"}, {3, -1, 3, "ABC"},  // no entry focused
    };
    for (const Case& c : cases) {
        QStringList list{"A", "B", "C"};
        EXPECT_EQ(MovePlaylistEntry(list, c.Focus, c.Step), c.NewFocus) << c.Focus << c.Step;
        EXPECT_EQ(list.join(QString()), QString(c.Order)) << c.Focus << c.Step;
    }
    QStringList empty;
    // With an empty list, the given focus of 0 comes back and nothing is moved.
    EXPECT_EQ(MovePlaylistEntry(empty, 0, 1), 0);
}

TEST(PlaylistEditing, RemoveTakesEverySelectedRowOnce) {
    QStringList list{"A", "B", "C", "D"};
    // Rows 3 and 1 are removed, and the repeated 1 counts once. Rows 7 and -1 lie outside the list
    // and are ignored. The result "A, C" shows that the rows refer to the list as it was before
    // any removal.
    RemovePlaylistEntries(list, {3, 1, 1, 7, -1});
    EXPECT_EQ(list, (QStringList{"A", "C"}));
}

TEST(PlaylistEditing, ExportWritesCrLfLinesThatReadBack) {
    const test::TempDisc dir;
    const QStringList entries{"/movies/Ärger.avi", "/music/b.mp3"};
    const QString path = dir.path("out.lst");
    EXPECT_TRUE(ExportPlaylistFile(path, entries).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is UTF-8, and each entry, the last included, ends in CRLF.
    EXPECT_EQ(file.readAll(), QStringLiteral("/movies/Ärger.avi\r\n/music/b.mp3\r\n").toUtf8());
    // Absolute entries read back exactly as they were exported.
    EXPECT_EQ(ReadPlaylistFile(path), entries);
}

TEST(PlaylistEditing, AFailedExportLeavesTheOldFileWhole) {
    const test::TempDisc dir;
    const QString path = dir.writeBytes("out.lst", "/kept.avi\r\n");
    QStringList many;
    // Each path is about 25 characters plus CRLF, so the whole export is well over 2,000 bytes. It
    // cannot fit under the 64 that FileSizeLimit is given while the object lives.
    for (int i = 0; i < 100; ++i) many.append(QStringLiteral("/a/long/path/to/file%1.avi").arg(i));
    {
        const test::FileSizeLimit full(64);
        EXPECT_FALSE(ExportPlaylistFile(path, many).isEmpty());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // After the failed export, the old file reads back byte for byte.
    EXPECT_EQ(file.readAll(), QByteArray("/kept.avi\r\n"));
    // A target whose folder does not exist also yields an error text.
    EXPECT_FALSE(ExportPlaylistFile(dir.path("no/such/folder/x.lst"), many).isEmpty());
}

TEST(BrowserPlaces, HomeThenEveryMountedMediumThenTheRoot) {
    const test::TempDisc dir;
    const QString root = dir.folder();
    for (const char* folder : {"home/ann", "media/ann/DVD_1", "media/ann/USB", "run/ann/CD"})
        QDir().mkpath(root + folder);
    dir.writeBytes("media/ann/not-a-folder", "x");
    // The places given are media/ann and run/ann, whose folders are listed; missing, which does
    // not exist; and media, whose only folder is ann.
    const QStringList places =
        BrowserPlaces(root + "home/ann",
                      {root + "media/ann", root + "run/ann", root + "missing", root + "media"});
    // Home comes first, then the folders found under each existing place in the order given. The
    // plain file and the missing place give nothing, and "/" comes last.
    EXPECT_EQ(places,
              (QStringList{root + "home/ann", root + "media/ann/DVD_1", root + "media/ann/USB",
                           root + "run/ann/CD", root + "media/ann", "/"}));
}

}  // namespace
}  // namespace lumora
