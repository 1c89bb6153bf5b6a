/*
 * Maps each infrared remote key code to an action, some fixed and some chosen by the player's
 * current situation. kRemoteKeys is a constant table of rows built by the Row overloads.
 * ResolveRemoteKey finds the row for a code and turns its kind and the RemoteSituation into a
 * RemoteAction, giving either a command number or a cursor direction as its value.
 */
#include "player/controlbar/RemoteKeys.h"

#include <algorithm>
#include <array>

#include "player/commands/PlayerCommands.h"

namespace lumora {
namespace {

using K = RemoteKeyKind;
using C = RemoteCursor;

// Rows that may dispatch a command carry its number. Their cursor defaults to Up and is read only
// by the IdleCommand and ModeCommand kinds.
constexpr RemoteKeyRow Row(int code, K kind, Command command, C cursor = C::Up) {
    return {code, kind, static_cast<int>(command), cursor};
}
// Rows without a command store 0 as the command number.
constexpr RemoteKeyRow Row(int code, K kind, C cursor) { return {code, kind, 0, cursor}; }
constexpr RemoteKeyRow Row(int code, K kind) { return {code, kind, 0, C::Up}; }

// Codes must be unique: ResolveRemoteKey takes the first row matching a code.
constexpr std::array kRemoteKeys = {
    Row(13, K::Command, Command::Digit7),
    Row(17, K::Command, Command::Digit8),
    Row(21, K::Command, Command::Zoom),
    Row(25, K::Command, Command::Digit0),
    Row(33, K::Command, Command::ChapterListReturn),
    Row(141, K::Command, Command::ExitPlayer),
    Row(143, K::IdleCommand, Command::ToggleFileMode, C::Up),
    Row(145, K::ModeCommand, Command::ToggleRepeat, C::Left),
    Row(146, K::Cursor, C::Select),
    Row(147, K::IdleCommand, Command::ToggleSource, C::Down),
    Row(148, K::Command, Command::MenuOrPlaylist),
    Row(149, K::Command, Command::ChapterList),
    Row(150, K::Command, Command::ToggleOSD),
    Row(151, K::Command, Command::SelectLanguage),
    Row(152, K::Command, Command::BookmarkList),
    Row(153, K::Command, Command::SelectSubtitle),
    Row(154, K::PlayOrPause),
    Row(155, K::Command, Command::Stop),
    Row(156, K::SlowOrStep),
    Row(157, K::Command, Command::EjectCD),
    Row(158, K::RewindButton),
    Row(159, K::ForwardButton),
    Row(160, K::Command, Command::PreviousChapter),
    Row(161, K::Command, Command::NextChapter),
    Row(162, K::Command, Command::VolumeUp),
    Row(163, K::Command, Command::Digit1),
    Row(164, K::Command, Command::Digit2),
    Row(165, K::Command, Command::Digit6),
    Row(166, K::Command, Command::VolumeDown),
    Row(167, K::Command, Command::Digit4),
    Row(168, K::Command, Command::Digit5),
    Row(169, K::Command, Command::Digit9),
    Row(171, K::Command, Command::ToggleMute),
    Row(172, K::Command, Command::Digit3),
    Row(190, K::ModeCommand, Command::ToggleShuffle, C::Right),
};

// Command actions carry the command number as their value, and cursor actions carry the
// RemoteCursor's integer value (Up 1 .. Select 5).
RemoteAction CommandAction(int number) { return {RemoteActionKind::Command, number}; }
RemoteAction CursorAction(RemoteCursor cursor) {
    return {RemoteActionKind::Cursor, static_cast<int>(cursor)};
}

}  // namespace

std::span<const RemoteKeyRow> RemoteKeys() { return kRemoteKeys; }

RemoteAction ResolveRemoteKey(int code, const RemoteSituation& situation) {
    // A linear search over the table; an unknown code yields the default None action.
    const auto row = std::find_if(kRemoteKeys.begin(), kRemoteKeys.end(),
                                  [code](const RemoteKeyRow& r) { return r.Code == code; });
    if (row == kRemoteKeys.end()) return {};
    switch (row->Kind) {
        case K::Command:
            return CommandAction(row->CommandNumber);
        case K::IdleCommand:
            // Code 143, for example, runs ToggleFileMode only when idle with no list popup;
            // otherwise it moves the cursor Up.
            return situation.Idle && !situation.ListPopupVisible ? CommandAction(row->CommandNumber)
                                                                 : CursorAction(row->Cursor);
        case K::ModeCommand:
            // Code 145, for example, moves the cursor Left in LUMO mode and runs ToggleRepeat in
            // FILE mode.
            return situation.LumoMode ? CursorAction(row->Cursor)
                                      : CommandAction(row->CommandNumber);
        case K::Cursor:
            return CursorAction(row->Cursor);
        case K::PlayOrPause:
            // Pause needs all three conditions: something plays, the video is playing, and the
            // rate is normal. A paused, wound or non-playing state therefore asks for Play.
            return CommandAction(static_cast<int>(
                situation.SomethingPlays && situation.VideoPlaying && situation.NormalRate
                    ? Command::Pause
                    : Command::Play));
        case K::SlowOrStep:
            // With nothing playing, the key does nothing.
            if (!situation.SomethingPlays) return {};
            // While the video is not paused, or is winding, the key asks for a play mode: slow
            // motion from normal rate, pause otherwise. A paused video that is not winding
            // advances one frame.
            if (!situation.VideoPaused || situation.Winding)
                return {RemoteActionKind::SetPlayMode,
                        situation.NormalRate ? kRemoteSlowMotion : kRemotePauseMode};
            return {RemoteActionKind::StepFrameForward, 0};
        case K::RewindButton:
            return {RemoteActionKind::RewindButton, 0};
        case K::ForwardButton:
            return {RemoteActionKind::ForwardButton, 0};
    }
    // Reached only for a kind value outside the enum.
    return {};
}

}  // namespace lumora
