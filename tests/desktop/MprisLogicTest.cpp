// The desktop's media controls over the player's state: what they show for each state, and the
// player commands their requests and the media keys become.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <Qt>
#include <cmath>

#include "player/commands/PlayerCommands.h"
#include "player/desktop/MprisLogic.h"

namespace lumora {
namespace {

// Turns a command into the integer form held in the vectors that MprisCommands and
// MprisVolumeCommands return.
int N(Command command) { return static_cast<int>(command); }

// A --remote state object with the rows the media controls read.
QJsonObject State(const char* playerState, int playState, int fileMode, int item,
                  QStringList buttons, const char* file = "/discs/demo/MOVIE/CD1.AVI") {
    // Defaults used throughout: 1150 frames at 25 fps give 46 s, frame 250 gives 10 s, and volume
    // 7 on a scale whose full level is 11.
    return QJsonObject{
        {"PlayerState", playerState},
        {"FileMode", fileMode},
        {"CurrentItem", item},
        {"CurrentSpecial", 0},
        {"Title", "Lumora Demo Disc"},
        {"FrameRate", 25.0},
        {"MovieLengthFrames", 1150},
        {"CurrentMovieFrame", 250},
        {"Volume", 7},
        {"Video", QJsonObject{{"PlayState", playState}, {"FileName", file}}},
        {"Display", QJsonObject{{"Buttons", QJsonArray::fromStringList(buttons)}}},
    };
}

// The buttons shown mid-movie; cases that drop Back or Next expect CanGoPrevious or CanGoNext to
// go false with them.
const QStringList kMovieButtons{"Pause", "Stop", "Back", "Next", "PositionBar"};

TEST(MprisState, TheControlsShowWhatPlays) {
    struct Case {
        QJsonObject State;
        const char* Status;
        const char* TrackId;
        const char* Title;
        int TrackNumber;
        qint64 LengthUs;
        bool CanPause, CanNext, CanPrevious, CanSeek;
    };
    const Case cases[] = {
        // Nothing loaded: stopped, no track, the last disc's frames not shown.
        {State("Idle", 0, 1, 0, {}), "Stopped", "/org/mpris/MediaPlayer2/TrackList/NoTrack",
         "Lumora Demo Disc", 0, 0, false, false, false, false},
        // The disc's menu plays its video: no chapter, no seeking in a menu.
        {State("Menu", 2, 1, 0, {"Stop"}), "Playing", "/org/lumora/lumop/menu", "Lumora Demo Disc",
         0, 46000000, false, false, false, false},
        // The main movie in chapter 2: 1150 frames at 25 fps are 46 seconds.
        {State("MainMovie", 2, 1, 2, kMovieButtons), "Playing", "/org/lumora/lumop/chapter/2",
         "Lumora Demo Disc", 2, 46000000, true, true, true, true},
        {State("MainMovie", 1, 1, 2, {"Pause", "Stop", "PositionBar"}), "Paused",
         "/org/lumora/lumop/chapter/2", "Lumora Demo Disc", 2, 46000000, true, false, false, true},
        // FILE mode: the file's name is the title, its playlist position the track.
        {State("FilePlayback", 2, 2, 3, kMovieButtons, "/music/Some Song.mp3"), "Playing",
         "/org/lumora/lumop/file/3", "Some Song.mp3", 3, 46000000, true, true, true, true},
        {State("Special", 2, 1, 2, {"Stop"}), "Playing", "/org/lumora/lumop/special/0",
         "Lumora Demo Disc", 0, 46000000, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TrackId);
        const MprisState s = MprisStateOf(c.State);
        EXPECT_EQ(s.PlaybackStatus, QString(c.Status));
        EXPECT_EQ(s.TrackId, QString(c.TrackId));
        EXPECT_EQ(s.Title, QString(c.Title));
        EXPECT_EQ(s.TrackNumber, c.TrackNumber);
        EXPECT_EQ(s.LengthUs(), c.LengthUs);
        EXPECT_EQ(s.CanPause, c.CanPause);
        EXPECT_EQ(s.CanGoNext, c.CanNext);
        EXPECT_EQ(s.CanGoPrevious, c.CanPrevious);
        EXPECT_EQ(s.CanSeek, c.CanSeek);
        EXPECT_TRUE(s.CanPlay);
    }
    const MprisState movie = MprisStateOf(State("MainMovie", 2, 1, 2, kMovieButtons));
    EXPECT_EQ(movie.PositionUs(), 10000000);
    EXPECT_EQ(movie.Url, QString("file:///discs/demo/MOVIE/CD1.AVI"));
    EXPECT_DOUBLE_EQ(movie.Volume(), 7.0 / 11.0);
    // A state without a frame rate yet gives no times rather than a division by zero.
    QJsonObject noRate = State("MainMovie", 2, 1, 1, kMovieButtons);
    // With the frame rate set to 0, the length is 0.
    noRate.insert("FrameRate", 0);
    EXPECT_EQ(MprisStateOf(noRate).LengthUs(), 0);
    // An empty object gives Stopped.
    EXPECT_EQ(MprisStateOf(QJsonObject{}).PlaybackStatus, QString("Stopped"));
}

TEST(MprisState, RequestsBecomeThePlayersCommands) {
    const MprisState idle = MprisStateOf(State("Idle", 0, 1, 0, {}));
    const MprisState playing = MprisStateOf(State("MainMovie", 2, 1, 1, kMovieButtons));
    const MprisState paused = MprisStateOf(State("MainMovie", 1, 1, 1, kMovieButtons));
    const MprisState menu = MprisStateOf(State("Menu", 2, 1, 0, {"Stop"}));
    using V = std::vector<int>;
    struct Case {
        MprisRequest Request;
        const MprisState* State;
        V Commands;
    };
    // Requests that would change nothing give no commands, and the menu, which shows no Pause
    // button, gives none for Pause or PlayPause.
    const Case cases[] = {
        {MprisRequest::Play, &idle, V{N(Command::Play)}},
        {MprisRequest::Play, &playing, V{}},
        // Pause is the player's toggle: it also resumes.
        {MprisRequest::Play, &paused, V{N(Command::Pause)}},
        {MprisRequest::Pause, &playing, V{N(Command::Pause)}},
        {MprisRequest::Pause, &paused, V{}},
        {MprisRequest::Pause, &menu, V{}},
        {MprisRequest::PlayPause, &idle, V{N(Command::Play)}},
        {MprisRequest::PlayPause, &playing, V{N(Command::Pause)}},
        {MprisRequest::PlayPause, &paused, V{N(Command::Pause)}},
        {MprisRequest::PlayPause, &menu, V{}},
        {MprisRequest::Stop, &playing, V{N(Command::Stop)}},
        {MprisRequest::Next, &playing, V{N(Command::NextChapter)}},
        {MprisRequest::Previous, &playing, V{N(Command::PreviousChapter)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Request));
        EXPECT_EQ(MprisCommands(c.Request, *c.State), c.Commands);
    }
}

TEST(MprisState, AVolumeFromOutsideStepsTheLevel) {
    MprisState s;
    s.VolumeLevel = 7;
    using V = std::vector<int>;
    const int up = N(Command::VolumeUp), down = N(Command::VolumeDown);
    struct Case {
        double Volume;
        V Commands;
    };
    // Level 7 of 11: 1.0 means level 11, four steps up; 0.5 gives 5.5, taken as 6, one step down;
    // 0.6 gives 6.6, taken as 7, no step; values beyond 0 and 1 are held to the ends, and NaN does
    // nothing.
    const Case cases[] = {
        {7.0 / 11, V{}}, {1.0, V(4, up)}, {0.0, V(7, down)},  {0.5, V(1, down)},
        {0.6, V{}},      {5.0, V(4, up)}, {-1.0, V(7, down)}, {std::nan(""), V{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Volume);
        EXPECT_EQ(MprisVolumeCommands(c.Volume, s), c.Commands);
    }
}

TEST(MprisState, SeeksGoToFramesWithinTheMovie) {
    const MprisState movie = MprisStateOf(State("MainMovie", 2, 1, 1, kMovieButtons));
    const MprisState lastChapter =
        MprisStateOf(State("MainMovie", 2, 1, 4, {"Pause", "Stop", "Back", "PositionBar"}));
    const MprisState menu = MprisStateOf(State("Menu", 2, 1, 0, {"Stop"}));
    struct Case {
        qint64 PositionUs;
        const MprisState* State;
        std::optional<int> Frame;
        bool Next;
    };
    // At 25 fps, 20 s is frame 500 and exactly 46 s is frame 1150, the last one; one microsecond
    // more asks for the next chapter, but not in chapter 4 with no Next button; negative positions
    // and the menu give nothing.
    const Case cases[] = {
        {0, &movie, 0, false},
        {20000000, &movie, 500, false},
        {46000000, &movie, 1150, false},
        {46000001, &movie, std::nullopt, true},  // past the end: the next chapter
        {46000001, &lastChapter, std::nullopt, false},
        {-1, &movie, std::nullopt, false},
        {1000000, &menu, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PositionUs);
        const MprisSeek seek = MprisSeekTo(c.PositionUs, *c.State);
        EXPECT_EQ(seek.Frame, c.Frame);
        EXPECT_EQ(seek.Next, c.Next);
    }
}

TEST(MprisState, OnlyChangedPropertiesAreSignalled) {
    const MprisState playing = MprisStateOf(State("MainMovie", 2, 1, 1, kMovieButtons));
    MprisState later = playing;
    // Moving the position alone must not be signalled.
    later.PositionFrame += 100;  // the position moves without a signal
    EXPECT_EQ(ChangedMprisProperties(playing, later), QStringList{});

    const MprisState paused = MprisStateOf(State("MainMovie", 1, 1, 1, kMovieButtons));
    EXPECT_EQ(ChangedMprisProperties(playing, paused), QStringList{"PlaybackStatus"});
    const MprisState next = MprisStateOf(State("MainMovie", 2, 1, 2, kMovieButtons));
    EXPECT_EQ(ChangedMprisProperties(playing, next), QStringList{"Metadata"});
    const MprisState idle = MprisStateOf(State("Idle", 0, 1, 0, {}));
    // The names come in a fixed order, each changed property once.
    EXPECT_EQ(ChangedMprisProperties(playing, idle),
              (QStringList{"PlaybackStatus", "Metadata", "CanPause", "CanGoNext", "CanGoPrevious",
                           "CanSeek"}));
    MprisState louder = playing;
    louder.VolumeLevel = 11;
    EXPECT_EQ(ChangedMprisProperties(playing, louder), QStringList{"Volume"});
}

TEST(MprisState, MediaKeysMakeTheControlsRequests) {
    // Each media key maps to its request; keys with no request, volume keys included, give
    // nullopt.
    const std::pair<int, std::optional<MprisRequest>> cases[] = {
        {Qt::Key_MediaPlay, MprisRequest::Play},
        {Qt::Key_MediaPause, MprisRequest::Pause},
        {Qt::Key_MediaTogglePlayPause, MprisRequest::PlayPause},
        {Qt::Key_MediaStop, MprisRequest::Stop},
        {Qt::Key_MediaNext, MprisRequest::Next},
        {Qt::Key_MediaPrevious, MprisRequest::Previous},
        {Qt::Key_Space, std::nullopt},
        {Qt::Key_VolumeUp, std::nullopt},
    };
    for (const auto& [key, request] : cases) EXPECT_EQ(MediaKeyRequest(key), request) << key;
}

}  // namespace
}  // namespace lumora
