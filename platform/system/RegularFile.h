// Reading a whole file that a disc or a user names, safely: only a regular file is read, never a
// device, a FIFO, a socket or a folder (opening one never waits for a writer), and a file larger
// than the caller's limit is refused before anything is read.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumora {

// The contents of the regular file at path; nullopt, with the reason in error when given, when it
// is no regular file, is larger than maxBytes or cannot be read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes,
                                          QString* error = nullptr);

}  // namespace lumora
