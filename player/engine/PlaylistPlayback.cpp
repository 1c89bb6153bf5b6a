/*
 * Drives FILE mode from the playlist in the settings and the place kept in the session. The place
 * functions of PlaylistOrder choose the next file, StepTo loads it and hands play to PlayerModes,
 * and every failed load ends in StopPlayback. The shuffle table and its position live in the
 * session, while shuffle and repeat live in the settings, so each step reads both afresh.
 */
#include "player/engine/PlaylistPlayback.h"

#include <QJsonArray>

#include "platform/media/MediaPlayer.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistOrder.h"
#include "player/engine/StateReport.h"
#include "player/engine/WindowGeometry.h"
#include "player/engine/WindowZoom.h"

namespace lumora {
namespace {

int Count(const LumoraSettings& settings) {
    return std::clamp(settings.PlaylistCount, 0, kPlaylistCapacity);
}

}  // namespace

PlaylistPlayback::PlaylistPlayback(PlayerContext& context)
    : context_(context), random_(QRandomGenerator::global()->generate()) {
    StateReport& state = context_.State;
    // The reported order holds only the clamped count of entries and skips the unused slot 0.
    state.AddRow(QStringLiteral("ShuffleOrder"), [this] {
        QJsonArray order;
        for (int i = 1; i <= Count(context_.Settings); ++i)
            order.append(context_.Session.ShuffleOrder[static_cast<size_t>(i)]);
        return order;
    });
    state.AddRow(QStringLiteral("ShufflePosition"),
                 [this] { return context_.Session.ShufflePosition; });
    state.AddRow(QStringLiteral("FileRepeat"), [this] { return context_.Settings.FileRepeat; });
    state.AddRow(QStringLiteral("FileShuffle"), [this] { return context_.Settings.FileShuffle; });
}

void PlaylistPlayback::Shuffle() {
    PlayerSession& session = context_.Session;
    lumora::Shuffle(session.ShuffleOrder, Count(context_.Settings), random_);
    // Finding the current file again in the new order lets next and previous go on from it.
    // Outside file playback, the position is set when a file starts.
    if (session.State == PlayerState::FilePlayback)
        session.ShufflePosition = FindShufflePosition(
            session.ShuffleOrder, Count(context_.Settings), session.CurrentItem);
}

bool PlaylistPlayback::LoadEntry(int item) {
    const LumoraSettings& settings = context_.Settings;
    // An entry outside the clamped list fails without touching the media.
    if (item < 1 || item > Count(settings)) return false;
    return context_.Media.LoadVideo(settings.Playlist[static_cast<size_t>(item)], false, false);
}

bool PlaylistPlayback::StartFilePlayback() {
    PlayerSession& session = context_.Session;
    LumoraSettings& settings = context_.Settings;
    DisplayRefresh& display = *context_.Parts.Display;
    MediaPlayer& video = context_.Movie.MPlayer();
    // The rate goes back to normal even when nothing starts.
    video.SetRate(1);
    // With an empty playlist the Menu command opens the playlist editor.
    if (Count(settings) == 0) return false;
    const bool shuffling = settings.FileShuffle == 1;
    // Each start from Idle draws a new order.
    if (shuffling) Shuffle();
    // A current item outside the list, including 0, starts at the head of the order: with
    // ShuffleOrder 3, 1, 2 that is file 3 at position 1.
    if (session.CurrentItem < 1 || session.CurrentItem > Count(settings))
        session.CurrentItem = shuffling ? session.ShuffleOrder[1] : 1;
    if (shuffling)
        session.ShufflePosition =
            FindShufflePosition(session.ShuffleOrder, Count(settings), session.CurrentItem);
    if (!LoadEntry(session.CurrentItem)) {
        // A failed load still goes through StopPlayback, so the player ends in Idle.
        context_.Parts.Modes->StopPlayback();
        return false;
    }
    display.ShowPlayingCaptions(NumberCaption::File);
    // The state changes only after the load has succeeded.
    session.State = PlayerState::FilePlayback;
    display.ResetDisplay();
    display.ShowNumberDigits(true);
    if (settings.AutoFullscreenStartFile && !session.Fullscreen)
        context_.Parts.Zoom->CycleZoom(ZoomRequest::Fullscreen);
    // The play count is 0 for repeat one and 1 otherwise. CycleRepeat sets the same value on a
    // file that is already playing.
    video.SetPlayCount(settings.FileRepeat == kRepeatOne ? 0 : 1);
    video.Play();
    display.RefreshChapterDisplay();
    return true;
}

void PlaylistPlayback::ToggleShuffle() {
    LumoraSettings& settings = context_.Settings;
    settings.FileShuffle = settings.FileShuffle == 1 ? 0 : 1;
    // Turning shuffle off keeps the old table, which is not read while FileShuffle is 0.
    if (settings.FileShuffle == 1) Shuffle();
    context_.Parts.Display->RefreshIndicators();
}

void PlaylistPlayback::CycleRepeat() {
    LumoraSettings& settings = context_.Settings;
    // Cycles 0, 1, 2, 0 through off, one and all.
    settings.FileRepeat = (settings.FileRepeat + 1) % (kRepeatAll + 1);
    context_.Parts.Display->RefreshIndicators();
    if (context_.Session.State == PlayerState::FilePlayback)
        context_.Movie.MPlayer().SetPlayCount(settings.FileRepeat == kRepeatOne ? 0 : 1);
}

void PlaylistPlayback::StepTo(int item, int shufflePosition) {
    PlayerSession& session = context_.Session;
    // Item and position are stored before the load, so a failed load stops with the new file as
    // the current one.
    session.CurrentItem = item;
    session.ShufflePosition = shufflePosition;
    if (!LoadEntry(item)) {
        context_.Parts.Modes->StopPlayback();
        return;
    }
    context_.Parts.Display->RefreshButtons();
    context_.Parts.Modes->PlayOrResume();
}

namespace {

PlaylistPlace PlaceOf(const PlayerSession& session, const LumoraSettings& settings) {
    // Uses the same clamped count as every other step.
    return {Count(settings), session.CurrentItem, settings.FileShuffle == 1,
            session.ShufflePosition, settings.FileRepeat};
}

}  // namespace

void PlaylistPlayback::NextFile() {
    if (const auto next = lumora::NextFile(PlaceOf(context_.Session, context_.Settings),
                                           context_.Session.ShuffleOrder))
        StepTo(next->CurrentItem, next->ShufflePosition);
}

void PlaylistPlayback::PreviousFile() {
    if (const auto previous = lumora::PreviousFile(PlaceOf(context_.Session, context_.Settings),
                                                   context_.Session.ShuffleOrder))
        StepTo(previous->CurrentItem, previous->ShufflePosition);
}

void PlaylistPlayback::EndOfFile() {
    const auto next =
        FileAfterEnd(PlaceOf(context_.Session, context_.Settings), context_.Session.ShuffleOrder);
    if (!next) {
        // No file follows: the end of the list without repeat all.
        context_.Parts.Modes->StopPlayback();
        return;
    }
    StepTo(next->CurrentItem, next->ShufflePosition);
}

void PlaylistPlayback::PlayEntry(int item) {
    PlayerSession& session = context_.Session;
    const LumoraSettings& settings = context_.Settings;
    if (item < 1 || item > Count(settings)) return;
    if (session.State == PlayerState::Idle) {
        // From Idle the play command takes over. When shuffling, StartFilePlayback reshuffles and
        // finds this item's position in the new order.
        session.CurrentItem = item;
        context_.Parts.Modes->PlayOrResume();
        return;
    }
    const int position = settings.FileShuffle == 1
                             ? FindShufflePosition(session.ShuffleOrder, Count(settings), item)
                             : session.ShufflePosition;
    StepTo(item, position);
}

void PlaylistPlayback::ReplacePlaylist(const QStringList& entries) {
    LumoraSettings& settings = context_.Settings;
    // Clearing every slot first leaves nothing of a longer old list beyond the new count. Entries
    // past kPlaylistCapacity are dropped.
    settings.Playlist.fill(QString());
    settings.PlaylistCount = 0;
    for (const QString& entry : entries) {
        if (settings.PlaylistCount >= kPlaylistCapacity) break;
        settings.Playlist[static_cast<size_t>(++settings.PlaylistCount)] = entry;
    }
}

void PlaylistPlayback::InsertInFront(const QString& name) {
    LumoraSettings& settings = context_.Settings;
    const int count = std::min(Count(settings) + 1, kPlaylistCapacity);
    auto& list = settings.Playlist;
    // Moves entries 1..count-1 back one place: with 3 entries, count becomes 4 and entries 1..3 go
    // to 2..4. On a full list the last entry is overwritten.
    std::move_backward(list.begin() + 1, list.begin() + count, list.begin() + count + 1);
    list[1] = name;
    settings.PlaylistCount = count;
}

}  // namespace lumora
