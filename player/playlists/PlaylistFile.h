// Playlist files (.LST and .M3U): one entry a line; "#" lines and empty lines are skipped; a
// relative name (a Windows "\music\a.mp3" too) lies in the list file's folder; a "file://" URL
// names a local file, and any other URL (http, ...) is kept as it stands.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

// The entries of the list file, or nullopt when it cannot be read.
std::optional<QStringList> ReadPlaylistFile(const QString& path);

// The entries that the lines of a list file in folder (absolute, ending with "/") name, each an
// absolute path; a drive path lies on volumeRoot. A line that names no file (only "\" or "/") is
// passed over like an empty one.
QStringList PlaylistEntries(const QStringList& lines, const QString& folder,
                            const QString& volumeRoot);

}  // namespace lumora
