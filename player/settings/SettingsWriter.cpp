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
        default:
            for (const SettingsKey& key : SettingsKeys())
                if (key.Section == section)
                    lines.append(QLatin1String(key.Name) + u'=' +
                                 FormatValue(key.Target, key.Type, settings));
            return;
    }
}

bool IsEmptyList(const LumoraSettings& settings, SettingsSection section) {
    return (section == SettingsSection::Playlist && settings.PlaylistCount <= 0) ||
           (section == SettingsSection::Recent && settings.RecentCount <= 0);
}

}  // namespace

QString SettingsFileText(const LumoraSettings& settings) {
    QStringList lines;
    for (const SectionHeader& header : SettingsSectionHeaders()) {
        if (IsEmptyList(settings, header.Section)) continue;
        lines.append(QLatin1String(header.Header));
        WriteSection(lines, settings, header.Section);
        lines.append(QString());
    }
    const int movies = std::clamp(settings.MovieCount, 0, kMovieCapacity);
    for (int n = 1; n <= movies; ++n) {
        lines.append(QLatin1String(kBookmarksHeaderStart) + u'=' + QString::number(n) + u']');
        WriteMovieRecord(lines, settings.Movies[n]);
        lines.append(QString());
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QByteArray EncodeSettingsText(const QString& text) {
    // Each character becomes one byte, and those the code page lacks become "?": more "?" in the
    // bytes than in the text means something would be lost.
    const QByteArray windows = EncodeWindows1252(text);
    if (windows.count('?') == text.count(u'?')) return windows;
    return text.toUtf8();
}

}  // namespace lumora
