/*
 * Builds the settings file text. It walks the fixed section headers, writing each section either
 * from SettingsKeys in table order or from the numbered lists. It then adds one [BOOKMARKS=n]
 * section per movie record. Finally the whole text is encoded for the disk.
 */
#include "player/settings/SettingsWriter.h"

#include <QStringList>
#include <algorithm>

#include "platform/system/TextFile.h"
#include "player/settings/SettingsKeys.h"
#include "player/settings/SettingsLists.h"

namespace lumora {
namespace {

void WriteSection(QStringList& lines, const LumoraSettings& settings, SettingsSection section) {
    switch (section) {
        case SettingsSection::Keymap:
            WriteKeyMap(lines, settings);
            return;
        case SettingsSection::Playlist:
            WriteList(lines, settings.Playlist, settings.PlaylistCount);
            return;
        case SettingsSection::Recent:
            WriteList(lines, settings.Recent, settings.RecentCount);
            return;
        // A fixed section with no keys in the table still gets its header, with no lines under it.
        default:
            for (const SettingsKey& key : SettingsKeys())
                if (key.Section == section)
                    lines.append(QLatin1String(key.Name) + u'=' +
                                 FormatValue(key.Target, key.Type, settings));
            return;
    }
}

// Only the two lists can be skipped; the key map is always written.
bool IsEmptyList(const LumoraSettings& settings, SettingsSection section) {
    return (section == SettingsSection::Playlist && settings.PlaylistCount <= 0) ||
           (section == SettingsSection::Recent && settings.RecentCount <= 0);
}

}  // namespace

QString SettingsFileText(const LumoraSettings& settings) {
    QStringList lines;
    for (const SectionHeader& header : SettingsSectionHeaders()) {
        // A list section with a count of 0 or less is left out, header and all.
        if (IsEmptyList(settings, header.Section)) continue;
        lines.append(QLatin1String(header.Header));
        WriteSection(lines, settings, header.Section);
        lines.append(QString());
    }
    // The clamp keeps a bad MovieCount from reading past Movies.
    const int movies = std::clamp(settings.MovieCount, 0, kMovieCapacity);
    for (int n = 1; n <= movies; ++n) {
        // "[BOOKMARKS=3]" is read back as record 3 by BookmarksHeaderRecord.
        lines.append(QLatin1String(kBookmarksHeaderStart) + u'=' + QString::number(n) + u']');
        WriteMovieRecord(lines, settings.Movies[n]);
        lines.append(QString());
    }
    // The extra CR LF ends the last line too.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QByteArray EncodeSettingsText(const QString& text) {
    // Windows text where it reads back as written. A character the code page lacks, or bytes that
    // would pass for UTF-8 (such as "Ã©"), make the file UTF-8, marked so the reader knows.
    const QByteArray windows = EncodeWindows1252(text);
    // The round trip decides the encoding: when the system decoder turns the Windows-1252 bytes
    // back into the same text, those bytes are used.
    if (DecodeSystemText(windows) == text) return windows;
    // EF BB BF is the UTF-8 byte order mark.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace lumora
