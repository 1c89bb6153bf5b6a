// The movie's record is recalled at the end of every description load: a disc seen before starts
// with its last language and subtitle, and a disc that fails to load touches no record.
#include <gtest/gtest.h>

#include <memory>

#include "player/disc/DiscReader.h"
#include "player/settings/MovieMemory.h"
#include "player/settings/SettingsEnvironment.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

TEST(RecallOnLoad, TheRecordFollowsTheDisc) {
    test::TempDisc tmp;
    tmp.write("en.sub", {"{1}{2}a"});
    const QStringList description = {"[Lumora Ini File]", "[MAIN]",      "Title=Remembered",
                                     "ID=REM_1",          "[LANGUAGES]", "1=GER German",
                                     "2=FRE French",      "[SUBTITLES]", "Directory=.",
                                     "1=EN English",      "File=en.sub"};
    const QString path = tmp.write("LUMO.INI", description);

    auto settings = std::make_unique<LumoraSettings>();
    SettingsEnvironment environment;
    environment.ProgramDir = "/opt/lumora/";
    SetDefaultSettings(*settings, environment);
    auto disc = std::make_unique<DiscDescription>();
    test::RecordingMessages messages;
    DiscLoadHooks hooks;
    hooks.recallMovieRecord = [&](DiscDescription& d) { RecallMovieRecord(d, *settings); };

    ASSERT_TRUE(LoadDiscDescription(*disc, path, messages, hooks));
    ASSERT_EQ(settings->MovieCount, 1);
    EXPECT_EQ(settings->CurrentMovie, 1);
    EXPECT_EQ(settings->Movies[1].Movie, "Remembered");
    EXPECT_EQ(settings->Movies[1].ID, "REM_1");
    EXPECT_EQ(disc->CurrentLanguage, 0);

    // The movie stops with French and English subtitles; the next load starts with them.
    settings->Movies[1].LastLang = 2;
    settings->Movies[1].LastSub = 1;
    ASSERT_TRUE(LoadDiscDescription(*disc, path, messages, hooks));
    EXPECT_EQ(settings->MovieCount, 1);
    EXPECT_EQ(disc->CurrentLanguage, 2);
    EXPECT_EQ(disc->CurrentSubtitle, 1);

    // A description that fails to load leaves the table alone.
    const QString broken =
        tmp.write("BROKEN.INI", {"[Lumora Ini File]", "[MAIN]", "ID=OTHER", "Bogus=1"});
    settings->CurrentMovie = 1;
    EXPECT_FALSE(LoadDiscDescription(*disc, broken, messages, hooks));
    EXPECT_EQ(settings->MovieCount, 1);
    EXPECT_EQ(messages.texts.size(), 1);
}

}  // namespace
}  // namespace lumora
