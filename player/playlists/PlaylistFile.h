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

}  // namespace lumora
