/*
 * Drives the movie view's two players, MPlayer for the video and APlayer for a separate audio
 * file, for the engine, and reports back through signals. LoadVideo first empties both players. It
 * then derives the session's frame rate from the duration read once in frames and once in time.
 * After that it either sizes and places the movie window to the picture or switches to audio only.
 * Volume and mute changes write the shared settings and apply them to both players. Load failures
 * become popups on the message sink.
 */
#include "player/engine/MediaAdapter.h"

#include <QFileInfo>
#include <QThread>
#include <algorithm>

#include "common/PopupTexts.h"
#include "platform/media/FrameRate.h"
#include "platform/media/MediaPlayer.h"
#include "player/engine/MediaMath.h"

namespace lumora {

MediaAdapter::MediaAdapter(PlayerSession& session, LumoraSettings& settings,
                           const DiscDescription& disc, MovieView& movie, MessageSink& messages,
                           QObject* parent)
    : QObject(parent),
      session_(session),
      settings_(settings),
      disc_(disc),
      movie_(movie),
      messages_(messages) {
    // A change from playing to stopped becomes MediaEnded, and PositionChange is passed on
    // unchanged as PositionChanged.
    connect(&movie_.MPlayer(), &MediaPlayer::PlayStateChange, this,
            &MediaAdapter::MPlayerPlayStateChange);
    connect(&movie_.MPlayer(), &MediaPlayer::PositionChange, this, &MediaAdapter::PositionChanged);
    // Both players start silent: the volume level is not known yet.
    movie_.MPlayer().SetVolume(VolumeForLevel(0));
    movie_.APlayer().SetVolume(VolumeForLevel(0));
    // Applies the saved mute and emits MuteShown; since this runs in the constructor, a receiver
    // connected after construction does not see this first signal.
    ApplyMute(MuteMode::Setting);
}

// The popup names the kind, the file's name without its directory, and the reason.
void MediaAdapter::ReportLoadFailure(const char* kind, const QString& path, const QString& reason) {
    messages_.ShowMessagePopup(
        PopupMessage(Popup::MediaLoadFailure,
                     {QString::fromLatin1(kind), QFileInfo(path).fileName(), reason}),
        true);
}

bool MediaAdapter::LoadVideo(const QString& path, bool videoRequired, bool menuVideo) {
    MediaPlayer& player = movie_.MPlayer();
    // The window is moved out of sight before loading only in the Idle and FilePlayback states and
    // outside fullscreen; in other states it stays in place.
    const bool quiet =
        session_.State == PlayerState::Idle || session_.State == PlayerState::FilePlayback;
    if (quiet && !session_.Fullscreen) movie_.MoveOutOfSight();
    ShowMovieContent(MovieContent::Video);
    // Every load starts from empty players, before the new file is even checked: the old video and
    // any audio file are dropped, and the audio play count returns to 1.
    UnloadMedia();
    if (!QFileInfo(path).isFile()) {
        ReportLoadFailure("video", path, QStringLiteral("File not found"));
        return false;
    }

    player.SetFileName(path);
    player.SetSelectionStart(-1);
    player.SetSelectionEnd(-1);
    // The video area keeps its size and top but moves to the left edge before the duration is
    // read.
    QRect area = movie_.VideoAreaRect();
    area.moveLeft(0);
    movie_.SetVideoArea(area);
    player.SetDisplayMode(MediaPlayer::mpFrames);
    // The duration is read in frames, then in time, and the mode returns to frames; CutFrameRate
    // turns the pair into session_.FrameRate, which the time marks below use.
    const double frames = player.Duration();
    if (frames == 0) {
        // The file stays with the player until the next unload.
        ReportLoadFailure("video", path, QStringLiteral("Not a valid A/V file"));
        return false;
    }
    player.SetDisplayMode(MediaPlayer::mpTime);
    const double seconds = player.Duration();
    player.SetDisplayMode(MediaPlayer::mpFrames);
    session_.FrameRate = CutFrameRate(frames, seconds);

    const int width = player.ImageSourceWidth();
    const int height = player.ImageSourceHeight();
    // A non-zero source width means a picture stream: the area takes the source size, e.g. 720 x
    // 576, and the window is placed above the control bar.
    if (width != 0) {
        session_.AudioOnly = false;
        player.SetRate(1);
        info_.ResolutionText = QStringLiteral("%1 x %2").arg(width).arg(height);
        movie_.SetVideoArea(QRect(0, 0, width, height));
        PlaceMovieWindow();
    } else if (videoRequired) {
        ReportLoadFailure("video", path,
                          QStringLiteral("Unable to find or display|required video stream|"
                                         "(codec not installed?)"));
        // Unloads again so that a file without the required picture does not stay loaded.
        UnloadMedia();
        return false;
    } else {
        // Audio only: the movie window is hidden, and the video player is paused if it was
        // playing.
        session_.AudioOnly = true;
        ShowMovieContent(MovieContent::None);
    }
    // The menu video plays as it is; other videos get their secondary language and pan and scan
    // from the parts that bring those.
    (void)menuVideo;

    // While the state is at most MainMovie, the marks span the whole movie of a MultiCd disc, not
    // just this CD's file; at the default width of 1280 there are 20 marks.
    info_.TimeMarks =
        TimeMarkLabels(TimeMarkCount(screenWidth), MovieLengthFrames(disc_, session_.State, frames),
                       session_.FrameRate);
    // Emitted only after info_ holds the new marks.
    emit VideoLoaded();
    return true;
}

bool MediaAdapter::LoadAudioFile(const QString& path) {
    // UnloadAudio also resets the video player's mute to the setting before the new file is tried.
    UnloadAudio();
    if (!QFileInfo(path).isFile()) {
        ReportLoadFailure("audio", path, QStringLiteral("File not found"));
        return false;
    }
    movie_.APlayer().SetFileName(path);
    if (movie_.APlayer().Duration() == 0) {
        ReportLoadFailure("audio", path, QStringLiteral("Not a valid A/V file"));
        return false;
    }
    return true;
}

void MediaAdapter::UnloadAudio() {
    MediaPlayer& audio = movie_.APlayer();
    audio.SetFileName(QString());
    audio.SetPlayCount(1);
    // With no separate audio, the video player's mute follows the setting directly, whatever
    // language is current, and the control bar is told.
    movie_.MPlayer().SetMute(settings_.Mute);
    emit MuteShown(settings_.Mute);
}

void MediaAdapter::UnloadMedia() {
    movie_.MPlayer().SetFileName(QString());
    const QRect area = movie_.VideoAreaRect();
    // The area keeps its top left and height, with a width of 1.
    movie_.SetVideoArea(QRect(area.topLeft(), QSize(1, area.height())));
    UnloadAudio();
}

void MediaAdapter::ShowMovieContent(MovieContent kind) {
    MediaPlayer& player = movie_.MPlayer();
    // The steps run in this order: the menu picture is shown or hidden, a playing video is paused
    // unless video is shown, the video area is shown or hidden, a blocking 100 ms wait follows,
    // and then the window is shown; the window is hidden only for None.
    movie_.ShowMenuPicture(kind == MovieContent::MenuPicture);
    if (kind != MovieContent::Video && player.PlayState() == MediaPlayer::mpPlaying) player.Pause();
    movie_.ShowVideoArea(kind == MovieContent::Video);
    BlockingWait(100);
    movie_.ShowWindow(kind != MovieContent::None);
}

void MediaAdapter::ApplyVolume(MediaPlayer& player) {
    player.SetVolume(VolumeForLevel(settings_.Volume));
}

void MediaAdapter::ApplyMute(MuteMode mode) {
    // Setting takes settings_.Mute, On mutes and Off unmutes; the audio player always follows, and
    // MuteShown reports the mode's result, not the setting.
    const bool mute = mode == MuteMode::Setting ? settings_.Mute : mode == MuteMode::On;
    // While a secondary language plays the video's own sound stays off.
    if (disc_.CurrentLanguage == 0 || disc_.MultipleAudioAvi) movie_.MPlayer().SetMute(mute);
    movie_.APlayer().SetMute(mute);
    emit MuteShown(mute);
}

void MediaAdapter::VolumeUp() {
    // Stops at kMaxVolumeLevel, yet the display and both players are refreshed even when the level
    // did not change.
    if (settings_.Volume <= kMaxVolumeLevel - 1) ++settings_.Volume;
    emit VolumeLevelShown(settings_.Volume);
    ApplyVolume(movie_.MPlayer());
    ApplyVolume(movie_.APlayer());
}

void MediaAdapter::SetVolumeLevel(int level) {
    // Out-of-range clicks are clamped, e.g. 15 to kMaxVolumeLevel and -3 to 0, which is silence.
    settings_.Volume = std::clamp(level, 0, kMaxVolumeLevel);
    emit VolumeLevelShown(settings_.Volume);
    ApplyVolume(movie_.MPlayer());
    ApplyVolume(movie_.APlayer());
}

void MediaAdapter::VolumeDown() {
    // Stops at 0, which VolumeForLevel maps to silence (-10000).
    if (settings_.Volume > 0) --settings_.Volume;
    emit VolumeLevelShown(settings_.Volume);
    ApplyVolume(movie_.MPlayer());
    ApplyVolume(movie_.APlayer());
}

// At another speed than normal the change waits until normal play resumes.
void MediaAdapter::ToggleMute() {
    settings_.Mute = !settings_.Mute;
    // MuteShown is emitted only when the mute is applied here.
    if (movie_.MPlayer().Rate() == 1) ApplyMute(MuteMode::Setting);
}

void MediaAdapter::BlockingWait(int milliseconds) {
    // The calling thread sleeps without handling events, so nothing repaints or reacts in the
    // meantime.
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void MediaAdapter::PlaceMovieWindow() {
    // In fullscreen the fitToScreen callback alone places the picture; in any other case, nothing
    // is placed without a controlBarFrame callback.
    if (session_.Fullscreen && fitToScreen) {
        fitToScreen();
        return;
    }
    if (!controlBarFrame) return;
    MediaPlayer& player = movie_.MPlayer();
    // A loaded file's video area gives the picture size; with nothing loaded (duration 0), the
    // disc's menu size is used.
    const QSize picture = player.Duration() != 0 ? movie_.VideoAreaRect().size()
                                                 : QSize(disc_.MenuWidth, disc_.MenuHeight);
    movie_.PlaceAbove(controlBarFrame(), picture);
}

void MediaAdapter::MPlayerPlayStateChange(int oldState, int newState) {
    // Only a change from playing to stopped ends the media; a stop from any other state does not.
    if (oldState == MediaPlayer::mpPlaying && newState == MediaPlayer::mpStopped) emit MediaEnded();
    // The menu's background audio plays on its own; a secondary language follows the video.
    if (newState == MediaPlayer::mpPaused && session_.State != PlayerState::Menu &&
        movie_.APlayer().PlayState() == MediaPlayer::mpPlaying)
        movie_.APlayer().Pause();
}

}  // namespace lumora
