#include "platform/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumora {
namespace {

QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The reason a file of this kind and size is not read; empty when it may be.
QString Refusal(const struct stat& info, qint64 maxBytes) {
    if (!S_ISREG(info.st_mode)) return QStringLiteral("Not a regular file");
    if (info.st_size > maxBytes) return QStringLiteral("File too large");
    return QString();
}

// An open descriptor of the regular file at path, or -1 with the reason in error. The file is
// looked at before it is opened, so a device or FIFO is never opened at all; the open descriptor
// is looked at again, in case another file took the name meanwhile. Non-blocking, so that even
// then nothing waits for a writer.
int OpenRegular(const QString& path, qint64 maxBytes, QString& error) {
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::stat(name.constData(), &named) != 0) {
        error = SystemReason();
        return -1;
    }
    error = Refusal(named, maxBytes);
    if (!error.isEmpty()) return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = SystemReason();
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0)
        error = SystemReason();
    else
        error = Refusal(opened, maxBytes);
    if (error.isEmpty()) return fd;
    ::close(fd);
    return -1;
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

bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes, QString* error) {
    QString reason;
    const Descriptor file(OpenRegular(path, maxBytes, reason));
    const auto refuse = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (file.get() < 0) return refuse(reason);
    bytes.resize(0);
    // Room for the whole file at once, rather than growing (and copying) as it is read.
    struct stat opened {};
    if (::fstat(file.get(), &opened) == 0) bytes.reserve(static_cast<qsizetype>(opened.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return refuse(SystemReason());
        }
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + got > maxBytes) return refuse(QStringLiteral("File too large"));
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return true;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, QString* error) {
    QByteArray bytes;
    if (!ReadRegularFile(path, maxBytes, bytes, error)) return std::nullopt;
    return bytes;
}

bool OpenRegularFile(QFile& file, const QString& path, qint64 maxBytes, QString* error) {
    QString reason;
    const int fd = OpenRegular(path, maxBytes, reason);
    if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    if (fd >= 0) {
        reason = file.errorString();
        ::close(fd);
    }
    if (error) *error = reason;
    return false;
}

}  // namespace lumora
