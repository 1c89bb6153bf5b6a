/*
 * Builds every engine part on one shared context, publishes pointers to them in the context's
 * Parts so each part can reach the others, and connects the media adapter's signals to them. Parts
 * is filled only after every part has been made, so during their constructors its entries still
 * hold what they held before, null for a fresh context. Start pushes the settings into the display
 * once and then starts the clock, the drive check and the menu pages. Destruction empties Parts
 * again before the parts themselves go.
 */
#include "player/engine/PlayerEngine.h"

#include <QObject>

#include "player/engine/BlackCover.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/DiscDrive.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MenuPages.h"
#include "player/engine/MenuSelections.h"
#include "player/engine/MovieBookmarks.h"
#include "player/engine/MovieClock.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/SecondaryAudio.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/Transport.h"
#include "player/engine/WindowZoom.h"

namespace lumora {

// The parts are made in the order of the members' declaration, display first; each only receives
// the context here.
PlayerEngine::PlayerEngine(PlayerContext& context)
    : context_(context),
      display_(std::make_unique<DisplayRefresh>(context)),
      modes_(std::make_unique<PlayerModes>(context)),
      playlist_(std::make_unique<PlaylistPlayback>(context)),
      movie_(std::make_unique<MoviePlayback>(context)),
      clock_(std::make_unique<MovieClock>(context)),
      drive_(std::make_unique<DiscDrive>(context)),
      commands_(std::make_unique<CommandDispatch>(context)),
      pages_(std::make_unique<MenuPages>(context)),
      selections_(std::make_unique<MenuSelections>(context)),
      shuttle_(std::make_unique<Transport>(context)),
      audio_(std::make_unique<SecondaryAudio>(context)),
      subtitles_(std::make_unique<SubtitleDisplay>(context)),
      zoom_(std::make_unique<WindowZoom>(context)),
      overlay_(std::make_unique<OverlayPlacement>(context)),
      black_(std::make_unique<BlackCover>(context)),
      osd_(std::make_unique<OnScreenDisplay>(context)),
      list_(std::make_unique<ListPopup>(context)),
      bookmarks_(std::make_unique<MovieBookmarks>(context)) {
    // The brace list fills EngineParts by position, so its entries follow that struct's field
    // order; since each field has its own pointer type, a misplaced entry does not compile.
    context_.Parts = {modes_.get(),      playlist_.get(), movie_.get(),    display_.get(),
                      clock_.get(),      drive_.get(),    commands_.get(), pages_.get(),
                      selections_.get(), shuttle_.get(),  audio_.get(),    subtitles_.get(),
                      zoom_.get(),       overlay_.get(),  black_.get(),    osd_.get(),
                      list_.get(),       bookmarks_.get()};
    MediaAdapter& media = context_.Media;
    // A click on the on-screen display's background is handed to the overlay placement.
    osd_->BackgroundClicked = [this] { overlay_->OverlayClicked(); };
    // Every connection uses modes_ as its context object, so Qt drops it once modes_ is deleted
    // and the lambdas never run on freed parts.
    QObject::connect(&media, &MediaAdapter::MediaEnded, modes_.get(), &PlayerModes::EndOfMedia);
    // Winding and the frame steps set the position directly: the cue of the new place is found
    // again as after any other seek.
    QObject::connect(&media, &MediaAdapter::PositionChanged, modes_.get(), [this] {
        // Only the main movie has subtitle cues to find again; the secondary audio follows the
        // position in every state.
        if (context_.Session.State == PlayerState::MainMovie) subtitles_->SyncSubtitleCue();
        audio_->PositionChanged();
    });
    QObject::connect(&media, &MediaAdapter::MuteShown, modes_.get(),
                     [this](bool mute) { display_->ShowMute(mute); });
    QObject::connect(&media, &MediaAdapter::VolumeLevelShown, modes_.get(),
                     [this](int) { display_->RefreshVolume(); });
    QObject::connect(&media, &MediaAdapter::VideoLoaded, modes_.get(), [this] {
        osd_->VideoLoaded();
        // An audio-only file gets no black cover, but the OSD and the overlay still learn of the
        // load.
        if (!context_.Session.AudioOnly) black_->VideoLoaded();
        overlay_->FileLoaded();
    });
}

// The body runs before the members are destroyed, so the context's Parts is emptied while the
// parts still exist and keeps no pointers to freed parts.
PlayerEngine::~PlayerEngine() { context_.Parts = {}; }

// The display is brought in line with the settings (volume, mute, time digits, buttons,
// indicators) before the clock, the drive and the menu pages start.
void PlayerEngine::Start() {
    display_->RefreshVolume();
    display_->ShowMute(context_.Settings.Mute);
    display_->ShowTimeDigits(context_.Settings.DisplayTime);
    display_->RefreshButtons();
    display_->RefreshIndicators();
    clock_->Start();
    drive_->Start();
    pages_->Start();
}

}  // namespace lumora
