/*
 * Turns a stream of timestamped bytes into remote key actions without real timers. Each data event
 * first catches up on expired timers, then walks the bytes through a three-slot packet reader, and
 * each completed packet goes to Act. Act resolves the code through ResolveRemoteKey and applies
 * the held-key rules before calling the RemoteTarget. Shared state is the two slots, the cursor
 * lock and three RemoteTimer due times, all measured on the caller's clock.
 */
#include "player/controlbar/RemoteReceiver.h"

#include "player/commands/PlayerCommands.h"

namespace lumora {
namespace {

bool IsVolumeCommand(int n) {
    return n == static_cast<int>(Command::VolumeUp) || n == static_cast<int>(Command::VolumeDown);
}

// Commands that act on an open list popup instead of closing it.
bool ReachesListPopup(int n) {
    return n == static_cast<int>(Command::ChapterListReturn) ||
           (n >= static_cast<int>(Command::Digit0) && n <= static_cast<int>(Command::Digit9));
}

}  // namespace

bool RemoteTimer::Fire(qint64 now) {
    // A timer that is off, or not yet due, reports nothing. A due timer reports once and is
    // switched off, so each expiry is handled a single time.
    if (due_ < 0 || now < due_) return false;
    due_ = -1;
    return true;
}

void RemoteReceiver::Reset() {
    EmptySlots();
    remoteCursorLock_ = false;
    tmrComm_.Stop();
    tmrCommClear_.Stop();
    tmrCommDelay_.Stop();
}

// What the timers did since the last data event, as they would have done it on their own.
void RemoteReceiver::FireTimers(qint64 now) {
    // The expiries are applied before the new bytes, so a gap longer than the repeat window turns
    // the next packet into a fresh press.
    if (tmrComm_.Fire(now)) {
        EmptySlots();
        remoteCursorLock_ = false;
    }
    if (tmrCommClear_.Fire(now)) EmptySlots();
    // Only switches the delay timer off; its expiry is otherwise seen through Running.
    tmrCommDelay_.Fire(now);
}

void RemoteReceiver::OnRemoteData(QByteArrayView bytes, qint64 now) {
    FireTimers(now);
    for (const char c : bytes) {
        const int byte = static_cast<unsigned char>(c);
        if (first_ == 0) {
            // Any first byte other than the start code is dropped at once.
            if (byte == kPacketStart) first_ = byte;
        } else if (second_ == 0) {
            second_ = byte;
        } else {
            // The third byte must repeat the second. For example, 131, 162, 162 acts on code 162,
            // and whether it counts as a repeat depends on tmrComm still running from the previous
            // packet. A mismatched third byte still empties the slots and restarts the window.
            if (second_ == byte) Act(second_, tmrComm_.Running(now), now);
            EmptySlots();
            tmrComm_.Start(now, kRepeatWindowMs);
        }
    }
    // Started only when not running, so it counts from the first event of a burst; a partial
    // packet is dropped after 1 s even if bytes keep coming.
    if (!tmrCommClear_.Running(now)) tmrCommClear_.Start(now, kPartialPacketMs);
}

bool RemoteReceiver::HeldKeyActs(qint64 now) {
    // The first packet of a held key acts and starts the wait. The lock stays set until tmrComm
    // expires, and once the wait has passed every repeat acts.
    if (!remoteCursorLock_) {
        remoteCursorLock_ = true;
        tmrCommDelay_.Start(now, delayMs_);
        return true;
    }
    return !tmrCommDelay_.Running(now);
}

void RemoteReceiver::Act(int code, bool repeat, qint64 now) {
    const RemoteSituation situation = target_.Situation();
    const RemoteAction action = ResolveRemoteKey(code, situation);
    switch (action.Kind) {
        case RemoteActionKind::None:
            return;
        case RemoteActionKind::Command:
            // Volume skips the repeat filter and uses the held-key wait instead.
            if (IsVolumeCommand(action.Value)) {
                if (HeldKeyActs(now)) target_.DispatchCommand(action.Value);
                return;
            }
            if (repeat) return;
            // Any other command closes an open list popup first, unless it is ChapterListReturn or
            // a digit.
            if (situation.ListPopupVisible && !ReachesListPopup(action.Value))
                target_.CloseListPopup();
            target_.DispatchCommand(action.Value);
            return;
        case RemoteActionKind::Cursor: {
            const auto direction = static_cast<RemoteCursor>(action.Value);
            // Select acts on the first packet only, while directions repeat like a held volume
            // key.
            if (direction == RemoteCursor::Select ? !repeat : HeldKeyActs(now))
                target_.MenuCursor(direction);
            return;
        }
        // The play mode and frame step act on every packet, repeats included.
        case RemoteActionKind::SetPlayMode:
            target_.SetPlayMode(action.Value);
            return;
        case RemoteActionKind::StepFrameForward:
            target_.StepFrameForward();
            return;
        case RemoteActionKind::RewindButton:
            if (!repeat) target_.RewindButton();
            return;
        case RemoteActionKind::ForwardButton:
            if (!repeat) target_.ForwardButton();
            return;
    }
}

}  // namespace lumora
