// The desktop's media controls (MPRIS) over the player: what the player's state says to them
// (playback status, the track and its metadata, the volume, what may be done now) and which
// player commands their requests become. Pure: it reads the object of `lumop --remote state` and
// answers command numbers of the command table, so the D-Bus layer (MprisService) only carries
// values, and a request runs as the same command from a key or the remote channel would.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumora {

enum class MprisRequest { Play, Pause, PlayPause, Stop, Next, Previous };

inline constexpr char kMprisNoTrack[] = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

struct MprisState {
    QString PlaybackStatus = QStringLiteral("Stopped");  // "Playing", "Paused" or "Stopped"
    // An object path naming what plays (the chapter, special, menu or file); kMprisNoTrack idle.
    QString TrackId = QString::fromLatin1(kMprisNoTrack);
    QString Title;        // the disc's title; in FILE mode the file's name
    int TrackNumber = 0;  // the chapter of the main movie, the file's playlist position; 0 none
    QString Url;          // the file that plays, as a file URL; empty idle
    int LengthFrames = 0;
    int PositionFrame = 0;
    double FrameRate = 0;
    int VolumeLevel = 0;  // the player's level, 0..11
    bool CanPlay = true;
    bool CanPause = false;
    bool CanGoNext = false;
    bool CanGoPrevious = false;
    bool CanSeek = false;

    qint64 LengthUs() const { return FramesToUs(LengthFrames); }
    qint64 PositionUs() const { return FramesToUs(PositionFrame); }
    double Volume() const;  // the level over 0..1
    qint64 FramesToUs(int frames) const;
};

// The media controls' view of a --remote state object.
MprisState MprisStateOf(const QJsonObject& state);

// The command numbers a request runs, in order; none when it has nothing to do now (Pause while
// paused, Play while playing). Pause is the player's toggle, so Play resumes through it.
std::vector<int> MprisCommands(MprisRequest request, const MprisState& state);

// The VolumeUp or VolumeDown commands that bring the level to the nearest level of volume 0..1.
std::vector<int> MprisVolumeCommands(double volume, const MprisState& state);

// Where a seek to positionUs goes: the frame; nothing when seeking is not possible now or the
// position lies before the start; past the end the next chapter or file (Next).
struct MprisSeek {
    std::optional<int> Frame;
    bool Next = false;
};
MprisSeek MprisSeekTo(qint64 positionUs, const MprisState& state);

// The Player interface properties whose values differ between before and after (the position,
// which is never signalled, left out).
QStringList ChangedMprisProperties(const MprisState& before, const MprisState& after);

// The request a media key of the keyboard makes (Qt::Key_MediaPlay, ...), when it is one.
std::optional<MprisRequest> MediaKeyRequest(int qtKey);

}  // namespace lumora
