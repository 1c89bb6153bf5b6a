/*
 * Translates between the player's remote state object and the media controls. MprisStateOf turns
 * the JSON into an MprisState, with most fields left at their defaults while idle. The other
 * functions work only from such a state: MprisCommands and MprisVolumeCommands turn requests into
 * command numbers, MprisSeekTo turns a time into a frame, and ChangedMprisProperties compares two
 * states to decide which properties to signal. MediaKeyRequest maps keyboard keys onto the same
 * requests.
 */
#include "player/desktop/MprisLogic.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>
#include <Qt>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "player/commands/Buttons.h"
#include "player/commands/PlayerCommands.h"
#include "player/engine/PlayerSession.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {
namespace {

constexpr int kPlayStatePaused = 1;  // MediaPlayer::mpPaused
constexpr int kPlayStatePlaying = 2;

int Number(Command command) { return static_cast<int>(command); }

// Whether the command's guard lets it run with these control bar buttons available.
bool Allowed(Command command, const QStringList& buttons) {
    const CommandRow* row = FindCommand(Number(command));
    // A command missing from the table is never allowed; one whose guard is not a button is always
    // allowed.
    if (!row || row->Guard.Kind != GuardKind::Button) return row != nullptr;
    return buttons.contains(QString::fromLatin1(ButtonName(row->Guard.Needs)));
}

QString TrackIdOf(const QString& playerState, int item, int special, bool fileMode) {
    const QString base = QStringLiteral("/org/lumora/lumop/");
    // Idle uses the well-known no-track path; the others are built under the base path, numbered
    // by special or item.
    if (playerState == u"Idle") return QString::fromLatin1(kMprisNoTrack);
    if (playerState == u"Menu") return base + QStringLiteral("menu");
    if (playerState == u"Special") return base + QStringLiteral("special/%1").arg(special);
    if (fileMode) return base + QStringLiteral("file/%1").arg(item);
    return base + QStringLiteral("chapter/%1").arg(item);
}

}  // namespace

double MprisState::Volume() const { return static_cast<double>(VolumeLevel) / kMaxVolumeLevel; }

qint64 MprisState::FramesToUs(int frames) const {
    // Rounds to whole microseconds, so 250 frames at 25 fps are 10,000,000 µs; a zero or negative
    // frame rate gives 0 rather than dividing by it.
    return FrameRate > 0 ? std::llround(frames / FrameRate * 1e6) : 0;
}

MprisState MprisStateOf(const QJsonObject& state) {
    MprisState mpris;
    const QString playerState = state.value("PlayerState").toString();
    const QJsonObject video = state.value("Video").toObject();
    const bool fileMode = state.value("FileMode").toInt() == kFileMode;
    // A state without a PlayerState counts as idle, as does "Idle" itself.
    const bool idle = playerState.isEmpty() || playerState == u"Idle";
    const QStringList buttons =
        state.value("Display").toObject().value("Buttons").toVariant().toStringList();

    const int playState = video.value("PlayState").toInt();
    // Any other play state, and every idle state, keeps the default "Stopped".
    if (!idle && playState == kPlayStatePlaying)
        mpris.PlaybackStatus = QStringLiteral("Playing");
    else if (!idle && playState == kPlayStatePaused)
        mpris.PlaybackStatus = QStringLiteral("Paused");

    const int item = state.value("CurrentItem").toInt();
    mpris.TrackId = TrackIdOf(playerState, item, state.value("CurrentSpecial").toInt(), fileMode);
    const QString file = video.value("FileName").toString();
    if (!idle && !file.isEmpty()) mpris.Url = QUrl::fromLocalFile(file).toString();
    // In file mode the title is the file's name without its directory; otherwise it is the disc's
    // Title field, which is read even while idle.
    if (fileMode)
        mpris.Title = idle ? QString() : QFileInfo(file).fileName();
    else
        mpris.Title = state.value("Title").toString();
    // Menus and specials on a disc keep TrackNumber 0, which Metadata leaves out.
    if (!idle && (fileMode || playerState == u"MainMovie")) mpris.TrackNumber = item;

    // Read even while idle, so position conversions still work; length and position stay 0 while
    // idle.
    mpris.FrameRate = state.value("FrameRate").toDouble();
    if (!idle) {
        mpris.LengthFrames = state.value("MovieLengthFrames").toInt();
        mpris.PositionFrame = state.value("CurrentMovieFrame").toInt();
    }
    mpris.VolumeLevel = state.value("Volume").toInt();
    // Next and Previous are gated by the command table's button guards, the same way a key would
    // be.
    mpris.CanPause = !idle && Allowed(Command::Pause, buttons);
    mpris.CanGoNext = !idle && Allowed(Command::NextChapter, buttons);
    mpris.CanGoPrevious = !idle && Allowed(Command::PreviousChapter, buttons);
    // Seeking needs the position bar button itself and a known length, and is never offered in a
    // menu.
    mpris.CanSeek = !idle && playerState != u"Menu" && mpris.LengthFrames > 0 &&
                    buttons.contains(QString::fromLatin1(ButtonName(Button::PositionBar)));
    return mpris;
}

