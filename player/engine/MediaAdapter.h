// The player's own operations on its two media players: loading a video (with the frame-rate
// measurement every position depends on) or an audio file, unloading, what the movie window
// shows, volume and mute. Only this unit talks to the players; it reaches the movie window only
// through its view.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "common/MessageSink.h"
#include "player/disc/DiscDescription.h"
#include "player/engine/EngineViews.h"
#include "player/engine/PlayerSession.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

class MediaPlayer;

enum class MovieContent { None = 0, MenuPicture = 1, Video = 2 };
enum class MuteMode { Off = 0, On = 1, Setting = 2 };

// What the on-screen display shows of the video loaded.
struct VideoInfo {
    QString ResolutionText;  // width + " x " + height
    QStringList TimeMarks;   // the position bar's time-scale labels
};

class MediaAdapter : public QObject {
    Q_OBJECT
  public:
    MediaAdapter(PlayerSession& session, LumoraSettings& settings, const DiscDescription& disc,
                 MovieView& movie, MessageSink& messages, QObject* parent = nullptr);

    // Where the movie window sits: given the control bar's frame, and the screen width for the
    // position bar's marks.
    std::function<QRect()> controlBarFrame;
    // In fullscreen a loaded picture is fitted to the screen instead.
    std::function<void()> fitToScreen;
    int screenWidth = 1280;

    bool LoadVideo(const QString& path, bool videoRequired, bool menuVideo);
    bool LoadAudioFile(const QString& path);
    void UnloadAudio();
    void UnloadMedia();
    void ShowMovieContent(MovieContent kind);

    // The volume level to one player.
    void ApplyVolume(MediaPlayer& player);
    void ApplyMute(MuteMode mode);
    void VolumeUp();
    void VolumeDown();
    // The on-screen volume bar's click: level (0..11) to the settings and both players.
    void SetVolumeLevel(int level);
    void ToggleMute();

    // Sleeps the user-interface thread for that long.
    void BlockingWait(int milliseconds);

    // Attaches the movie window above the control bar, sized to the picture.
    void PlaceMovieWindow();

    const VideoInfo& Info() const { return info_; }

  signals:
    // The video reached its end or the end of its play range (or was stopped).
    void MediaEnded();
    // A position that was set has been reached.
    void PositionChanged();
    // The control bar's mute picture and volume display follow these.
    void MuteShown(bool mute);
    void VolumeLevelShown(int level);
    // A video was loaded: its information is new.
    void VideoLoaded();

  private:
    void ReportLoadFailure(const char* kind, const QString& path, const QString& reason);
    void MPlayerPlayStateChange(int oldState, int newState);

    PlayerSession& session_;
    LumoraSettings& settings_;
    const DiscDescription& disc_;
    MovieView& movie_;
    MessageSink& messages_;
    VideoInfo info_;
};

}  // namespace lumora
