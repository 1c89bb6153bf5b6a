#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace lumora {
namespace {

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Writes all of bytes, checking every write: a short write (a disk that fills up, a file size
// limit) is a failure, never taken for success.
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

bool Sync(QFileDevice& file, QString& error) {
    if (::fsync(file.handle()) == 0) return true;
    error = SystemError();
    return false;
}

// The rename itself reaches the disk once the folder is synced too.
void SyncFolder(const QString& path) {
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

bool WriteFrom(QFileDevice& file, const QByteArray& bytes) {
    return file.seek(0) && WriteAll(file, bytes) && file.resize(bytes.size());
}

// For a writable file in a folder that takes no new file. The old contents are written over, not
// cut off first, so a disk that fills up can fail only where the new contents run past the old;
// the old contents then go back where they stood, which needs no new room.
bool RewriteInPlace(const QString& path, const QByteArray& bytes, QString& error) {
    QFile file(path);  // read-write: opening for writing alone would empty the file at once
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    if (WriteFrom(file, bytes) && Sync(file, error)) return true;
    if (error.isEmpty()) error = file.errorString();
    WriteFrom(file, old);
    ::fsync(file.handle());
    return false;
}

}  // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error,
                         WhenFolderIsClosed closed) {
    error.clear();
    // Unbuffered, every write checked and the file synced before it takes the name: QSaveFile
    // itself takes a short write for success and ignores a failed sync.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        const QFileInfo target(path);
        if (!target.isFile() || !target.isWritable()) return false;
        if (closed == WhenFolderIsClosed::RewriteInPlace) return RewriteInPlace(path, bytes, error);
        error = QStringLiteral(
                    "The folder %1 takes no new file, so the file cannot be replaced "
                    "safely (%2).")
                    .arg(QDir::toNativeSeparators(target.absolutePath()), error);
        return false;
    }
    if (!WriteAll(file, bytes) || !Sync(file, error)) {
        if (error.isEmpty()) error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    SyncFolder(path);
    return true;
}

void RemoveLeftoverSaves(const QString& path) {
    const QFileInfo target(path);
    const QRegularExpression leftover(QStringLiteral("^") +
                                      QRegularExpression::escape(target.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({target.fileName() + ".*"}, QDir::Files))
        if (leftover.match(name).hasMatch()) folder.remove(name);
}

}  // namespace lumora
