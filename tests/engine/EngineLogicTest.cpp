// The recent files, Quick-INI descriptions and the popup texts table.
#include <gtest/gtest.h>

#include <memory>

#include "common/PopupTexts.h"
#include "player/engine/QuickIni.h"
#include "player/engine/RecentFiles.h"
#include "player/settings/SettingsEnvironment.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

// Each test gets its own heap-allocated settings, filled by SetDefaultSettings with an empty
// SettingsEnvironment, so no recent list or path carries over from one test to the next.
std::unique_ptr<LumoraSettings> DefaultSettings() {
    auto settings = std::make_unique<LumoraSettings>();
    SetDefaultSettings(*settings, SettingsEnvironment{});
    return settings;
}

// RememberRecentFile returns true for a path the list does not hold yet and false for an exact
// repeat, which is neither added a second time nor counted.
TEST(RecentFiles, NewPathsAreAppendedOnceAndAFullListDropsItsOldest) {
    auto settings = DefaultSettings();
    EXPECT_TRUE(RememberRecentFile(*settings, "/discs/a/LUMO.INI"));
    EXPECT_FALSE(RememberRecentFile(*settings, "/discs/a/LUMO.INI"));
    EXPECT_TRUE(RememberRecentFile(*settings, "/discs/A/LUMO.INI"));  // compared exactly
    EXPECT_EQ(settings->RecentCount, 2);
    // Starting at 3 fills the list exactly to kRecentCapacity after the two disc paths already
    // held, naming the files /d/3.INI up to /d/<capacity>.INI.
    for (int i = 3; i <= kRecentCapacity; ++i)
        EXPECT_TRUE(RememberRecentFile(*settings, QStringLiteral("/d/%1.INI").arg(i)));
    ASSERT_EQ(settings->RecentCount, kRecentCapacity);
    // With the list full a new path still goes in: the oldest entry, /discs/a/LUMO.INI, is dropped
    // and the others move down one, so the count stays at capacity.
    EXPECT_TRUE(RememberRecentFile(*settings, "/d/new.INI"));
    EXPECT_EQ(settings->RecentCount, kRecentCapacity);
    // The list is read from index 1; the newest path at index 20 means the capacity here is 20,
    // and slot 2 now holds what slot 3 held before.
    EXPECT_EQ(settings->Recent[1], "/discs/A/LUMO.INI");
    EXPECT_EQ(settings->Recent[2], "/d/3.INI");
    EXPECT_EQ(settings->Recent[20], "/d/new.INI");
}

// The audio file exists, so the failure comes from the video alone; it adds no message and no
// movie, and an empty video path fails the same way.
TEST(QuickIni, AMissingVideoGivesNoDiscAndNoMessage) {
    auto settings = DefaultSettings();
    auto disc = std::make_unique<DiscDescription>();
    test::RecordingMessages messages;
    test::TempDisc tmp;
    settings->Video = tmp.path("missing.avi");
    settings->Audio = tmp.write("sound.mp3", {"x"});
    EXPECT_FALSE(BuildQuickIniDescription(*disc, *settings, messages));
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(settings->MovieCount, 0);
    settings->Video.clear();
    EXPECT_FALSE(BuildQuickIniDescription(*disc, *settings, messages));
}

TEST(QuickIni, ThreeFilesMakeADisc) {
    auto settings = DefaultSettings();
    auto disc = std::make_unique<DiscDescription>();
    test::RecordingMessages messages;
    test::TempDisc video, sound, subtitles;
    settings->Video = video.write("film.avi", {"v"});
    settings->Audio = sound.write("german.mp3", {"a"});
    settings->Subtitle = subtitles.write("film.srt", {"1", "00:00:01,000 --> 00:00:02,000", "Hi"});
    ASSERT_TRUE(BuildQuickIniDescription(*disc, *settings, messages));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    // Title and ID both come from the video's file name, and the movie and description folders
    // from the video's folder.
    EXPECT_EQ(disc->Title, "film.avi");
    EXPECT_EQ(disc->ID, "film.avi");
    EXPECT_EQ(disc->MovieDirectory, video.folder());
    EXPECT_EQ(disc->DescriptionFolder, video.folder());
    EXPECT_EQ(disc->MovieFile[1], "film.avi");
    EXPECT_TRUE(disc->HasLanguages);
    EXPECT_EQ(disc->LanguageDirectory, sound.folder());
    EXPECT_EQ(disc->Languages[1].Files[1], "german.mp3");
    // The audio file becomes a secondary language beside a placeholder primary, and
    // CurrentLanguage 0 keeps the primary chosen at first.
    EXPECT_EQ(disc->PrimaryShort, "PRI");
    EXPECT_EQ(disc->Languages[1].LongName, "Secondary");
    EXPECT_EQ(disc->CurrentLanguage, 0);
    EXPECT_TRUE(disc->HasSubtitles);
    EXPECT_EQ(disc->CurrentSubtitle, 1);
    EXPECT_EQ(disc->SubtitleFormat, 2);   // recognised from the file
    EXPECT_EQ(disc->Tables[1].Count, 2);  // the lead cue and one cue
    // The built disc is also recorded in the settings' movie list under the same ID.
    EXPECT_EQ(settings->MovieCount, 1);
    EXPECT_EQ(settings->Movies[1].ID, "film.avi");

    // Without the two optional files the disc has neither languages nor subtitles.
    settings->Audio = sound.path("gone.mp3");
    settings->Subtitle.clear();
    // The same disc object is built again, so the language and subtitle flags have to be reset,
    // not left from the first build.
    ASSERT_TRUE(BuildQuickIniDescription(*disc, *settings, messages));
    EXPECT_FALSE(disc->HasLanguages);
    EXPECT_FALSE(disc->HasSubtitles);
    EXPECT_EQ(disc->CurrentSubtitle, 0);
}

// Each text starts with a size number; its lines are split by '|' or by CRLF, and the arguments
// fill the placeholders in order.
TEST(PopupTexts, SizesLinesAndArguments) {
    EXPECT_EQ(PopupMessage(Popup::MovieLoadFailure),
              "12 Unable to load|movie AVI file,|aborting movie!");
    EXPECT_EQ(PopupMessage(Popup::InsertCd, {"My Film", "2"}),
              "12 Please insert\r\n\"My Film\"\r\nCD number 2\r\nor click to cancel+stop !");
    EXPECT_EQ(PopupMessage(Popup::DescriptionError, {"Bad key", "7"}),
              "12 Unable to process INI File!|Error: Bad key|Line Number: 7");
    // An argument that looks like a placeholder is taken as it stands.
    EXPECT_EQ(PopupMessage(Popup::MediaLoadFailure, {"video", "%3 odd%2.avi", "File not found"}),
              "10 Unable to load video file|%3 odd%2.avi|File not found");
}

}  // namespace
}  // namespace lumora
