/*
 * Checks the control bar's pure functions with hand-built inputs: which buttons AvailableButtons
 * enables in each player state, how SplitTitle breaks a title into two lines, how positions become
 * clock and number digits with clamping, how bar fills and file-end markers are computed, and what
 * the command guards allow. Each test builds its own inputs and compares the returned values
 * directly, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "player/commands/PlayerCommands.h"
#include "player/controlbar/CommandGuards.h"
#include "player/controlbar/ControlBarDisplay.h"

namespace lumora {
namespace {

// Lists the available buttons by ButtonName in Button enum order, separated by single spaces, so
// each expected string must name its buttons in that same order.
std::string Available(const ButtonInputs& in) {
    const auto buttons = AvailableButtons(in);
    QStringList names;
    for (int b = 0; b < kButtonCount; ++b)
        if (buttons[static_cast<size_t>(b)]) names.append(ButtonName(static_cast<Button>(b)));
    return names.join(u' ').toStdString();
}

TEST(ControlBarDisplay, ButtonsFollowTheState) {
    struct Case {
        const char* what;
        ButtonInputs in;
        const char* buttons;
    };
    // A default ButtonInputs is the idle case. Each other case changes a few fields of an idle or
    // earlier case, and the expected strings show what each change adds or removes.
    ButtonInputs idle;
    ButtonInputs idleFile = idle;
    idleFile.FileMode = 2;
    idleFile.PlaylistCount = 3;
    ButtonInputs movie;
    movie.State = 2;
    movie.HasChapters = movie.HasMenu = movie.HasLanguages = movie.HasSubtitles = true;
    movie.HasBookmarks = true;
    ButtonInputs pausedMovie = movie;
    // Pausing the main movie adds exactly FrameAdvance and FrameReverse to the movie's list.
    pausedMovie.VideoPaused = true;
    ButtonInputs plainMovie;
    plainMovie.State = 2;
    ButtonInputs menu;
    menu.State = 1;
    menu.HasSpecials = menu.HasChapters = true;
    ButtonInputs resumableMenu = menu;
    // Resumable adds Menu to the menu state's buttons.
    resumableMenu.Resumable = true;
    ButtonInputs file;
    file.State = 3;
    file.FileMode = 2;
    file.PlaylistCount = 2;
    ButtonInputs sound = file;
    // AudioOnly removes only Zoom from the file list.
    sound.AudioOnly = true;
    ButtonInputs special;
    special.State = 4;
    special.HasChapters = special.HasMenu = true;
    const Case cases[] = {
        {"idle", idle, "MovieSource"},
        {"idle, FILE mode", idleFile, "Shuffle Repeat Menu Chapters"},
        {"main movie", movie,
         "Pause Stop Back Next Zoom Menu Chapters AddBookmark GotoBookmark Language Subtitle "
         "MovieSource TimeToggle PositionBar SpeedBall"},
        {"paused main movie", pausedMovie,
         "Pause Stop Back Next Zoom Menu Chapters AddBookmark GotoBookmark FrameAdvance "
         "FrameReverse Language Subtitle MovieSource TimeToggle PositionBar SpeedBall"},
        {"movie without chapters or menu", plainMovie,
         "Pause Stop Zoom AddBookmark MovieSource TimeToggle PositionBar SpeedBall"},
        {"menu", menu, "Stop Zoom Chapters Specials MovieSource"},
        {"menu with a movie to return to", resumableMenu,
         "Stop Zoom Menu Chapters Specials MovieSource"},
        {"file", file,
         "Pause Stop Back Next Shuffle Repeat Zoom Menu Chapters TimeToggle PositionBar SpeedBall"},
        {"sound file", sound,
         "Pause Stop Back Next Shuffle Repeat Menu Chapters TimeToggle PositionBar SpeedBall"},
        {"special feature", special,
         "Pause Stop Zoom Menu MovieSource TimeToggle PositionBar SpeedBall"},
    };
    for (const Case& c : cases) EXPECT_EQ(Available(c.in), c.buttons) << c.what;
}

TEST(ControlBarDisplay, TitlesSplitAtTheLastBlankOfTheFirstThirtyCharacters) {
    struct Case {
        QString title, first, second;
    };
    // Worked case: the first 30 characters are "The quick brown fox jumps over", and the last
    // blank among them follows "jumps", so line one is "The quick brown fox jumps". A title with
    // no blank in its first 30 characters leaves line one empty and puts the whole title on line
    // two.
    const Case cases[] = {
        {"Opening", "Opening", ""},
        {"123456789012345678901234567890", "123456789012345678901234567890", ""},
        {"The quick brown fox jumps over the lazy dog", "The quick brown fox jumps",
         "over the lazy dog"},
        {"A_title_of_thirty-one_characters long", "", "A_title_of_thirty-one_characters long"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const TitleLines lines = SplitTitle(c.title);
        EXPECT_EQ(lines.First, c.first) << c.title.toStdString();
        EXPECT_EQ(lines.Second, c.second) << c.title.toStdString();
    }
}

TEST(ControlBarDisplay, DigitsNeverShowNegativeOrBrokenValues) {
    // 90 minutes at 25 fps with 1 h 0 min 30 s played: 29 min 30 s remain.
    const int length = 90 * 60 * 25;
    // length is 135000 frames and played is 90750. Remaining time: 44250 / 25 = 1770 s, shown as
    // 00:29:30. Elapsed time: 3630 s, shown as 01:00:30. The digits run hh mm ss.
    const int played = (3600 + 30) * 25;
    EXPECT_EQ(ClockDigits(PositionSeconds(played, length, 25.0, true)),
              (std::array<int, 6>{0, 0, 2, 9, 3, 0}));
    EXPECT_EQ(ClockDigits(PositionSeconds(played, length, 25.0, false)),
              (std::array<int, 6>{0, 1, 0, 0, 3, 0}));
    // A rate of 0 or a length shorter than the position shows 0, never a negative time.
    EXPECT_EQ(PositionSeconds(500, 1000, 0, false), 0);
    EXPECT_EQ(PositionSeconds(1500, 1000, 25.0, true), 0);
    EXPECT_EQ(ClockDigits(-5), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
    // 360001 s is 100 h 0 min 1 s, and only two hour digits are kept, so the result shows
    // 00:00:01.
    EXPECT_EQ(ClockDigits(100 * 3600 + 1), (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(NumberDigits(7), (std::array<int, 3>{0, 0, 7}));
    EXPECT_EQ(NumberDigits(200), (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(NumberDigits(-1), (std::array<int, 3>{0, 0, 0}));
}

TEST(ControlBarDisplay, BarsAndMarkersWithEmptyLengths) {
    EXPECT_EQ(BarFill(0, 0, kNavBarWidth), 0);
    // With half the length played, BarFill returns 131; a position past the length is clamped to
    // the full kNavBarWidth, and a zero length gives 0 rather than dividing by it.
    EXPECT_EQ(BarFill(500, 1000, kNavBarWidth), 131);
    EXPECT_EQ(BarFill(5000, 1000, kNavBarWidth), kNavBarWidth);
    EXPECT_EQ(FileEndMarkers(612, 538, 0), (std::array<int, 2>{147, kNoMarker}));
    EXPECT_EQ(FileEndMarkers(100, 100, 100), (std::array<int, 2>{94, 183}));
    // Zero or negative lengths give kNoMarker in both slots, and a third argument of 0 leaves the
    // second slot at kNoMarker.
    EXPECT_EQ(FileEndMarkers(0, 0, 0), (std::array<int, 2>{kNoMarker, kNoMarker}));
    EXPECT_EQ(FileEndMarkers(-10, 0, 0), (std::array<int, 2>{kNoMarker, kNoMarker}));
}

TEST(PlayerCommands, GuardsAskTheDisplayAndTheOverlay) {
    ControlBarDisplay display;
    GuardInputs inputs;
    inputs.Display = &display;
    // The lambda dereferences FindCommand's result, so it may only be called with commands that
    // FindCommand knows.
    const auto allows = [&](Command command) {
        return GuardAllows(FindCommand(static_cast<int>(command))->Guard, inputs);
    };
    EXPECT_TRUE(allows(Command::Play));
    EXPECT_FALSE(allows(Command::Pause));  // nothing plays: the pause button is not shown
    EXPECT_FALSE(allows(Command::Stop));
    display.Available[static_cast<size_t>(Button::Pause)] = true;
    display.Available[static_cast<size_t>(Button::Menu)] = true;
    EXPECT_TRUE(allows(Command::Pause));
    EXPECT_TRUE(allows(Command::MenuOrPlaylist));
    // Starting blocks MenuOrPlaylist and ToggleOSD but leaves Pause allowed.
    inputs.Starting = true;  // the overlay counts down: only the menu command waits
    EXPECT_TRUE(allows(Command::Pause));
    EXPECT_FALSE(allows(Command::MenuOrPlaylist));
    EXPECT_FALSE(allows(Command::ToggleOSD));
    inputs.Starting = false;
    // In fullscreen, ToggleOSD is allowed only once TransparentOverlay is also set.
    inputs.Fullscreen = true;
    EXPECT_FALSE(allows(Command::ToggleOSD));
    inputs.TransparentOverlay = true;
    EXPECT_TRUE(allows(Command::ToggleOSD));
    EXPECT_FALSE(allows(Command::ChapterListReturn));
    inputs.ListPopupVisible = true;
    EXPECT_TRUE(allows(Command::ChapterListReturn));
    // Numbers without a function are no command.
    for (int n : {0, 36, 47, 58, -1}) EXPECT_EQ(FindCommand(n), nullptr) << n;
    EXPECT_EQ(FindCommand(48)->Id, Command::Digit0);
}

}  // namespace
}  // namespace lumora
