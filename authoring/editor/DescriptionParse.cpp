#include "authoring/editor/DescriptionParse.h"

#include "platform/system/DiscPaths.h"
#include "player/disc/DescriptionLine.h"
#include "player/disc/DescriptionText.h"

namespace lumora {
namespace {

size_t PaneOf(DescriptionSection section) { return static_cast<size_t>(PaneIndexOf(section)); }

// The text after the first "=" of the line, without its comment, trimmed.
QString ValueOf(const QString& line) {
    const QString clean = CleanDescriptionLine(line);
    const qsizetype eq = clean.indexOf(u'=');
    return eq < 0 ? QString() : clean.mid(eq + 1).trimmed();
}

QString ResolveFolder(const QString& value, const QString& descriptionFolder) {
    if (value == u".") return descriptionFolder;
    QString folder = ToSlashes(value);
    if (!folder.endsWith(u'/')) folder += u'/';
    if (IsDrivePath(folder)) return MapDrivePath(folder, VolumeRootOf(descriptionFolder));
    if (IsAbsolutePath(folder)) return folder;
    return descriptionFolder + folder;
}

QStringList TrimmedLines(const QString& pane) {
    QStringList lines;
    for (const QString& line : pane.split(u'\n')) lines.append(TrimDescriptionLine(line));
    return lines;
}

}  // namespace

std::optional<QString> PageListEntry(const QString& trimmedLine) {
    if (ReadDescriptionLine(trimmedLine).kind != DescriptionLine::Kind::Page) return std::nullopt;
    const QString header = CleanDescriptionLine(trimmedLine);
    const qsizetype eq = header.indexOf(u'=');
    const qsizetype close = header.indexOf(u']', eq);
    if (eq < 0 || close < 0 || close == eq + 1) return std::nullopt;
    QString entry = header.mid(eq + 1, close - eq - 1) + u':';
    const qsizetype semicolon = trimmedLine.indexOf(u';');
    if (semicolon >= 0) entry += u' ' + trimmedLine.mid(semicolon + 1).trimmed();
    return entry;
}

EditorLists ParseDescriptionPanes(const PaneTexts& panes, const QString& descriptionFolder) {
    EditorLists lists;
    auto folderOf = [&](const QString& line) {
        return ResolveFolder(ValueOf(line), descriptionFolder);
    };
    // A file of a section without a folder lies beside the description, as the player finds it.
    auto fileIn = [&](const QString& folder, const QString& line) {
        const QString name = ToSlashes(ValueOf(line));
        if (IsAbsolutePath(name)) return name;
        return (folder.isEmpty() ? descriptionFolder : folder) + name;
    };
    for (const QString& line : TrimmedLines(panes[PaneOf(DescriptionSection::Movie)])) {
        if (line.startsWith(u"Directory"))
            lists.MovieFolder = folderOf(line);
        else if (line.startsWith(u"AVIName") || line.startsWith(u"AVI2Name"))
            lists.Movies.append(fileIn(lists.MovieFolder, line));
    }
    for (const QString& line : TrimmedLines(panes[PaneOf(DescriptionSection::Menu)])) {
        if (line.startsWith(u"Directory")) {
            lists.MenuFolder = folderOf(line);
        } else if (line.startsWith(u"AVIName")) {
            lists.MenuVideoPath = fileIn(lists.MenuFolder, line);
            lists.Movies.append(lists.MenuVideoPath);
        }
    }
    for (const QString& line : TrimmedLines(panes[kPagesPane])) {
        if (line.startsWith(u"PictureFile")) {
            lists.Pictures.append(fileIn(lists.MenuFolder, line));
        } else if (const std::optional<QString> entry = PageListEntry(line)) {
            lists.Pages.append(*entry);
        }
    }
    for (const QString& line : TrimmedLines(panes[PaneOf(DescriptionSection::Languages)]))
        if (line.startsWith(u"Directory")) lists.LanguagesFolder = folderOf(line);
    for (const QString& line : TrimmedLines(panes[PaneOf(DescriptionSection::Subtitles)]))
        if (line.startsWith(u"Directory")) lists.SubtitlesFolder = folderOf(line);
    return lists;
}

}  // namespace lumora
