// The infrared remote control's receiver without its port: bytes arrive with the time they came
// (milliseconds of any steady clock), are gathered into 3-byte packets, and each packet's key
// code acts on the player through a RemoteTarget, with the repeat rules of a held key:
// - tmrComm (250 ms) runs after every packet; a packet while it runs is a repeat, and when it
//   runs out the key was let go (the slots are emptied and RemoteCursorLock is cleared);
// - tmrCommClear (1 s) starts with a data event when it is not running and empties the slots
//   when it runs out, so a partial packet is dropped;
// - tmrCommDelay (Delay ms, 1 ms for 0) is the wait of a held volume or cursor key between its
//   first action and its repeats.
// A byte other than 131 that would start a packet is dropped at once, so a stray byte on the
// line cannot shift the packets after it. RemoteCursorLock lives here alone: the menu cursor
// acts on every direction the receiver lets through, so a first press is never swallowed.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include "player/controlbar/RemoteKeys.h"

namespace lumora {

// What the remote drives; the player's engine implements it, tests use stand-ins.
class RemoteTarget {
  public:
    virtual ~RemoteTarget() = default;
    virtual RemoteSituation Situation() const = 0;
    // Player command n through its guard, as a key runs it.
    virtual void DispatchCommand(int n) = 0;
    virtual void MenuCursor(RemoteCursor direction) = 0;
    virtual void SetPlayMode(int mode) = 0;
    virtual void StepFrameForward() = 0;
    virtual void RewindButton() = 0;
    virtual void ForwardButton() = 0;
    virtual void CloseListPopup() = 0;
};

// A single-shot timer on the receiver's clock: off, or running until its due time.
class RemoteTimer {
  public:
    void Start(qint64 now, int intervalMs) { due_ = now + intervalMs; }
    void Stop() { due_ = -1; }
    bool Running(qint64 now) const { return due_ >= 0 && now < due_; }
    // True once when the due time has come, switching the timer off.
    bool Fire(qint64 now);

  private:
    qint64 due_ = -1;
};

inline constexpr int kPacketStart = 131;
inline constexpr int kRepeatWindowMs = 250;
inline constexpr int kPartialPacketMs = 1000;

class RemoteReceiver {
  public:
    explicit RemoteReceiver(RemoteTarget& target) : target_(target) {}

    // The wait of a held key before it repeats; 0 (or less) waits 1 ms.
    void SetDelay(int delayMs) { delayMs_ = delayMs > 0 ? delayMs : 1; }
    // Empty slots, the lock clear, every timer off.
    void Reset();
    // The bytes of one data event, arrived at now.
    void OnRemoteData(QByteArrayView bytes, qint64 now);

    bool RemoteCursorLock() const { return remoteCursorLock_; }

  private:
    void FireTimers(qint64 now);
    void EmptySlots() { first_ = second_ = 0; }
    void Act(int code, bool repeat, qint64 now);
    // A held volume or cursor key: the first packet acts and starts the wait, the repeats act
    // once the wait is over.
    bool HeldKeyActs(qint64 now);

    RemoteTarget& target_;
    int delayMs_ = 1;
    int first_ = 0;
    int second_ = 0;
    bool remoteCursorLock_ = false;
    RemoteTimer tmrComm_;
    RemoteTimer tmrCommClear_;
    RemoteTimer tmrCommDelay_;
};

}  // namespace lumora
