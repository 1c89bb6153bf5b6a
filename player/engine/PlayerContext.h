// What every part of the engine works on: the disc, the run-time record, the settings, the
// media operations and the views of the windows, and the other parts. The player builds one
// context; each part takes it and talks to the others only through it.
#pragma once

#include <functional>

#include "common/MessageSink.h"
#include "player/controlbar/ControlBarView.h"
#include "player/disc/DiscDescription.h"
#include "player/engine/EngineViews.h"
#include "player/engine/PlayerSession.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

class BlackCover;
class CommandDispatch;
class DiscDrive;
class DisplayRefresh;
class ListPopup;
class Drives;
class MediaAdapter;
class MovieBookmarks;
class MenuPages;
class MenuSelections;
class MovieClock;
class MoviePlayback;
class OverlayPlacement;
class OnScreenDisplay;
class PlayerModes;
class PlaylistPlayback;
class SecondaryAudio;
class StateReport;
class Transport;
class SubtitleDisplay;
class WindowZoom;

struct EngineParts {
    PlayerModes* Modes = nullptr;
    PlaylistPlayback* Playlist = nullptr;
    MoviePlayback* Movie = nullptr;
    DisplayRefresh* Display = nullptr;
    MovieClock* Clock = nullptr;
    DiscDrive* Drive = nullptr;
    CommandDispatch* Commands = nullptr;
    MenuPages* Pages = nullptr;
    MenuSelections* Selections = nullptr;
    Transport* Shuttle = nullptr;
    SecondaryAudio* Audio = nullptr;
    SubtitleDisplay* Subtitles = nullptr;
    WindowZoom* Zoom = nullptr;
    OverlayPlacement* Overlay = nullptr;
    BlackCover* Black = nullptr;
    OnScreenDisplay* Osd = nullptr;
    ListPopup* List = nullptr;
    MovieBookmarks* Bookmarks = nullptr;
};

struct PlayerContext {
    DiscDescription& Disc;
    PlayerSession& Session;
    LumoraSettings& Settings;
    MessagePopupView& Popup;
    MediaAdapter& Media;
    MovieView& Movie;
    ControlBarView& Bar;
    DialogView& Dialogs;
    Drives& CdDrives;
    StateReport& State;
    // Saves the settings file whole (a failure is reported by the player).
    std::function<void()> SaveSettings;
    // Ends the program as the exit command does.
    std::function<void()> ShutDown;
    // Keeps the screen saver away (true) or lets it come again.
    std::function<void(bool)> InhibitScreenSaver;
    // The heartbeat's first step: hiding the control bar and the pointer in fullscreen.
    std::function<void()> AutoHideTick;
    EngineParts Parts;
};

}  // namespace lumora
