// Replacing a file without ever losing it: the new contents go to a file beside it, every write
// checked and the whole synced to the disk, and only then take the old file's name in one step.
// A crash, a full disk or a file size limit midway leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

// What to do with a writable file in a folder that takes no new file, where the new contents
// cannot be put beside it: fail (the file stays as it was), or rewrite it in place, putting the
// old contents back when that fails (a crash midway can then leave a mix of both).
enum class WhenFolderIsClosed { Fail, RewriteInPlace };

// False, with the reason in error, when the file could not be written whole; the old file is
// then byte for byte what it was. A symbolic link is followed: the file it names is replaced and
// the link stays.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error,
                         WhenFolderIsClosed closed = WhenFolderIsClosed::Fail);

// A save that was killed midway may leave its new contents beside the file, named after it and
// six random characters. Only for a folder of the program's own: in a user's folder such a name
// may be a file of the user's.
void RemoveLeftoverSaves(const QString& path);

}  // namespace lumora
