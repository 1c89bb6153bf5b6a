#include "player/settings/AtomicFile.h"

#include <QSaveFile>

namespace lumora {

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
    if (file.commit()) return true;
    error = file.errorString();
    return false;
}

}  // namespace lumora
