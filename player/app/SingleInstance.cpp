#include "player/app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "player/app/InstanceChannel.h"

namespace lumora {
namespace {

// Between tries while the player holds the lock but is not listening yet (it is starting).
constexpr int kRetryMs = 20;

}  // namespace

QString InstanceLockPath() { return InstanceChannelName() + QStringLiteral(".lock"); }

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::TryAcquire() {
    if (fd_ >= 0) return true;
    const QByteArray path = QFile::encodeName(InstanceLockPath());
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    error_.clear();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

StartRole BecomePlayerOrHandOver(InstanceLock& lock, const std::optional<QJsonObject>& request,
                                 int patienceMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (lock.TryAcquire()) return StartRole::Player;
        if (!lock.Error().isEmpty()) return StartRole::NoLock;
        if (!request) return StartRole::HandedOver;
        const qint64 left = patienceMs - clock.elapsed();
        if (left <= 0) return StartRole::GaveUp;
        // A busy player answers late; one that ends drops the connection, and the lock is free.
        if (SendInstanceRequest(*request, static_cast<int>(left))) return StartRole::HandedOver;
        QThread::msleep(kRetryMs);
    }
}

}  // namespace lumora
