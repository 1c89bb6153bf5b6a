#include "player/settings/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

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

}  // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error) {
    // Unbuffered, and every write checked: QSaveFile itself takes a short write (a disk that
    // fills up, a file size limit) for success and would put a cut-off file in place of the old.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            error = file.errorString();
            file.cancelWriting();
            return false;
        }
        done += written;
    }
    if (file.commit()) {
        RemoveLeftoverSaves(path);
        return true;
    }
    error = file.errorString();
    return false;
}

}  // namespace lumora
