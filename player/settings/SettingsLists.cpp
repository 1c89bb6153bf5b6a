/*
 * Reads and writes the numbered parts of the settings file: the key map, the playlist and recent
 * lists, and the movie records with their bookmarks. The caller has already split each line into
 * key and value. Each reader checks the entry number against the list's capacity through
 * EntryNumber and then stores the value into the settings. Each writer appends "n=value" lines to
 * the caller's line list. A movie record's named fields go through kRecordKeys, a small field
 * table like the main key table, and its numbered keys are bookmarks.
 */
#include "player/settings/SettingsLists.h"

#include <algorithm>
#include <array>
#include <optional>

#include "player/settings/SettingsValues.h"

namespace lumora {
namespace {

// Type is used only when writing, to choose the format. Reading goes by the C++ type of the field.
struct RecordKey {
    const char* Name;  // as written
    KeyType Type;
    Field<MovieRecord> Target;
};

// In writing order; the bookmarks follow.
const std::array<RecordKey, 6> kRecordKeys = {{
    {"Movie", KeyType::Text, FieldOf<&MovieRecord::Movie>()},
    {"ID", KeyType::Text, FieldOf<&MovieRecord::ID>()},
    {"NoAudioAsk", KeyType::Bool, FieldOf<&MovieRecord::NoAudioAsk>()},
    {"LastPlayPosition", KeyType::Int, FieldOf<&MovieRecord::LastPlayPosition>()},
    {"LastLang", KeyType::Int, FieldOf<&MovieRecord::LastLang>()},
    {"LastSub", KeyType::Int, FieldOf<&MovieRecord::LastSub>()},
}};

// The entry number a key names when it lies in 1..capacity.
std::optional<int> EntryNumber(const QString& key, int capacity) {
    // ParseSettingsInteger accepts blanks, a sign and "$" hexadecimal, so " 3 " names entry 3 and
    // "$A" names entry 10.
    const std::optional<int> n = ParseSettingsInteger(key);
    if (!n || *n < 1 || *n > capacity) return std::nullopt;
    return n;
}

QString NumberedLine(int n, const QString& value) { return QString::number(n) + u'=' + value; }

}  // namespace

void ReadKeyMapLine(LumoraSettings& settings, const QString& key, const QString& value) {
    // A line whose value is no integer is dropped, and KeyMap[n] keeps what it held. Slot 0 is
    // never touched.
    const std::optional<int> n = EntryNumber(key, kLastCommand);
    const std::optional<int> scanCode = ParseSettingsInteger(value);
    if (n && scanCode) settings.KeyMap[*n] = *scanCode;
}

// Every command from 1 to kLastCommand is written, whatever it holds.
void WriteKeyMap(QStringList& lines, const LumoraSettings& settings) {
    for (int n = 1; n <= kLastCommand; ++n)
        lines.append(NumberedLine(n, QString::number(settings.KeyMap[n])));
}

void ReadListLine(std::span<QString> list, int& count, const QString& key, const QString& value) {
    // Slot 0 is unused, so a span of 11 holds entries 1..10. An empty span gives -1, and every key
    // is then rejected.
    const int capacity = static_cast<int>(list.size()) - 1;
    const std::optional<int> n = EntryNumber(key, capacity);
    if (!n) return;
    list[static_cast<size_t>(*n)] = value;
    // count is the largest number seen, not the number of lines. Reading only "5=x" gives a count
    // of 5, and slots 1..4 keep what they held.
    count = std::max(count, *n);
}

void WriteList(QStringList& lines, std::span<const QString> list, int count) {
    // The clamp keeps a count larger than the span from writing past it; a count of 0 or below
    // writes nothing.
    const int last = std::clamp(count, 0, static_cast<int>(list.size()) - 1);
    for (int n = 1; n <= last; ++n)
        lines.append(NumberedLine(n, FormatText(list[static_cast<size_t>(n)])));
}

int BookmarksHeaderRecord(const QString& header) {
    const qsizetype equals = header.indexOf(u'=');
    if (equals < 0) return 0;
    // The last character, expected to be "]", is dropped. For "[BOOKMARKS=12]" the size is 14 and
    // "=" is at 10, so mid(11, 2) gives "12".
    const QString number = header.mid(equals + 1, header.size() - equals - 2);
    return EntryNumber(number, kMovieCapacity).value_or(0);
}

void ReadMovieRecordLine(MovieRecord& record, const QString& key, const QString& value) {
    // Any integer key is taken as a bookmark, even one out of range, which is then ignored. Such a
    // key never reaches the named fields.
    if (ParseSettingsInteger(key)) {
        const std::optional<int> i = EntryNumber(key, kBookmarkCapacity);
        if (!i) return;
        // For "3=1500 Opening scene", position is 1500 and the title is "Opening scene". With no
        // blank, the title is empty. When the position is no integer, nothing changes.
        const qsizetype blank = value.indexOf(u' ');
        const std::optional<int> position =
            ParseSettingsInteger(blank < 0 ? QStringView(value) : QStringView(value).left(blank));
        if (!position) return;
        record.BookmarkPosition[static_cast<size_t>(*i)] = *position;
        record.BookmarkTitle[static_cast<size_t>(*i)] =
            blank < 0 ? QString() : value.mid(blank + 1);
        record.BookmarkCount = std::max(record.BookmarkCount, *i);
        return;
    }
    // Names are matched in any case, and unknown names are ignored. An Int field keeps its value
    // when given text that is no integer.
    for (const RecordKey& field : kRecordKeys)
        if (QLatin1String(field.Name).compare(key, Qt::CaseInsensitive) == 0)
            StoreValue(field.Target, record, value);
}

void WriteMovieRecord(QStringList& lines, const MovieRecord& record) {
    for (const RecordKey& field : kRecordKeys)
        lines.append(QLatin1String(field.Name) + u'=' +
                     FormatValue(field.Target, field.Type, record));
    const int count = std::clamp(record.BookmarkCount, 0, kBookmarkCapacity);
    // The title goes through FormatText, so a control character in it cannot start a new line.
    for (int i = 1; i <= count; ++i)
        lines.append(
            NumberedLine(i, QString::number(record.BookmarkPosition[static_cast<size_t>(i)]) +
                                u' ' + FormatText(record.BookmarkTitle[static_cast<size_t>(i)])));
}

}  // namespace lumora
