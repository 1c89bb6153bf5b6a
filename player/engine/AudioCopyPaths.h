// Where the hard-disk copies of a disc's secondary audio live: AudioDir / folder of the disc's
// ID / CD number / the audio file's name. The disc's ID and file names are untrusted: every
// path made here lies inside AudioDir.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

// A folder name made from a disc's ID: the same ID always gives the same name, two IDs never
// the same one, and no ID gives a name with a separator, "." or "..". Letters, digits, "-" and
// "_" stay; every other character becomes "%" and its UTF-8 bytes in hex; the empty ID is "%".
// A name that would grow beyond 120 characters keeps its first 80 and adds "~" and the ID's
// SHA-256.
QString SafeFolderName(const QString& id);

// AudioDir with one trailing "/" (nothing for an empty AudioDir: copies are then not kept).
QString AudioDirWithSeparator(const QString& audioDir);

// The folder of the copies of CD cd, and of all CDs (the ID's folder).
std::optional<QString> CopyFolder(const QString& audioDir, const QString& id, int cd);
std::optional<QString> DiscCopyFolder(const QString& audioDir, const QString& id);

// The copy of the audio file at sourcePath (its file name alone, never its folders); nothing
// when the name is empty, "." or "..".
std::optional<QString> CopyPath(const QString& audioDir, const QString& id, int cd,
                                const QString& sourcePath);

// What the delete removes for a disc: the copies of the given language files of CDs 1 and 2
// (the names a copy would have stored), then the folders of CD 1 and 2, then the ID's folder
// (folders are removed only when empty).
struct CopyDeletion {
    QStringList Files;
    QStringList Folders;
};
CopyDeletion CopiesToDelete(const QString& audioDir, const QString& id,
                            const QStringList& cd1Sources, const QStringList& cd2Sources);
// Removes them; failures are ignored.
void DeleteCopies(const CopyDeletion& deletion);

}  // namespace lumora
