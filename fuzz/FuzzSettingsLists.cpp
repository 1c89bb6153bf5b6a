// Any bytes as the lines of the [PLAYLIST], [RECENT] or a [BOOKMARKS=n] section (the first byte
// chooses which): the lists stay within their capacities, a movie record recalled for a disc
// gives only languages and subtitles the disc has, a bookmark added keeps the record in bounds,
// and everything saves stably.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/SettingsSection.h"
#include "player/settings/MovieMemory.h"

namespace {

QString Header(uint8_t choice) {
    switch (choice % 4) {
        case 0:
            return QStringLiteral("[PLAYLIST]");
        case 1:
            return QStringLiteral("[RECENT]");
        default:
            // Record numbers around the table's end too.
            return QStringLiteral("[BOOKMARKS=%1]").arg(static_cast<int>(choice / 4) * 2 - 8);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static lumora::LumoraSettings settings;
    lumora::fuzz::ReadSection(
        settings, Header(data[0]),
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    lumora::fuzz::ExpectStableSave(settings);
    if (settings.PlaylistCount < 0 || settings.PlaylistCount > lumora::kPlaylistCapacity ||
        settings.RecentCount < 0 || settings.RecentCount > lumora::kRecentCapacity ||
        settings.MovieCount < 0 || settings.MovieCount > lumora::kMovieCapacity)
        std::abort();

    static lumora::DiscDescription disc;
    const int movies = settings.MovieCount;
    for (int n = 1; n <= movies; ++n) {
        const lumora::MovieRecord& record = settings.Movies[static_cast<size_t>(n)];
        if (record.BookmarkCount < 0 || record.BookmarkCount > lumora::kBookmarkCapacity)
            std::abort();
        disc.ID = record.ID;
        disc.CurrentLanguage = disc.CurrentSubtitle = 0;
        disc.HasLanguages = disc.HasSubtitles = true;
        disc.LanguageCount = n % (lumora::kMaxLanguages + 1);
        disc.SubtitleCount = (n * 7) % (lumora::kMaxSubtitles + 1);
        settings.RememberLangSub = true;
        lumora::RecallMovieRecord(disc, settings);
        if (settings.CurrentMovie < 1 || settings.CurrentMovie > lumora::kMovieCapacity ||
            disc.CurrentLanguage < 0 || disc.CurrentLanguage > disc.LanguageCount ||
            disc.CurrentSubtitle < 0 || disc.CurrentSubtitle > disc.SubtitleCount)
            std::abort();
        lumora::MovieRecord& current = settings.Movies[static_cast<size_t>(settings.CurrentMovie)];
        lumora::AddBookmarkEntry(current, n, current.BookmarkTitle[1]);
        if (current.BookmarkCount < 0 || current.BookmarkCount > lumora::kBookmarkCapacity)
            std::abort();
    }
    return 0;
}
