#include "platform/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace lumora {
namespace {

std::optional<QByteArray> Refuse(QString* error, const QString& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, QString* error) {
    // Non-blocking, so that a FIFO opens at once instead of waiting for a writer; it is refused
    // below like every other file that is not a regular one.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return Refuse(error, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return Refuse(error, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode)) return Refuse(error, QStringLiteral("Not a regular file"));
    if (info.st_size > maxBytes) return Refuse(error, QStringLiteral("File too large"));
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return Refuse(error, QString::fromLocal8Bit(std::strerror(errno)));
        }
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + got > maxBytes) return Refuse(error, QStringLiteral("File too large"));
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return bytes;
}

}  // namespace lumora
