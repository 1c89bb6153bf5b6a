// The numbered sections of the settings file: the key map, the playlist and the recent list
// ("n=value"), and the movie records ([BOOKMARKS=n]). Numbers outside a list's capacity are
// ignored on reading, and a list is never written past its capacity.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "player/settings/LumoraSettings.h"

namespace lumora {

// "n=scan code" for n = 1..57.
void ReadKeyMapLine(LumoraSettings& settings, const QString& key, const QString& value);
void WriteKeyMap(QStringList& lines, const LumoraSettings& settings);

// "n=text": entry n of list (slots 1..capacity; slot 0 unused); count becomes the largest n.
void ReadListLine(std::span<QString> list, int& count, const QString& key, const QString& value);
void WriteList(QStringList& lines, std::span<const QString> list, int count);

// The movie record number a "[BOOKMARKS=n]" header selects: the number between the first "="
// and the last character; 0 when that is no number in 1..kMovieCapacity.
int BookmarksHeaderRecord(const QString& header);

// A line of a record's section: a field, or "i=position title" for bookmark i (title after the
// first blank); the record's bookmark count becomes the largest i.
void ReadMovieRecordLine(MovieRecord& record, const QString& key, const QString& value);
void WriteMovieRecord(QStringList& lines, const MovieRecord& record);

}  // namespace lumora
