/*
 * Reads the editor's panes back into the lists the editor offers for picking files and pages,
 * resolving folders and files as the player does. EntriesOf gives the usable entries of one
 * section's pane, Fills matches an entry to a field by its key's first field, and
 * ParseDescriptionPanes walks Movie, Menu, the pages, Languages and Subtitles in that order.
 * PageListEntry turns each page header into its list text.
 */
#include "authoring/editor/DescriptionParse.h"

#include <vector>

#include "platform/system/DiscPaths.h"
#include "player/disc/DescriptionLine.h"
#include "player/disc/DescriptionText.h"

namespace lumora {
namespace {

// The entries of a pane with a value, each with the key of the table it names.
struct PaneEntry {
    const DescriptionKey* key;
    QString value;  // trimmed
};

std::vector<PaneEntry> EntriesOf(const PaneTexts& panes, DescriptionSection section) {
    std::vector<PaneEntry> entries;
    for (const QString& raw : panes[static_cast<size_t>(PaneIndexOf(section))].split(u'\n')) {
        const DescriptionLine line = ReadDescriptionLine(raw);
        if (line.kind != DescriptionLine::Kind::Entry) continue;
        // Entries whose key the section does not know, or whose value is empty after trimming, are
        // dropped.
        const QString value = line.value.trimmed();
        const DescriptionKey* key = FindDescriptionKey(section, line.key);
        if (key && !value.isEmpty()) entries.push_back({key, value});
    }
    return entries;
}

bool Fills(const PaneEntry& entry, DescriptionField field) { return entry.key->Fields[0] == field; }

}  // namespace

std::optional<QString> PageListEntry(const QString& trimmedLine) {
    if (ReadDescriptionLine(trimmedLine).kind != DescriptionLine::Kind::Page) return std::nullopt;
    const QString header = CleanDescriptionLine(trimmedLine);
    const qsizetype eq = header.indexOf(u'=');
    // Example: "[PAGE=12]" has eq 5 and close 8, giving "12:"; "[PAGE=]" has close right after eq
    // and gives nullopt.
    const qsizetype close = header.indexOf(u']', eq);
    if (eq < 0 || close < 0 || close == eq + 1) return std::nullopt;
    QString entry = header.mid(eq + 1, close - eq - 1) + u':';
    // The comment is looked for in the line as given, since the cleaned header has it cut off.
    const qsizetype semicolon = trimmedLine.indexOf(u';');
    if (semicolon >= 0) entry += u' ' + trimmedLine.mid(semicolon + 1).trimmed();
    return entry;
}

EditorLists ParseDescriptionPanes(const PaneTexts& panes, const QString& descriptionFolder) {
    using D = DiscDescription;
    using enum DescriptionSection;
    EditorLists lists;
    // Folders and files resolve as the player finds them: a file of a section without a folder
    // lies beside the description.
    const QString volumeRoot = VolumeRootOf(descriptionFolder);
    auto folderOf = [&](const PaneEntry& entry) {
        return ResolveDescriptionFolder(entry.value, descriptionFolder, volumeRoot);
    };
    auto fileIn = [&](const QString& folder, const PaneEntry& entry) {
        return ResolveDescriptionFile(entry.value, folder, descriptionFolder, volumeRoot);
    };
    // Entries come in file order, so a movie file resolves against the MOVIE Directory seen before
    // it, or against an empty folder when none came yet.
    for (const PaneEntry& entry : EntriesOf(panes, Movie)) {
        if (Fills(entry, &D::MovieDirectory))
            lists.MovieFolder = folderOf(entry);
        else if (Fills(entry, &D::MovieFile) && entry.key->Cd <= 2)  // CD 1 and CD 2
            lists.Movies.append(fileIn(lists.MovieFolder, entry));
    }
    for (const PaneEntry& entry : EntriesOf(panes, Menu)) {
        if (Fills(entry, &D::MenuDirectory)) {
            lists.MenuFolder = folderOf(entry);
        } else if (Fills(entry, &D::MenuVideo)) {
            lists.MenuVideoPath = fileIn(lists.MenuFolder, entry);
            // The menu video is appended after all movie files, because the Menu pane is read
            // after the Movie pane.
            lists.Movies.append(lists.MenuVideoPath);
        }
    }
    // The Menu pane was read in full first, so every picture resolves against the last MENU
    // Directory, wherever the pages stood in the file.
    for (const PaneEntry& entry : EntriesOf(panes, Page))
        if (Fills(entry, &NavPage::PictureFile))
            lists.Pictures.append(fileIn(lists.MenuFolder, entry));
    for (const QString& line : panes[kPagesPane].split(u'\n'))
        if (const std::optional<QString> entry = PageListEntry(TrimDescriptionLine(line)))
            lists.Pages.append(*entry);
    // When a Directory appears more than once, the last one wins.
    for (const PaneEntry& entry : EntriesOf(panes, Languages))
        if (Fills(entry, &D::LanguageDirectory)) lists.LanguagesFolder = folderOf(entry);
    for (const PaneEntry& entry : EntriesOf(panes, Subtitles))
        if (Fills(entry, &D::SubtitleDirectory)) lists.SubtitlesFolder = folderOf(entry);
    return lists;
}

}  // namespace lumora
