// Reading a file that a disc or a user names, safely: only a regular file is opened, never a
// device, a FIFO, a socket or a folder (opening some devices acts on the machine, and opening a
// FIFO waits for a writer), and a file larger than the caller's limit is refused before anything
// is read.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace lumora {

// The contents of the regular file at path; nullopt, with the reason in error when given, when it
// is no regular file, is larger than maxBytes or cannot be read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes,
                                          QString* error = nullptr);
// The same into bytes, reusing their memory where it is large enough; false where the above
// gives nullopt.
bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes,
                     QString* error = nullptr);

// Opens the regular file at path for reading into file, under the same rules, for a caller that
// reads it in pieces. False, with the reason in error when given, when it is refused.
bool OpenRegularFile(QFile& file, const QString& path, qint64 maxBytes, QString* error = nullptr);

}  // namespace lumora
