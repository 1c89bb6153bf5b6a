// The engine's run-time record: one per player, written only by the engine.
#pragma once

#include <array>

#include "player/engine/MenuGrid.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

// The numeric order matters: a state above Menu means something with a position plays.
enum class PlayerState { Idle = 0, Menu = 1, MainMovie = 2, FilePlayback = 3, Special = 4 };

inline constexpr int kMaxVolumeLevel = 11;

// ShuffleOrder[1..count] is a permutation of the playlist positions; slot 0 is unused.
using ShuffleTable = std::array<int, kPlaylistCapacity + 1>;

struct PlayerSession {
    PlayerState State = PlayerState::Idle;
    int CurrentPage = 0;
    // Where the movie (or special) was left for the menu, in whole-movie frames; 0 = nothing.
    int ResumeFrame = 0;
    // The special feature that plays or was left for the menu; 0 = the main movie.
    int CurrentSpecial = 0;
    // LUMO mode: the current chapter (0 before the first); FILE mode: the playlist position of
    // the current file (0 = none chosen).
    int CurrentItem = 0;
    ShuffleTable ShuffleOrder{};
    int ShufflePosition = 0;  // index into ShuffleOrder of the current file; 0 = not found
    double FrameRate = 0;
    bool AudioOnly = false;
    bool MenuVideoShown = false;
    // The menu: the cursor's grid cell on the current page, the cell of each page's default
    // selection, the seconds since the last click or page change.
    int CursorRow = 1;
    int CursorColumn = 1;
    DefaultCells MenuDefaults;
    int MenuIdleSeconds = 0;
    bool Fullscreen = false;
    int OverlayState = 0;

    // A medium has been seen in the primary drive since it was last found empty.
    bool DiscSeen = false;
    // The drive root the loaded disc's folders start with (where its CD was last found).
    QString DiscRoot;
    // The CD prompt is open: starts are refused until it ends; a stop, an eject or the exit
    // cancels it.
    bool CdPromptOpen = false;
    bool CdPromptCancelled = false;
    // The popup that deletes the hard-disk copies of a disc's audio is open: nothing starts.
    bool AudioPopupOpen = false;
    // The language synchronisation waits: keys, clicks and the remote channel are held back.
    bool EventsHeld = false;
    // Counts the starts (of a disc or file, the movie, a special) and the stops: a failure that
    // waited for its message stops only when no other start or stop came meanwhile.
    int StartCount = 0;
    // Set once by ShutDown: nothing is shown or started any more.
    bool ExitRequested = false;
};

}  // namespace lumora
