#include "player/settings/AtomicFile.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace lumora {
namespace {

// A save that was killed midway leaves its new contents in a file named after the target and six
// random characters; the next good save clears such files away.
void RemoveLeftoverSaves(const QString& path) {
    const QFileInfo target(path);
    const QRegularExpression leftover(QStringLiteral("^") +
                                      QRegularExpression::escape(target.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({target.fileName() + ".*"}, QDir::Files))
        if (leftover.match(name).hasMatch()) folder.remove(name);
}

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

// For a writable file in a folder that takes no new file. The old contents are written over, not
// cut off first, so a disk that fills up can fail only where the new contents run past the old;
// the file is then cut to its new length and synced to the disk.
bool RewriteInPlace(const QString& path, const QByteArray& bytes, QString& error) {
    QFile file(path);  // read-write: opening for writing alone would empty the file at once
    const bool written =
        file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered) &&
        WriteAll(file, bytes) && file.resize(bytes.size());
    if (!written) {
        error = file.errorString();
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error) {
    // Unbuffered, and every write checked: QSaveFile itself takes a short write for success and
    // would put a cut-off file in place of the old.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        const QFileInfo target(path);
        if (target.isFile() && target.isWritable()) return RewriteInPlace(path, bytes, error);
        return false;
    }
    if (!WriteAll(file, bytes)) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (file.commit()) {
        RemoveLeftoverSaves(path);
        return true;
    }
    error = file.errorString();
    return false;
}

}  // namespace lumora
