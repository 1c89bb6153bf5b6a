#include "player/settings/SettingsReader.h"

#include <algorithm>
#include <optional>

#include "player/settings/SettingsKeys.h"
#include "player/settings/SettingsLists.h"
#include "player/settings/SettingsValues.h"

namespace lumora {
namespace {

// The comment cut off, then blanks and control characters trimmed from both ends.
QString CleanLine(const QString& raw) {
    return TrimBlanks(QStringView(raw).left(raw.indexOf(u';'))).toString();
}

// The name under which a key of the table is found. A dialog colour is chosen by the seventh
// character of any key beginning with DCOLOR; an OSD display key is taken apart at its comma
// ("DISPLAY" element "," mode), so the numbers may be written in any form.
QString TableKeyName(SettingsSection section, const QString& key) {
    const QString upper = key.toUpper();
    if (section == SettingsSection::Subtitles && upper.startsWith(u"DCOLOR")) return upper.left(7);
    if (section == SettingsSection::Osd && upper.startsWith(u"DISPLAY") &&
        upper != u"DISPLAYTIME") {
        const qsizetype comma = upper.indexOf(u',');
        if (comma < 0) return {};
        const std::optional<int> element =
            ParseSettingsInteger(QStringView(upper).mid(7, comma - 7));
        const std::optional<int> mode = ParseSettingsInteger(QStringView(upper).mid(comma + 1));
        if (!element || !mode) return {};
        return QStringLiteral("DISPLAY%1,%2").arg(*element).arg(*mode);
    }
    return upper;
}

class Reader {
  public:
    explicit Reader(LumoraSettings& settings) : settings_(settings) {}

    void Line(const QString& raw) {
        const QString line = CleanLine(raw);
        if (line.isEmpty()) return;
        if (line.startsWith(u'[')) {
            Header(line);
            return;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals < 0 ? QString() : line.left(equals);
        const QString value =
            equals < 0 ? QString() : line.mid(equals + 1, kMaxSettingsValueLength);
        KeyValue(key, value);
    }

  private:
    // An unknown header leaves the section as it is. A [BOOKMARKS=n] header whose n does not fit
    // the movie table selects no record, and the lines under it are passed over.
    void Header(const QString& line) {
        const QString upper = line.toUpper();
        for (const SectionHeader& header : SettingsSectionHeaders()) {
            if (upper == QLatin1String(header.Header)) {
                section_ = header.Section;
                inSection_ = true;
                return;
            }
        }
        if (!upper.startsWith(QLatin1String(kBookmarksHeaderStart))) return;
        section_ = SettingsSection::Bookmarks;
        inSection_ = true;
        record_ = BookmarksHeaderRecord(line);
        settings_.MovieCount = std::max(settings_.MovieCount, record_);
    }

    void KeyValue(const QString& key, const QString& value) {
        if (!inSection_) return;
        switch (section_) {
            case SettingsSection::Keymap:
                ReadKeyMapLine(settings_, key, value);
                return;
            case SettingsSection::Playlist:
                ReadListLine(settings_.Playlist, settings_.PlaylistCount, key, value);
                return;
            case SettingsSection::Recent:
                ReadListLine(settings_.Recent, settings_.RecentCount, key, value);
                return;
            case SettingsSection::Bookmarks:
                if (record_ > 0) ReadMovieRecordLine(settings_.Movies[record_], key, value);
                return;
            default:
                if (const SettingsKey* tableKey =
                        FindSettingsKey(section_, TableKeyName(section_, key)))
                    StoreValue(tableKey->Target, settings_, value);
                return;
        }
    }

    LumoraSettings& settings_;
    bool inSection_ = false;  // lines before the first known header belong nowhere
    SettingsSection section_ = SettingsSection::Main;
    int record_ = 0;
};

}  // namespace

void ReadSettingsLines(LumoraSettings& settings, const QStringList& lines) {
    Reader reader(settings);
    for (const QString& line : lines) reader.Line(line);
}

}  // namespace lumora
