// Replacing a file without ever losing it: the new contents go to a file beside it, are flushed to
// the disk, and only then take the old file's name in one step. A crash or a full disk midway
// leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

// False, with the system's reason in error, when the file could not be written whole. A writable
// file in a folder that takes no new file is rewritten in place instead (see AtomicFile.cpp).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace lumora
