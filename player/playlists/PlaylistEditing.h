// The playlist editor's working copy: adding files and list files, removing, moving, importing
// and exporting, within the playlist's 100 entries. Every step either does what was asked or
// leaves the list as it was and says why.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

inline constexpr int kPlaylistEntries = 100;

struct PlaylistEdit {
    bool Changed = false;
    // What the user is told: empty when everything asked for was done.
    QString Message;
};

// Whether a file is read as a playlist file (.LST or .M3U, any letter case).
bool IsPlaylistFileName(const QString& path);

// Appends files in order: a playlist file adds all its entries, any other file itself. A
// playlist file that cannot be read leaves the list as it was. Entries beyond the 100th and
// names the settings file could not keep (a ";" would begin a comment there) are left out.
PlaylistEdit AddPlaylistFiles(QStringList& list, const QStringList& files);

// Replaces the list by the entries of a playlist file; one that cannot be read leaves it.
PlaylistEdit ImportPlaylistFile(QStringList& list, const QString& path);

// Moves the entry at focus one place up (step -1) or down (+1); the new place of the focus, or
// focus itself when nothing moved (no entry focused, the first up, the last down).
int MovePlaylistEntry(QStringList& list, int focus, int step);

// Deletes the entries at the rows given (in any order; rows outside the list are passed over).
void RemovePlaylistEntries(QStringList& list, QList<int> rows);

// Writes the entries as a playlist file, one a line, ended by CR LF, replacing a file of that name
// whole or not at all; the reason when it could not be written, else empty.
QString ExportPlaylistFile(const QString& path, const QStringList& entries);

}  // namespace lumora
