#include "player/playlists/PlaylistFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "platform/system/DiscPaths.h"
#include "platform/system/TextFile.h"

namespace lumora {
namespace {

// "scheme://...": a scheme of two letters at least, so that "C:\..." stays a drive path.
bool IsUrl(const QString& line) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(line).hasMatch();
}

}  // namespace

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
        // Other players write local files as URLs too; any other URL (http, ...) is no path
        // and stays as it stands, for the player to stream.
        if (IsUrl(line)) {
            const QUrl url(line);
            const QString local = url.isLocalFile() ? url.toLocalFile() : QString();
            if (!url.isLocalFile())
                entries.append(line);
            else if (local.startsWith(u'/') && local != u"/")
                entries.append(local);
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
