// The engine's parts, built once on one context and wired to each other and to the media
// events. The player builds one; tests build one on stand-in views.
#pragma once

#include <memory>

#include "player/engine/PlayerContext.h"

namespace lumora {

// Owns one of each part from construction to destruction; the context it refers to must outlive
// it, because the destructor writes into it.
class PlayerEngine {
  public:
    explicit PlayerEngine(PlayerContext& context);
    ~PlayerEngine();

    // Starts the heartbeat and the disc check.
    void Start();

    // Each accessor returns a part made in the constructor and kept until destruction, so the
    // reference is never null while the engine lives.
    PlayerModes& Modes() { return *modes_; }
    PlaylistPlayback& Playlist() { return *playlist_; }
    MoviePlayback& Movie() { return *movie_; }
    DisplayRefresh& Display() { return *display_; }
    MovieClock& Clock() { return *clock_; }
    DiscDrive& Drive() { return *drive_; }
    CommandDispatch& Commands() { return *commands_; }
    MenuPages& Pages() { return *pages_; }
    MenuSelections& Selections() { return *selections_; }
    Transport& Shuttle() { return *shuttle_; }
    SecondaryAudio& Audio() { return *audio_; }
    SubtitleDisplay& Subtitles() { return *subtitles_; }
    WindowZoom& Zoom() { return *zoom_; }
    OverlayPlacement& Overlay() { return *overlay_; }
    BlackCover& Black() { return *black_; }
    OnScreenDisplay& Osd() { return *osd_; }
    ListPopup& List() { return *list_; }
    MovieBookmarks& Bookmarks() { return *bookmarks_; }

  private:
    // Not owned: the player's context, whose Parts this engine fills and empties.
    PlayerContext& context_;
    // Declaration order fixes construction order, display first, and the reverse for destruction,
    // so bookmarks go first and display last.
    std::unique_ptr<DisplayRefresh> display_;
    std::unique_ptr<PlayerModes> modes_;
    std::unique_ptr<PlaylistPlayback> playlist_;
    std::unique_ptr<MoviePlayback> movie_;
    std::unique_ptr<MovieClock> clock_;
    std::unique_ptr<DiscDrive> drive_;
    std::unique_ptr<CommandDispatch> commands_;
    std::unique_ptr<MenuPages> pages_;
    std::unique_ptr<MenuSelections> selections_;
    std::unique_ptr<Transport> shuttle_;
    std::unique_ptr<SecondaryAudio> audio_;
    std::unique_ptr<SubtitleDisplay> subtitles_;
    std::unique_ptr<WindowZoom> zoom_;
    std::unique_ptr<OverlayPlacement> overlay_;
    std::unique_ptr<BlackCover> black_;
    std::unique_ptr<OnScreenDisplay> osd_;
    std::unique_ptr<ListPopup> list_;
    std::unique_ptr<MovieBookmarks> bookmarks_;
};

}  // namespace lumora
