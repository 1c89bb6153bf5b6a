/*
 * Tests SplitCommandLine, which breaks a command line into words and drops the program name, and
 * ProcessCommandLine, which turns those words into settings changes. The words covered are the
 * /AUTOPLAYCD and /QUICKINI switches, description files, playlist files and media files. A fixture
 * builds default settings for the program folder /opt/lumora/ and a context naming the program's
 * volume and the current folder. Its writability callback records each path it is asked about and
 * answers with a flag the test sets beforehand. Run hands ProcessCommandLine the shared settings
 * and currentItem, which the tests then inspect alongside the returned Play, Refresh and Problem.
 */
#include <gtest/gtest.h>

#include "platform/system/DiscPaths.h"
#include "player/engine/CommandLine.h"
#include "player/settings/SettingsEnvironment.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

// The first word is always treated as the program name, even when it is quoted and contains
// spaces. A closing quote ends a word at once, so "a""b" gives two arguments, and an unclosed
// quote runs to the end of the text.
TEST(SplitCommandLine, Words) {
    struct Case {
        const char* text;
        QStringList arguments;
    };
    const Case cases[] = {
        {"lumop", {}},
        {"  lumop   ", {}},
        {"", {}},
        {"lumop a.avi b.avi", {"a.avi", "b.avi"}},
        {"\"/opt/my player/lumop\" \"/home/me/My Movies/x.lum\"", {"/home/me/My Movies/x.lum"}},
        {"lumop   /QUICKINI  /V:a.avi", {"/QUICKINI", "/V:a.avi"}},
        {"lumop \"\" x", {"x"}},          // an empty quoted word is no argument
        {"lumop a\"b c", {"a\"b", "c"}},  // a quote inside a word is kept
        {"lumop \"unclosed word here", {"unclosed word here"}},
        {"lumop \"a\"\"b\"", {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommandLine(QString::fromUtf8(c.text)), c.arguments) << c.text;
}

class ProcessCommandLineTest : public ::testing::Test {
  protected:
    // Settings and context use the same program folder, so paths resolved against the program's
    // folder agree with what the settings expect.
    ProcessCommandLineTest() {
        SettingsEnvironment environment;
        environment.ProgramDir = "/opt/lumora/";
        SetDefaultSettings(settings, environment);
        context.ProgramDir = "/opt/lumora/";
        context.ProgramVolume = "/media/cdrom0/";
        context.CurrentDir = "/home/me/";
        // The callback records every path ProcessCommandLine asks about and returns whatever
        // writable holds at that moment, so tests set writable and clear asked before each Run.
        context.IsFolderWritable = [this](const QString& path) {
            asked.append(path);
            return writable;
        };
    }

    CommandLineResult Run(const QStringList& arguments) {
        return ProcessCommandLine(arguments, settings, currentItem, context);
    }

    // The pre-increment puts the first entry in Playlist[1], matching the 1-based slots the code
    // under test uses.
    void SetPlaylist(const QStringList& entries) {
        settings.PlaylistCount = 0;
        for (const QString& entry : entries)
            settings.Playlist[static_cast<size_t>(++settings.PlaylistCount)] = entry;
    }

    // Reads slots 1 through PlaylistCount, so entries beyond the count are not included.
    QStringList Playlist() const {
        QStringList entries;
        for (int i = 1; i <= settings.PlaylistCount; ++i)
            entries.append(settings.Playlist[static_cast<size_t>(i)]);
        return entries;
    }

    LumoraSettings settings;
    CommandLineContext context;
    int currentItem = 0;
    bool writable = true;
    QStringList asked;
};

// Comparing the whole settings object shows that an empty argument list changes no field at all.
TEST_F(ProcessCommandLineTest, NoArgumentsChangeNothing) {
    const LumoraSettings before = settings;
    const CommandLineResult result = Run({});
    EXPECT_FALSE(result.Play);
    EXPECT_EQ(settings, before);
}

TEST_F(ProcessCommandLineTest, AutoPlayCdPlaysTheDriveTheProgramRunsFrom) {
    settings.FileMode = 2;
    // Both letter cases are tried. CDDrive is reset before each pass so that each pass on its own
    // shows the drive replaced by ProgramVolume.
    for (const char* word : {"/AUTOPLAYCD", "/autoplaycd"}) {
        settings.CDDrive = "/elsewhere/";
        const CommandLineResult result = Run({word});
        EXPECT_TRUE(result.Play && result.Refresh);
        EXPECT_EQ(settings.FileMode, 1);
        EXPECT_EQ(settings.MovieSource, 1);
        EXPECT_EQ(settings.CDDrive, "/media/cdrom0/");
    }
}

TEST_F(ProcessCommandLineTest, QuickIniTakesTheFilesGiven) {
    settings.Audio = "/stored/audio.mp3";
    settings.Subtitle = "/stored/sub.srt";
    // The switches use mixed letter case. An unknown /X: switch and a stray word do not stop the
    // run from setting Play.
    const CommandLineResult result =
        Run({"/QuickIni", "/v:movie.avi", "/S:/subs/new.srt", "/X:ignored", "stray"});
    EXPECT_TRUE(result.Play);
    EXPECT_EQ(settings.FileMode, 1);
    EXPECT_EQ(settings.MovieSource, 3);
    EXPECT_EQ(settings.Video, "/home/me/movie.avi");  // typed names are relative to where typed
    EXPECT_EQ(settings.Audio, "/stored/audio.mp3");   // not given: kept from earlier runs
    EXPECT_EQ(settings.Subtitle, "/subs/new.srt");
}

TEST_F(ProcessCommandLineTest, QuickIniWithAnEmptyNameClearsThatFile) {
    settings.Video = "/stored/movie.avi";
    settings.Audio = "/stored/audio.mp3";
    settings.Subtitle = "/stored/sub.srt";
    // An empty name after the colon clears that file. Video is not mentioned at all, so it keeps
    // its stored value.
    Run({"/QUICKINI", "/A:", "/s:"});
    EXPECT_EQ(settings.Video, "/stored/movie.avi");
    EXPECT_EQ(settings.Audio, "");
    EXPECT_EQ(settings.Subtitle, "");
    EXPECT_EQ(settings.MovieSource, 3);
}

// "lumop LUMO.INI" typed in a terminal means the file there; a name that is not there lies below
// the program's folder.
TEST_F(ProcessCommandLineTest, RelativeDescriptionsAndListsAreLookedForWhereTyped) {
    // Film.lum exists in the current folder and is taken from there. Other.lum exists nowhere, so
    // it falls back to below the program's folder.
    test::TempDisc here;
    here.write("Film.lum", {"[Lumora Ini File]"});
    here.write("Lists/Party.lst", {"song.mp3"});
    context.CurrentDir = here.folder();

    Run({"Film.lum"});
    EXPECT_EQ(settings.MoviePath, here.folder() + "Film.lum");
    Run({"Other.lum"});
    EXPECT_EQ(settings.MoviePath, "/opt/lumora/Other.lum");

    // The backslash is turned into a slash, and each entry in the list resolves against the list's
    // own folder.
    Run({"Lists\\Party.lst"});
    EXPECT_EQ(Playlist(), QStringList{here.folder() + "Lists/song.mp3"});
    const CommandLineResult missing = Run({"Elsewhere.lst"});
    // Problem is a message string naming only the file, not its full path.
    EXPECT_EQ(missing.Problem, "12 Unable to read|playlist file|Elsewhere.lst")
        << "looked for below the program's folder, where it is not either";
}

TEST_F(ProcessCommandLineTest, DescriptionFiles) {
    struct Case {
        const char* argument;
        bool writable;
        int source;
        const char* moviePath;
        const char* folderAsked;
    };
    const Case cases[] = {
        // A relative description lies below the program's folder, not the current one.
        {"discs/movie.lum", true, 2, "/opt/lumora/discs/movie.lum", "/opt/lumora/discs/movie.lum"},
        {"/data/Film.Ini", true, 2, "/data/Film.Ini", "/data/Film.Ini"},
        {"E:\\LUMO.INI", true, 2, "/media/cdrom0/LUMO.INI", "/media/cdrom0/LUMO.INI"},
        // On a read-only medium the CD drive is played and the stored path stays.
        {"/media/cdrom0/LUMO.INI", false, 1, "/old/path.lum", "/media/cdrom0/LUMO.INI"},
    };
    for (const Case& c : cases) {
        // These fields are reset before every case, so each outcome comes from the argument and
        // the writable flag alone.
        settings.FileMode = 2;
        settings.MovieSource = 3;
        settings.MoviePath = "/old/path.lum";
        writable = c.writable;
        asked.clear();
        const CommandLineResult result = Run({c.argument});
        EXPECT_TRUE(result.Play) << c.argument;
        EXPECT_EQ(settings.FileMode, 1) << c.argument;
        EXPECT_EQ(settings.MovieSource, c.source) << c.argument;
        EXPECT_EQ(settings.MoviePath, c.moviePath) << c.argument;
        // Writability is asked about exactly once per run, and it is asked with the description
        // file's own path.
        EXPECT_EQ(asked, QStringList{c.folderAsked}) << c.argument;
    }
}

TEST_F(ProcessCommandLineTest, PlaylistFilesReplaceThePlaylist) {
    test::TempDisc tmp;
    // The mixed-case .M3u extension is recognised. Comment lines starting with "#" and empty lines
    // add no entries.
    const QString list = tmp.write("Lists/Party.M3u", {
                                                          "#EXTM3U",
                                                          "",
                                                          "#EXTINF:123,Song",
                                                          "song.mp3",
                                                          "sub\\clip.avi",
                                                          "/abs/a.avi",
                                                          "D:\\b.avi",
                                                          "\\music\\c.mp3",
                                                      });
    SetPlaylist({"/old/1.avi", "/old/2.avi"});
    settings.AddDroppedToPL = true;  // a list file always replaces
    const CommandLineResult result = Run({list});
    EXPECT_TRUE(result.Play);
    EXPECT_EQ(settings.FileMode, 2);
    const QString folder = tmp.folder() + "Lists/";
    // Backslashes become slashes, and a drive-letter entry maps to the root of the volume holding
    // the list. A leading backslash without a drive still resolves inside the list's folder.
    EXPECT_EQ(Playlist(), (QStringList{folder + "song.mp3", folder + "sub/clip.avi", "/abs/a.avi",
                                       VolumeRootOf(folder) + "b.avi", folder + "music/c.mp3"}));
}

TEST_F(ProcessCommandLineTest, AnUnreadablePlaylistPlaysNothingAndKeepsThePlaylist) {
    SetPlaylist({"/old/1.avi"});
    settings.FileMode = 1;
    const CommandLineResult result = Run({"/nowhere/list.lst"});
    EXPECT_FALSE(result.Play);
    // On failure Play stays false and neither FileMode nor the playlist is touched.
    EXPECT_EQ(result.Problem, "12 Unable to read|playlist file|list.lst");
    EXPECT_EQ(settings.FileMode, 1);
    EXPECT_EQ(Playlist(), QStringList{"/old/1.avi"});
}

TEST_F(ProcessCommandLineTest, MediaFilesJoinThePlaylist) {
    struct Case {
        bool addDropped;
        int before;  // entries already listed
        int count;   // entries afterwards
        int item;    // the first new entry
    };
    // Traces: with 2 listed and appending on, the three files go to slots 3 to 5 and play starts
    // at 3. With appending off, the playlist is replaced and play starts at 1. With 100 already
    // listed, nothing fits, so the item is 0 while Play is still set.
    const Case cases[] = {{true, 2, 5, 3},
                          {false, 2, 3, 1},
                          {true, 0, 3, 1},
                          {true, 99, 100, 100},  // the playlist holds 100: the rest are dropped
                          {true, 100, 100, 0}};
    for (const Case& c : cases) {
        QStringList before;
        for (int i = 1; i <= c.before; ++i) before.append(QStringLiteral("/old/%1.avi").arg(i));
        SetPlaylist(before);
        settings.AddDroppedToPL = c.addDropped;
        settings.FileMode = 1;
        const CommandLineResult result = Run({"a.avi", "/x/b.MP3", "c.mpg"});
        EXPECT_TRUE(result.Play);
        EXPECT_EQ(settings.FileMode, 2);
        EXPECT_EQ(settings.PlaylistCount, c.count) << c.before;
        EXPECT_EQ(currentItem, c.item) << c.before;
        // The full-playlist cases are skipped. Otherwise the last three slots hold the new files:
        // "a.avi" resolved against CurrentDir, then "/x/b.MP3" as given, with its upper-case
        // extension accepted.
        if (c.count >= 3 && c.count < 100) {
            EXPECT_EQ(settings.Playlist[static_cast<size_t>(c.count - 2)], "/home/me/a.avi");
            EXPECT_EQ(settings.Playlist[static_cast<size_t>(c.count - 1)], "/x/b.MP3");
        }
    }
}

}  // namespace
}  // namespace lumora
