#include "player/playlists/PlaylistFile.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/system/DiscPaths.h"
#include "platform/system/TextFile.h"

namespace lumora {

std::optional<QStringList> ReadPlaylistFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    const std::optional<QStringList> lines = ReadTextFileLines(path);
    if (!lines) return std::nullopt;
    const QString folder = info.absolutePath() + u'/';
    return PlaylistEntries(*lines, folder, VolumeRootOf(folder));
}

QStringList PlaylistEntries(const QStringList& lines, const QString& folder,
                            const QString& volumeRoot) {
    QStringList entries;
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // Other players write local files as URLs too.
        if (line.startsWith(u"file://", Qt::CaseInsensitive)) {
            const QString local = QUrl(line).toLocalFile();
            if (!local.isEmpty()) entries.append(local);
            continue;
        }
        const QString name = FromWindowsPath(line);
        if (name.isEmpty() || name == u"/") continue;
        if (IsDrivePath(name))
            entries.append(MapDrivePath(name, volumeRoot));
        else if (IsAbsolutePath(name))
            entries.append(name);
        else
            entries.append(folder + name);
    }
    return entries;
}

}  // namespace lumora
