/*
 * Turns path values from descriptions into paths on this system with plain string work, keeping no
 * state between calls. ResolveDescriptionFile picks one of three cases (drive path mapped onto
 * volumeRoot, absolute path kept, relative path joined to a folder), and ResolveDescriptionFolder
 * reuses it and then fixes the trailing slash. FindExistingPath is a separate later step that
 * repairs letter case by listing folders one component at a time.
 */
#include "platform/system/DiscPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace lumora {

QString ToSlashes(QString path) { return path.replace(u'\\', u'/'); }

QString FromWindowsPath(const QString& value) {
    // Every leading backslash is dropped, not just one: "\\MENU\A.JPG" becomes "MENU/A.JPG".
    qsizetype start = 0;
    while (start < value.size() && value[start] == u'\\') ++start;
    return ToSlashes(value.mid(start));
}

bool IsDrivePath(const QString& path) {
    // Only an ASCII letter counts as a drive letter, so a value such as "é:x" stays a relative
    // name.
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

bool NeedsVolumeRoot(const QString& value) { return IsDrivePath(FromWindowsPath(value)); }

bool IsAbsolutePath(const QString& path) { return path.startsWith(u'/') || IsDrivePath(path); }

QString VolumeRootOf(const QString& path) {
    // An empty root, when no volume is found for path, falls back to "/".
    QString root = QStorageInfo(path).rootPath();
    if (root.isEmpty()) root = QStringLiteral("/");
    if (!root.endsWith(u'/')) root += u'/';
    return root;
}

QString MapDrivePath(const QString& path, const QString& volumeRoot) {
    if (!IsDrivePath(path)) return path;
    // "C:\MENU" gives "/MENU", whose leading slashes are stripped, so the result is volumeRoot +
    // "MENU"; a bare "C:" gives volumeRoot itself.
    QString rest = ToSlashes(path.mid(2));
    while (rest.startsWith(u'/')) rest.remove(0, 1);
    QString root = volumeRoot;
    if (!root.endsWith(u'/')) root += u'/';
    return root + rest;
}

QString ResolveDescriptionFolder(const QString& value, const QString& descriptionFolder,
                                 const QString& volumeRoot) {
    // "." returns descriptionFolder exactly as given, skipping the trailing-slash step below.
    if (value == u".") return descriptionFolder;
    QString folder = ResolveDescriptionFile(value, QString(), descriptionFolder, volumeRoot);
    while (folder.endsWith(QStringLiteral("//"))) folder.chop(1);
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

QString ResolveDescriptionFile(const QString& value, const QString& folder,
                               const QString& descriptionFolder, const QString& volumeRoot) {
    const QString path = FromWindowsPath(value);
    // This comes before the absolute check because IsAbsolutePath is also true for drive paths.
    if (IsDrivePath(path)) return MapDrivePath(path, volumeRoot);
    if (IsAbsolutePath(path)) return path;
    return (folder.isEmpty() ? descriptionFolder : folder) + path;
}

QString FindExistingPath(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    const bool absolute = path.startsWith(u'/');
    // Skipping empty parts means repeated slashes collapse in the rebuilt path: "a//b" comes back
    // as "a/b".
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        const QString exact = current + part;
        // "." and ".." are kept as written, because the folder listing below leaves them out.
        if (part == u"." || part == u".." || QFileInfo::exists(exact)) {
            current = exact + u'/';
            continue;
        }
        const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QString found;
        for (const QString& entry : entries) {
            // When several entries differ from the part only in letter case, the first in the
            // listing's order is taken.
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        // A single unmatched component returns the original path, never a partly corrected one.
        if (found.isEmpty()) return path;
        current += found + u'/';
    }
    if (!path.endsWith(u'/')) current.chop(1);
    return current;
}

}  // namespace lumora
