/*
 * Edits the playlist editor's list in place and reports each result as a PlaylistEdit. Adding and
 * importing read list files through ReadPlaylistFile, then pass every entry through Append. Append
 * enforces the 100-entry cap and drops names with a semicolon, counting each kind for the message.
 * Export writes through WriteFileAtomically.
 */
#include "player/playlists/PlaylistEditing.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/system/AtomicFile.h"
#include "player/playlists/PlaylistFile.h"

namespace lumora {
namespace {

bool Keepable(const QString& entry) { return !entry.contains(u';'); }

// Appends what fits and says what did not.
PlaylistEdit Append(QStringList& list, const QStringList& entries) {
    // Counts of the entries dropped because the list is full and because of a semicolon; an entry
    // that fails both counts only as unkept, since that test comes first.
    int full = 0;
    int unkept = 0;
    PlaylistEdit edit;
    for (const QString& entry : entries) {
        if (!Keepable(entry)) {
            ++unkept;
        } else if (list.size() >= kPlaylistEntries) {
            ++full;
        } else {
            list.append(entry);
            edit.Changed = true;
        }
    }
    QStringList notes;
    if (full > 0)
        notes.append(QStringLiteral("The playlist holds %1 files at most: %2 more were left out.")
                         .arg(kPlaylistEntries)
                         .arg(full));
    if (unkept > 0)
        notes.append(QStringLiteral("%1 file name(s) with \";\" were left out: the settings "
                                    "file cannot keep such a name.")
                         .arg(unkept));
    // Both notes, when present, are joined by a line break; when nothing was dropped the message
    // is empty.
    edit.Message = notes.join(u'\n');
    return edit;
}

PlaylistEdit Unreadable(const QString& path) {
    return {false, QStringLiteral("The playlist file %1 cannot be read. The playlist is as "
                                  "it was.")
                       .arg(QFileInfo(path).fileName())};
}

}  // namespace

bool IsPlaylistFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(u"lst", Qt::CaseInsensitive) == 0 ||
           suffix.compare(u"m3u", Qt::CaseInsensitive) == 0;
}

PlaylistEdit AddPlaylistFiles(QStringList& list, const QStringList& files) {
    QStringList entries;
    for (const QString& file : files) {
        if (!IsPlaylistFileName(file)) {
            entries.append(file);
            continue;
        }
        // Every list file is read before anything is appended, so an unreadable one returns with
        // the list untouched.
        const std::optional<QStringList> listed = ReadPlaylistFile(file);
        if (!listed) return Unreadable(file);
        entries.append(*listed);
    }
    return Append(list, entries);
}

PlaylistEdit ImportPlaylistFile(QStringList& list, const QString& path) {
    const std::optional<QStringList> listed = ReadPlaylistFile(path);
    if (!listed) return Unreadable(path);
    QStringList imported;
    // Entries go into an empty list so the 100-entry cap and the semicolon rule apply to an import
    // too; Changed is true only when the result differs from the old list.
    PlaylistEdit edit = Append(imported, *listed);
    edit.Changed = imported != list;
    list = imported;
    return edit;
}

int MovePlaylistEntry(QStringList& list, int focus, int step) {
    const int target = focus + step;
    // An invalid focus, or a move past either end, returns focus unchanged: focus 0 with step -1
    // stays 0.
    if (focus < 0 || focus >= list.size() || target < 0 || target >= list.size()) return focus;
    list.swapItemsAt(focus, target);
    return target;
}

void RemovePlaylistEntries(QStringList& list, QList<int> rows) {
    // Removing from the highest row down keeps the lower rows' positions valid, and dropping
    // duplicates means no row is deleted twice: rows {1, 3, 1} remove 3, then 1.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows)
        if (row >= 0 && row < list.size()) list.removeAt(row);
}

QString ExportPlaylistFile(const QString& path, const QStringList& entries) {
    QByteArray bytes;
    // Each entry is written as UTF-8 with CR LF after it, the last one included.
    for (const QString& entry : entries) bytes += entry.toUtf8() + "\r\n";
    QString error;
    // An empty return means success; otherwise it is the writer's error text.
    if (!WriteFileAtomically(path, bytes, error)) return error;
    return {};
}

}  // namespace lumora
