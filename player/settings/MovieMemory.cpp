/*
 * Keeps the per-movie table inside the settings record. A disc's ID picks its record, which
 * becomes CurrentMovie, and an unknown ID appends a new record. Bookmarks are set by title within
 * one record. Records and bookmarks sit at indexes 1..count, and both searches run from the
 * highest index down, so a duplicate ID or title resolves to the last one.
 */
#include "player/settings/MovieMemory.h"

#include <algorithm>

#include "player/settings/SettingsValues.h"

namespace lumora {
namespace {

// A remembered number that the disc does not offer (any more) falls back to 0.
int Remembered(int number, int count) { return number >= 0 && number <= count ? number : 0; }

int FindMovieRecord(const LumoraSettings& settings, const QString& id) {
    for (int n = std::min(settings.MovieCount, kMovieCapacity); n >= 1; --n)
        if (settings.Movies[n].ID == id) return n;
    return 0;
}

int AddMovieRecord(LumoraSettings& settings, const DiscDescription& disc) {
    auto first = settings.Movies.begin() + 1;
    // Full table: rotating slots 1..100 left by one moves records 2..100 into 1..99 and old record
    // 1 into slot 100. The count drops to 99, so the next line reuses slot 100 and overwrites that
    // old record.
    if (settings.MovieCount >= kMovieCapacity) {
        std::rotate(first, first + 1, settings.Movies.end());
        settings.MovieCount = kMovieCapacity - 1;
    }
    MovieRecord& record = settings.Movies[++settings.MovieCount];
    record = MovieRecord{};
    record.Movie = disc.Title;
    record.ID = disc.ID;
    return settings.MovieCount;
}

}  // namespace

bool FitsBookmarkTitle(const QString& title) { return !title.contains(u';'); }

void RecallMovieRecord(DiscDescription& disc, LumoraSettings& settings) {
    const int found = FindMovieRecord(settings, disc.ID);
    if (found == 0) {
        settings.CurrentMovie = AddMovieRecord(settings, disc);
        return;
    }
    settings.CurrentMovie = found;
    if (!settings.RememberLangSub) return;
    const MovieRecord& record = settings.Movies[found];
    if (disc.HasLanguages) disc.CurrentLanguage = Remembered(record.LastLang, disc.LanguageCount);
    if (disc.HasSubtitles) disc.CurrentSubtitle = Remembered(record.LastSub, disc.SubtitleCount);
}

bool AddBookmarkEntry(MovieRecord& record, int frame, const QString& title) {
    const QString name = TrimBlanks(title).toString();
    if (name.isEmpty() || !FitsBookmarkTitle(name)) return false;
    // A matching title only moves its frame, so this works even when the record is full; the
    // capacity check comes after.
    for (int i = std::min(record.BookmarkCount, kBookmarkCapacity); i >= 1; --i) {
        if (record.BookmarkTitle[i] == name) {
            record.BookmarkPosition[i] = frame;
            return true;
        }
    }
    if (record.BookmarkCount >= kBookmarkCapacity) return false;
    ++record.BookmarkCount;
    record.BookmarkPosition[record.BookmarkCount] = frame;
    record.BookmarkTitle[record.BookmarkCount] = name;
    return true;
}

}  // namespace lumora
