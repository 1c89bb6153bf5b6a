// One player per user, decided by the kernel: the player holds an exclusive lock on a file in the
// user's runtime folder for its whole life, and the lock goes with the process however it ends
// (a crash, a kill). A start that takes the lock is the player; any other start hands its command
// line to the player that holds it, waiting while that player is busy, and never becomes a second
// player while the first one lives.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace lumora {

// How long a second start waits for a busy player to take its command line.
inline constexpr int kHandOverPatienceMs = 30000;

QString InstanceLockPath();

class InstanceLock {
  public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process holds the lock now: it is the player.
    bool TryAcquire();

    // The lock file could not be opened at the last try (the system's reason); empty otherwise.
    QString Error() const { return error_; }

  private:
    int fd_ = -1;
    QString error_;
};

enum class StartRole {
    Player,      // this start took the lock
    HandedOver,  // the running player took the request (or there was nothing to hand over)
    GaveUp,      // a player holds the lock but did not take the request within the patience
    NoLock,      // the lock file cannot be opened: nobody can tell whether a player runs
};

// Takes the lock, or hands request (none: nothing to hand over) to the player that holds it. When
// that player ends before it answers, this start tries to take the lock again, so a command line
// is never lost between an ending player and the next.
StartRole BecomePlayerOrHandOver(InstanceLock& lock, const std::optional<QJsonObject>& request,
                                 int patienceMs = kHandOverPatienceMs);

}  // namespace lumora
