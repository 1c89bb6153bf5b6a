// The player's memory of every movie it has seen: the record of the loaded disc, found by the
// description's ID or made for it, and the bookmarks kept in it.
#pragma once

#include <QString>

#include "player/disc/DiscDescription.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

// Makes the record whose ID equals the disc's (exactly; the last such record) the current one and,
// with RememberLangSub on, restores its language and subtitle where the disc still has them. A
// disc seen for the first time gets a new record with its title and ID. The table holds 100
// movies: when it is full, the oldest record (record 1) is dropped and the others move up one
// place, so the newest movie is still remembered.
void RecallMovieRecord(DiscDescription& disc, LumoraSettings& settings);

// Whether a title reads back whole from the settings file, which takes ";" for a comment.
bool FitsBookmarkTitle(const QString& title);

// Sets a bookmark at frame under title stripped of blanks. A bookmark already called so (the last
// one) moves to frame; otherwise a new bookmark is added. A blank title, or one that does not
// fit the settings file, changes nothing, and a
// record that holds 100 bookmarks takes no more (it can still move one). True when the record
// changed.
bool AddBookmarkEntry(MovieRecord& record, int frame, const QString& title);

}  // namespace lumora
