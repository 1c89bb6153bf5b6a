// Playlist files: which lines are entries and where each entry lies.
#include <gtest/gtest.h>

#include "player/playlists/PlaylistFile.h"
#include "tests/support/TempDisc.h"

namespace lumora::test {
namespace {

struct EntryCase {
    const char* Line;
    const char* Entry;  // nullptr: the line is no entry
};

TEST(PlaylistEntries, EachLineIsPlacedOrPassedOver) {
    const EntryCase cases[] = {
        {"a.mp3", "/lists/a.mp3"},
        {"music/b.mp3", "/lists/music/b.mp3"},
        {"\\music\\c.mp3", "/lists/music/c.mp3"},
        {"/home/u/d.ogg", "/home/u/d.ogg"},
        {"D:\\clips\\e.mpg", "/media/disc/clips/e.mpg"},
        {"#EXTINF:12,Title", nullptr},
        {"", nullptr},
        // A line of nothing but a separator names the list's folder, no file.
        {"\\", nullptr},
        {"/", nullptr},
    };
    for (const EntryCase& c : cases) {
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

TEST(ReadPlaylistFile, ReadsARegularFileAndRefusesOthers) {
    TempDisc tmp;
    const QString list = tmp.write(QStringLiteral("films.lst"), {"#x", "a.avi", "\\b\\c.avi"});
    EXPECT_EQ(ReadPlaylistFile(list),
              QStringList({tmp.folder() + "a.avi", tmp.folder() + "b/c.avi"}));
    QDir().mkpath(tmp.path(QStringLiteral("folder.m3u")));
    EXPECT_FALSE(ReadPlaylistFile(tmp.path(QStringLiteral("folder.m3u"))));
    EXPECT_FALSE(ReadPlaylistFile(tmp.path(QStringLiteral("missing.m3u"))));
    EXPECT_FALSE(ReadPlaylistFile(QStringLiteral("/dev/zero")));
}

}  // namespace
}  // namespace lumora::test
