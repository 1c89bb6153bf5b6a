/*
 * Collects the file browser's start folders: the home folder, the folders inside each mount
 * parent, then the root.
 */
#include "player/playlists/BrowserPlaces.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

QStringList BrowserPlaces(const QString& home, const QStringList& mountParents) {
    QStringList places;
    const auto add = [&places](const QString& folder) {
        // Cleaning first makes /media/u/ and /media/u the same place, so duplicates are dropped; a
        // path that is not an existing folder is skipped.
        const QString clean = QDir::cleanPath(folder);
        if (QFileInfo(clean).isDir() && !places.contains(clean)) places.append(clean);
    };
    add(home);
    for (const QString& parent : mountParents) {
        const QDir dir(parent);
        // Subfolders only, without . and .., sorted by name.
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            add(dir.filePath(name));
    }
    add(QStringLiteral("/"));
    return places;
}

QStringList BrowserPlaces() {
    const QString user = qEnvironmentVariable("USER");
    QStringList parents;
    // Without USER, the per-user mount parents are left out.
    if (!user.isEmpty())
        parents << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    parents << QStringLiteral("/media") << QStringLiteral("/mnt");
    return BrowserPlaces(QDir::homePath(), parents);
}

}  // namespace lumora
