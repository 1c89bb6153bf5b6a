/*
 * Edits the 1-based bookmark and movie arrays in place and removes a disc's temporary audio
 * folders. Slot 0 is never touched. Slots 1..count are in use, with count clamped to the array's
 * capacity, and deletions shift later slots down one and clear the freed last slot. Folder removal
 * works only on real folders: files are deleted one by one, and each folder is removed afterwards.
 * Links and anything that is not a plain file are left in place and reported as failures.
 */
#include "player/config/MovieRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "player/engine/AudioCopyPaths.h"
#include "player/settings/MovieMemory.h"
#include "player/settings/SettingsValues.h"

namespace lumora {
namespace {

bool IsBookmark(const MovieRecord& record, int bookmark) {
    // A count above capacity is clamped, so only slots that exist are treated as bookmarks.
    return bookmark >= 1 && bookmark <= std::min(record.BookmarkCount, kBookmarkCapacity);
}

// A real folder, not a link to one.
bool IsOwnFolder(const QString& folder) {
    const QFileInfo info(folder);
    // exists and isDir follow a link, so isSymLink must be checked separately to refuse a link to
    // a folder.
    return info.exists() && info.isDir() && !info.isSymLink();
}

bool RemoveFolderFiles(const QString& folder) {
    // Nothing at the path counts as already removed. A dangling link is not "nothing" and falls
    // through to IsOwnFolder, which refuses it.
    if (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink()) return true;
    if (!IsOwnFolder(folder)) return false;
    bool removed = true;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Links and other non-files are not deleted and make the result false.
        if (entry.isSymLink() || !entry.isFile()) {
            removed = false;
            continue;
        }
        // The removal runs before the && so a failure on an earlier file does not stop later files
        // from being removed.
        removed = QFile::remove(entry.filePath()) && removed;
    }
    // rmdir fails while anything remains in the folder, including subfolders, which are never
    // listed here.
    return QDir().rmdir(folder) && removed;
}

}  // namespace

bool RenameBookmark(MovieRecord& record, int bookmark, const QString& title) {
    const QString name = TrimBlanks(title).toString();
    // A title that is empty after trimming, or that FitsBookmarkTitle rejects, leaves the old
    // title unchanged.
    if (!IsBookmark(record, bookmark) || name.isEmpty() || !FitsBookmarkTitle(name)) return false;
    record.BookmarkTitle[static_cast<size_t>(bookmark)] = name;
    return true;
}

bool DeleteBookmark(MovieRecord& record, int bookmark) {
    if (!IsBookmark(record, bookmark)) return false;
    const int count = std::min(record.BookmarkCount, kBookmarkCapacity);
    // With count 3, deleting bookmark 1 moves slots 2 and 3 into 1 and 2, clears slot 3 and leaves
    // count 2.
    for (int i = bookmark; i < count; ++i) {
        record.BookmarkTitle[static_cast<size_t>(i)] =
            record.BookmarkTitle[static_cast<size_t>(i + 1)];
        record.BookmarkPosition[static_cast<size_t>(i)] =
            record.BookmarkPosition[static_cast<size_t>(i + 1)];
    }
    record.BookmarkTitle[static_cast<size_t>(count)].clear();
    record.BookmarkPosition[static_cast<size_t>(count)] = 0;
    record.BookmarkCount = count - 1;
    return true;
}

int MoveBookmark(MovieRecord& record, int bookmark, int step) {
    const int other = bookmark + step;
    // With count 3, moving bookmark 3 by +1 asks for 4, which is not a bookmark, so nothing moves
    // and 3 is returned.
    if (!IsBookmark(record, bookmark) || !IsBookmark(record, other)) return bookmark;
    std::swap(record.BookmarkTitle[static_cast<size_t>(bookmark)],
              record.BookmarkTitle[static_cast<size_t>(other)]);
    std::swap(record.BookmarkPosition[static_cast<size_t>(bookmark)],
              record.BookmarkPosition[static_cast<size_t>(other)]);
    return other;
}

bool DeleteMovieRecord(LumoraSettings& settings, int movie) {
    const int count = std::min(settings.MovieCount, kMovieCapacity);
    if (movie < 1 || movie > count) return false;
    for (int i = movie; i < count; ++i)
        settings.Movies[static_cast<size_t>(i)] = settings.Movies[static_cast<size_t>(i + 1)];
    settings.Movies[static_cast<size_t>(count)] = MovieRecord{};
    settings.MovieCount = count - 1;
    // With current movie 5, deleting record 2 shifts it to 4. Deleting record 5 itself sets it to
    // 0.
    if (settings.CurrentMovie == movie)
        settings.CurrentMovie = 0;
    else if (settings.CurrentMovie > movie)
        --settings.CurrentMovie;
    return true;
}

bool RemoveTempAudio(const QString& audioDir, const QString& id) {
    // An empty or relative folder is refused before any path is built from it.
    if (audioDir.isEmpty() || QDir::isRelativePath(audioDir)) return false;
    const std::optional<QString> disc = DiscCopyFolder(audioDir, id);
    if (!disc) return false;
    const QFileInfo discInfo(*disc);
    // A missing disc folder (and not a dangling link) counts as already removed.
    if (!discInfo.exists() && !discInfo.isSymLink()) return true;
    if (!IsOwnFolder(*disc)) return false;
    bool removed = true;
    for (int cd = 1; cd <= 2; ++cd)
        if (const std::optional<QString> folder = CopyFolder(audioDir, id, cd))
            removed = RemoveFolderFiles(*folder) && removed;
    // The disc folder is removed last and only succeeds once both CD folders are gone.
    return QDir().rmdir(*disc) && removed;
}

}  // namespace lumora
