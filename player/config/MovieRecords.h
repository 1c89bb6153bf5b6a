// What the bookmarks page does to the stored movies at once: bookmark titles renamed, moved and
// deleted, the remembered position, language and subtitle cleared, a movie's record deleted
// with its temporary audio copies.
#pragma once

#include <QString>

#include "player/settings/LumoraSettings.h"

namespace lumora {

// The bookmark's title becomes title stripped of blanks; a blank title, or one the settings file
// cannot read back whole, changes nothing (false).
bool RenameBookmark(MovieRecord& record, int bookmark, const QString& title);

// Removes bookmark 1..BookmarkCount; the later ones move up. False for no such bookmark.
bool DeleteBookmark(MovieRecord& record, int bookmark);

// Swaps bookmark with its neighbour step (-1 above, +1 below); the bookmark's new number, or the
// same number at the list's end.
int MoveBookmark(MovieRecord& record, int bookmark, int step);

// Removes movie record 1..MovieCount; the later ones move up and the freed slot is emptied, so
// a record made later starts blank. The current movie's record number follows its record, and
// becomes 0 when that record is the one removed.
bool DeleteMovieRecord(LumoraSettings& settings, int movie);

// Deletes the temporary audio copies of the disc with that ID: the files in the folders of CD 1
// and CD 2 under AudioDir, those folders and the ID's folder. Only plain files inside an
// absolute AudioDir are removed; a symbolic link is never followed (a link itself is left), and
// an empty or relative AudioDir deletes nothing. False when something could not be removed.
bool RemoveTempAudio(const QString& audioDir, const QString& id);

}  // namespace lumora