std::vector<int> MprisCommands(MprisRequest request, const MprisState& state) {
    const bool playing = state.PlaybackStatus == u"Playing";
    const bool paused = state.PlaybackStatus == u"Paused";
    switch (request) {
        case MprisRequest::Play:
            // Pause is a toggle, so Play while paused resumes through it; CanPause is not checked
            // here.
            if (paused) return {Number(Command::Pause)};
            if (playing) return {};
            return {Number(Command::Play)};
        case MprisRequest::Pause:
            // Pause while paused or stopped does nothing, because sending the toggle would resume
            // playback.
            return playing && state.CanPause ? std::vector{Number(Command::Pause)}
                                             : std::vector<int>{};
        case MprisRequest::PlayPause:
            if (playing || paused)
                return state.CanPause ? std::vector{Number(Command::Pause)} : std::vector<int>{};
            return {Number(Command::Play)};
        case MprisRequest::Stop:
            // Stop, Next and Previous are always sent, and the player's own guards decide whether
            // they act.
            return {Number(Command::Stop)};
        case MprisRequest::Next:
            return {Number(Command::NextChapter)};
        case MprisRequest::Previous:
            return {Number(Command::PreviousChapter)};
    }
    // Reached only for a value outside the enum.
    return {};
}

std::vector<int> MprisVolumeCommands(double volume, const MprisState& state) {
    // NaN and infinities change nothing; any other value is clamped to 0..1 first.
    if (!std::isfinite(volume)) return {};
    const double clamped = std::clamp(volume, 0.0, 1.0);
    const int target = static_cast<int>(std::lround(clamped * kMaxVolumeLevel));
    // The level moves one step per command: from level 3 to a target of 7 gives four VolumeUp,
    // from 7 to 3 gives four VolumeDown, and an equal level gives none.
    const int steps = target - state.VolumeLevel;
    return std::vector<int>(static_cast<size_t>(std::abs(steps)),
                            Number(steps > 0 ? Command::VolumeUp : Command::VolumeDown));
}

MprisSeek MprisSeekTo(qint64 positionUs, const MprisState& state) {
    // No seek without permission, without a frame rate, or for a negative time; the caller clamps
    // negative times to 0 before this check.
    if (!state.CanSeek || state.FrameRate <= 0 || positionUs < 0) return {};
    // A time past the end goes to the next chapter or file only when going next is allowed.
    if (positionUs > state.LengthUs()) return {std::nullopt, state.CanGoNext};
    // At 25 fps, 2,000,000 µs rounds to frame 50.
    const auto frame = static_cast<int>(std::llround(positionUs / 1e6 * state.FrameRate));
    // The rounding can land one frame past the end, so the result is capped at the length.
    return {std::min(frame, state.LengthFrames), false};
}

QStringList ChangedMprisProperties(const MprisState& before, const MprisState& after) {
    QStringList changed;
    auto check = [&](const char* name, bool differs) {
        if (differs) changed.append(QString::fromLatin1(name));
    };
    check("PlaybackStatus", before.PlaybackStatus != after.PlaybackStatus);
    // Every field that Metadata reports is compared, so a change to any one of them republishes
    // the whole map.
    check("Metadata", before.TrackId != after.TrackId || before.Title != after.Title ||
                          before.TrackNumber != after.TrackNumber || before.Url != after.Url ||
                          before.LengthUs() != after.LengthUs());
    check("Volume", before.VolumeLevel != after.VolumeLevel);
    check("CanPlay", before.CanPlay != after.CanPlay);
    check("CanPause", before.CanPause != after.CanPause);
    check("CanGoNext", before.CanGoNext != after.CanGoNext);
    check("CanGoPrevious", before.CanGoPrevious != after.CanGoPrevious);
    check("CanSeek", before.CanSeek != after.CanSeek);
    return changed;
}

std::optional<MprisRequest> MediaKeyRequest(int qtKey) {
    static constexpr std::array<std::pair<int, MprisRequest>, 6> kMediaKeys{{
        {Qt::Key_MediaPlay, MprisRequest::Play},
        {Qt::Key_MediaPause, MprisRequest::Pause},
        {Qt::Key_MediaTogglePlayPause, MprisRequest::PlayPause},
        {Qt::Key_MediaStop, MprisRequest::Stop},
        {Qt::Key_MediaNext, MprisRequest::Next},
        {Qt::Key_MediaPrevious, MprisRequest::Previous},
    }};
    // A linear search over six pairs; any other key gives no request.
    for (const auto& [key, request] : kMediaKeys)
        if (key == qtKey) return request;
    return std::nullopt;
}

}  // namespace lumora
