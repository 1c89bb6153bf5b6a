/*
 * Applies the zoom steps chosen by NextZoomStep to the movie view and the control bar, and keeps
 * the video area fitted to the screen while fullscreen. The constructor adds state rows, installs
 * FitVideoToScreen as the media adapter's fitToScreen callback, and sets a hint click handler that
 * turns the fullscreen hint off in the settings. CycleZoom reads the session's fullscreen flag and
 * state, sets the view's areas, topmost flags and bar visibility for the step, then refreshes the
 * buttons. When the player has no picture, the picture size falls back to the disc's menu size.
 */
#include "player/engine/WindowZoom.h"

#include <QJsonArray>

#include "platform/media/MediaPlayer.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/StateReport.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/SubtitleView.h"
#include "player/engine/WindowGeometry.h"

namespace lumora {
namespace {

QJsonArray RectRow(const QRect& rect) {
    return QJsonArray{rect.left(), rect.top(), rect.width(), rect.height()};
}

// Shown for kFullscreenHintMs, 8000 ms.
constexpr char kFullscreenHint[] =
    "Tab: leave fullscreen  \u00B7  click beside the picture: controls  \u00B7  click here: "
    "do not show this again";
constexpr int kFullscreenHintMs = 8000;

}  // namespace

WindowZoom::WindowZoom(PlayerContext& context) : context_(context) {
    context_.State.AddRow(QStringLiteral("Fullscreen"),
                          [this] { return context_.Session.Fullscreen; });
    // Both area rows give [left, top, width, height] in the subtitle layer's coordinates, shifted
    // by its origin.
    context_.State.AddRow(QStringLiteral("VideoArea"), [this] {
        const QPoint origin = context_.Movie.SubtitleLayer().LayerOrigin();
        return RectRow(context_.Movie.VideoAreaRect().translated(origin));
    });
    context_.State.AddRow(QStringLiteral("MenuPictureArea"), [this] {
        const QPoint origin = context_.Movie.SubtitleLayer().LayerOrigin();
        return RectRow(context_.Movie.MenuPictureRect().translated(origin));
    });
    context_.Media.fitToScreen = [this] { FitVideoToScreen(); };
    context_.State.AddRow(QStringLiteral("HintShown"), [this] { return hintShown_; });
    context_.Movie.SetHintClick([this] {
        // An empty text with 0 ms hides the hint at once; the settings are saved only when a
        // SaveSettings callback is set.
        context_.Settings.FullscreenHint = false;
        context_.Movie.ShowHint(QString(), 0);
        if (context_.SaveSettings) context_.SaveSettings();
    });
}

// The first fullscreen of a run tells how to leave it and reach the controls, until the user
// turns the hint off.
void WindowZoom::ShowFullscreenHint() {
    // hintShown_ is only ever set here, so the hint shows at most once per WindowZoom.
    if (hintShown_ || !context_.Settings.FullscreenHint) return;
    hintShown_ = true;
    context_.Movie.ShowHint(QString::fromUtf8(kFullscreenHint), kFullscreenHintMs);
}

QSize WindowZoom::PictureSize() const {
    MediaPlayer& video = context_.Movie.MPlayer();
    // The player's source size counts only when it has a duration and a positive width; otherwise
    // the disc's menu size stands in.
    if (video.Duration() != 0 && video.ImageSourceWidth() > 0)
        return {video.ImageSourceWidth(), video.ImageSourceHeight()};
    return {context_.Disc.MenuWidth, context_.Disc.MenuHeight};
}

QSize WindowZoom::MenuSize() const {
    const DiscDescription& disc = context_.Disc;
    // A menu width of 0 falls back to the picture size.
    return disc.MenuWidth != 0 ? QSize(disc.MenuWidth, disc.MenuHeight) : PictureSize();
}

void WindowZoom::FitVideoToScreen() {
    const PlayerState state = context_.Session.State;
    // Idle and Menu are always letterboxed; other states use the pan-and-scan setting.
    const bool letterboxOnly = state == PlayerState::Idle || state == PlayerState::Menu;
    context_.Movie.SetVideoArea(lumora::FitVideoToScreen(PictureSize(), context_.Movie.ScreenSize(),
                                                         context_.Settings.PanAndScanInUse,
                                                         letterboxOnly));
}

void WindowZoom::CycleZoom(ZoomRequest request) {
    PlayerSession& session = context_.Session;
    MovieView& movie = context_.Movie;
    const QSize picture = PictureSize();
    const QSize menu = MenuSize();
    const ZoomStep step =
        NextZoomStep({session.Fullscreen, request, session.State == PlayerState::Menu,
                      movie.VideoAreaRect().width(), picture.width(), movie.ScreenSize().width()});
    // Relies on the state enum's order: every state after Menu shows video, and the menu does too
    // when its video is shown.
    const bool videoShown = session.State > PlayerState::Menu || session.MenuVideoShown;
    ControlBarView& bar = context_.Bar;
    const bool alwaysOnTop = context_.Settings.AlwaysOnTop;
    OverlayPlacement& overlay = *context_.Parts.Overlay;
    switch (step) {
        case ZoomStep::Native:
            // The session flag is cleared first, then the hint, overlay and window leave
            // fullscreen before the areas go back to native size above the bar.
            session.Fullscreen = false;
            movie.ShowHint(QString(), 0);
            overlay.LeaveFullscreen();
            movie.SetFullscreen(false);
            movie.SetVideoArea(QRect(QPoint(0, 0), picture));
            movie.SetMenuPictureArea(QRect(QPoint(0, 0), menu));
            movie.PlaceAbove(bar.BarFrame(), picture);
            // Outside fullscreen both windows keep the user's always-on-top setting.
            movie.SetTopmost(alwaysOnTop);
            bar.SetTopmost(alwaysOnTop);
            bar.ShowBar();
            context_.Parts.Subtitles->SyncSubtitleCue();
            break;
        case ZoomStep::Fullscreen:
            session.Fullscreen = true;
            if (videoShown) movie.ShowVideoArea(false);
            movie.SetFullscreen(true);
            FitVideoToScreen();
            context_.Parts.Subtitles->SyncSubtitleCue();
            movie.SetMenuPictureArea(MenuPictureArea(menu, movie.ScreenSize()));
            movie.SetTopmost(true);
            bar.SetTopmost(true);
            bar.HideBar();
            // The overlay is placed only for a playing movie, and not while a placement is already
            // in progress.
            if (session.State > PlayerState::Menu && !overlay.InProgress()) overlay.PlaceOverlay();
            ShowFullscreenHint();
            break;
        case ZoomStep::Double:
            // Double size leaves session.Fullscreen untouched, since fullscreen always steps to
            // native instead.
            movie.SetVideoArea(QRect(QPoint(0, 0), 2 * picture));
            movie.SetMenuPictureArea(QRect(QPoint(0, 0), 2 * menu));
            movie.SetTopmost(alwaysOnTop);
            bar.SetTopmost(alwaysOnTop);
            movie.PlaceAbove(bar.BarFrame(), 2 * picture);
            break;
    }
    // Native size does not show the video area again here.
    if (step != ZoomStep::Native && videoShown) movie.ShowVideoArea(true);
    context_.Parts.Display->RefreshButtons();
}

}  // namespace lumora
