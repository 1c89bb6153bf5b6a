/*
 * Splits description text into the editor's nine panes and joins them back, reading each line with
 * the player's own line reader so headers are recognised as the player recognises them. kPanes
 * fixes each pane's index, section and labels. SplitIntoPanes routes lines by the last header
 * seen, and JoinPanes writes the panes back in kPanes order, so sections can change place on save.
 * PicturesBeforeMenuFolder and TellingTopLines report what that reordering changes.
 */
#include "authoring/editor/DescriptionPanes.h"

#include "common/DescriptionNames.h"
#include "player/disc/DescriptionLine.h"
#include "player/disc/DescriptionText.h"

namespace lumora {
namespace {

using enum DescriptionSection;

// Position in this table is the pane index: kTopPane is row 0 and kPagesPane row 8, and both
// PaneIndexOf and JoinPanes rely on it.
constexpr std::array<EditorPane, kPaneCount> kPanes = {{
    {std::nullopt, "redTop", "TOP", "TOP (before every section)"},
    {Main, "redMain", "STANDARD", "MAIN"},
    {Movie, "redMovie", "STANDARD", "MOVIE"},
    {Menu, "redMenu", "STANDARD", "MENU"},
    {Specials, "redSpecials", "EXTENDED", "SPECIALS"},
    {Languages, "redLanguages", "EXTENDED", "LANGUAGES"},
    {Subtitles, "redSubtitles", "EXTENDED", "SUBTITLES"},
    {Chapters, "redChapters", "CHAPTERS", "CHAPTERS"},
    {Page, "redPages", "PAGES+SELECTIONS", "PAGES+SELECTIONS"},
}};

bool IsIdLine(const QString& line) {
    return CleanDescriptionLine(line).compare(QLatin1String(names::kIdLine), Qt::CaseInsensitive) ==
           0;
}

}  // namespace

// Selection, and any section without a row, falls back to the pages pane.
int PaneIndexOf(DescriptionSection section) {
    for (int i = 0; i < kPaneCount; ++i)
        if (kPanes[static_cast<size_t>(i)].Section == section) return i;
    return kPagesPane;
}

std::span<const EditorPane> EditorPanes() { return kPanes; }

SplitDescription SplitIntoPanes(const QStringList& lines) {
    enum class Route { Top, Named, Page, Selection };
    std::array<QStringList, kPaneCount> panes;
    SplitDescription split;
    Route route = Route::Top;
    bool idSeen = false;
    int pane = 0;
    const QString four(4, u' ');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = TrimDescriptionLine(lines[i]);
        const DescriptionLine read = ReadDescriptionLine(line);
        switch (read.kind) {
            case DescriptionLine::Kind::Section:
                // A named section's header is dropped here; JoinPanes writes it again from
                // NameOfSection.
                route = Route::Named;
                pane = PaneIndexOf(read.section);
                continue;
            case DescriptionLine::Kind::Page:
                route = Route::Page;
                panes[kPagesPane].append(line);
                continue;
            case DescriptionLine::Kind::Selection:
                route = Route::Selection;
                panes[kPagesPane].append(four + line);
                continue;
            default:
                break;
        }
        switch (route) {
            case Route::Top:
                if (line.isEmpty()) break;
                // Only the first ID line is dropped; a second one is kept in the top pane like any
                // other line.
                if (!idSeen && IsIdLine(line)) {
                    idSeen = true;
                    break;
                }
                panes[kTopPane].append(line);
                // Number is the 1-based file line. A line before the ID line is always telling;
                // after it, only a line the reader classes as Empty is not.
                split.Top.append(TopLine{static_cast<int>(i + 1), line,
                                         !idSeen || read.kind != DescriptionLine::Kind::Empty});
                break;
            case Route::Named:
                panes[static_cast<size_t>(pane)].append(line);
                break;
            case Route::Page:
                panes[kPagesPane].append(four + line);
                break;
            case Route::Selection:
                panes[kPagesPane].append(four + four + line);
                break;
        }
    }
    // A section that had only its header joins to an empty pane, which JoinPanes skips, so that
    // header is not written back.
    for (int i = 0; i < kPaneCount; ++i)
        split.Panes[static_cast<size_t>(i)] = panes[static_cast<size_t>(i)].join(u'\n');
    return split;
}

QString TellingTopLines(const QList<TopLine>& top, int limit) {
    QStringList told;
    int more = 0;
    for (const TopLine& line : top) {
        if (!line.Telling) continue;
        if (told.size() < limit)
            told.append(QStringLiteral("line %1: %2").arg(line.Number).arg(line.Text));
        else
            ++more;
    }
    // Example: limit 8 with 11 telling lines gives 8 "line n:" entries and then "and 3 more";
    // lines that are not telling are neither listed nor counted.
    if (more > 0) told.append(QStringLiteral("and %1 more").arg(more));
    return told.join(u'\n');
}

bool PicturesBeforeMenuFolder(const QStringList& lines) {
    DescriptionSection section = Main;
    bool picture = false;
    for (const QString& raw : lines) {
        const DescriptionLine line = ReadDescriptionLine(raw);
        switch (line.kind) {
            case DescriptionLine::Kind::Section:
                section = line.section;
                continue;
            case DescriptionLine::Kind::Page:
                section = Page;
                continue;
            case DescriptionLine::Kind::Selection:
                section = Selection;
                continue;
            case DescriptionLine::Kind::Entry:
                break;
            default:
                continue;
        }
        const DescriptionKey* key = FindDescriptionKey(section, line.key);
        if (!key || line.value.isEmpty()) continue;
        if (key->Fields[0] == DescriptionField(&NavPage::PictureFile)) picture = true;
        // The flag stays set once any page picture is seen, so the result is true at the first
        // MENU Directory anywhere after it.
        if (picture && key->Fields[0] == DescriptionField(&DiscDescription::MenuDirectory))
            return true;
    }
    return false;
}

QString JoinPanes(const PaneTexts& panes) {
    const QString end = QStringLiteral("\r\n");
    QString text = QLatin1String(names::kIdLine) + end;
    for (int i = 0; i < kPaneCount; ++i) {
        const QString& pane = panes[static_cast<size_t>(i)];
        if (pane.isEmpty()) continue;
        const std::optional<DescriptionSection> section = kPanes[static_cast<size_t>(i)].Section;
        // The pages pane gets no header of its own, since its lines already carry their page and
        // selection headers.
        if (section && *section != Page)
            text += QLatin1String(NameOfSection(*section).Header) + end;
        for (const QString& line : pane.split(u'\n')) text += line + end;
    }
    return text;
}

}  // namespace lumora
