// The engine's run-time record: one per player, written only by the engine.
#pragma once

namespace lumora {

// The numeric order matters: a state above Menu means something with a position plays.
enum class PlayerState { Idle = 0, Menu = 1, MainMovie = 2, FilePlayback = 3, Special = 4 };

inline constexpr int kMaxVolumeLevel = 11;

struct PlayerSession {
    PlayerState State = PlayerState::Idle;
    // LUMO mode: the current chapter (0 before the first); FILE mode: the playlist position of
    // the current file (0 = none chosen).
    int CurrentItem = 0;
    double FrameRate = 0;
    bool AudioOnly = false;
    bool Fullscreen = false;
};

}  // namespace lumora
