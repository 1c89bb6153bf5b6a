// The infrared remote control's key codes: one table from the code of a packet to what it does
// (a player command, the menu cursor, the wind buttons or the slow/step key), and the choice that
// some codes make on what the player is doing. The remote does not use the key map.
#pragma once

#include <span>

namespace lumora {

// What the player is doing, as far as the key codes ask.
struct RemoteSituation {
    bool Idle = false;            // nothing plays and no menu is shown
    bool SomethingPlays = false;  // the main movie, a file or a special feature
    bool LumoMode = false;        // LUMO mode rather than FILE mode
    bool ListPopupVisible = false;
    bool VideoPlaying = false;
    bool VideoPaused = false;
    bool NormalRate = false;  // the video's play rate is 1
    bool Winding = false;
};

// The menu cursor's directions as the remote gives them.
enum class RemoteCursor { Up = 1, Right = 2, Down = 3, Left = 4, Select = 5 };

// How a code of the table acts.
enum class RemoteKeyKind {
    Command,        // always the command
    IdleCommand,    // Idle with no list popup: the command; otherwise the cursor
    ModeCommand,    // LUMO mode: the cursor; FILE mode: the command
    Cursor,         // the cursor
    PlayOrPause,    // Pause while something plays at normal speed, otherwise Play
    SlowOrStep,     // while something plays: slow motion or pause, or a frame step when paused
    RewindButton,   // the control bar's rewind button
    ForwardButton,  // the control bar's forward button
};

struct RemoteKeyRow {
    int Code;
    RemoteKeyKind Kind;
    int CommandNumber;    // for the kinds that may dispatch a command, else 0
    RemoteCursor Cursor;  // for the kinds that may move the cursor
};

std::span<const RemoteKeyRow> RemoteKeys();

// What a key code does now.
enum class RemoteActionKind {
    None,
    Command,      // Value: the command number
    Cursor,       // Value: the RemoteCursor direction
    SetPlayMode,  // Value: kRemoteSlowMotion or kRemotePauseMode
    StepFrameForward,
    RewindButton,
    ForwardButton,
};

// The play modes the slow/step key asks for, numbered as the transport numbers them.
inline constexpr int kRemotePauseMode = 0;
inline constexpr int kRemoteSlowMotion = 1;

struct RemoteAction {
    RemoteActionKind Kind = RemoteActionKind::None;
    int Value = 0;
    bool operator==(const RemoteAction&) const = default;
};

RemoteAction ResolveRemoteKey(int code, const RemoteSituation& situation);

}  // namespace lumora
