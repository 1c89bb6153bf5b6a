/*
 * Loads a description file into the editor's panes, writes panes back, and runs that load and save
 * without a window to format a file. Loading judges the file twice with the player's reader, once
 * as it stands and once as the panes would be saved. OpeningNotes and FormatDescriptionFile turn a
 * change between those verdicts, pictures that saving moves, and stray top lines into messages.
 * Saving encodes through EncodeDescription and writes through WriteFileAtomically.
 */
#include "authoring/editor/DescriptionFile.h"

#include <QFileInfo>

#include "platform/system/AtomicFile.h"
#include "platform/system/RegularFile.h"
#include "platform/system/TextFile.h"

namespace lumora {
namespace {

// At most this many stray top lines are listed in the opening note; any beyond are only counted.
constexpr int kLinesTold = 8;

QString FolderOf(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    // The verdicts need a folder ending with "/"; the check keeps a root folder that already ends
    // with one from gaining a second.
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

}  // namespace

std::optional<LoadedDescription> ReadDescriptionFile(const QString& path, QString& error) {
    const std::optional<QByteArray> read = ReadRegularFile(path, kMaxTextFileBytes, &error);
    if (!read) return std::nullopt;
    const QByteArray& bytes = *read;
    if (bytes.contains('\0')) {
        error = QStringLiteral("This is not a text file.");
        return std::nullopt;
    }
    LoadedDescription loaded;
    loaded.Text = DecodeSystemText(bytes);
    const QStringList lines = SplitTextLines(loaded.Text);
    loaded.PicturesMove = PicturesBeforeMenuFolder(lines);
    loaded.Split = SplitIntoPanes(lines);
    const QString folder = FolderOf(path);
    // AsSaved judges exactly the bytes a save of the unchanged panes would write, so comparing it
    // with AsItStands shows what saving alone does to the player's verdict.
    loaded.AsItStands = JudgeDescription(bytes, folder);
    loaded.AsSaved = JudgeDescription(EncodeDescription(JoinPanes(loaded.Split.Panes)), folder);
    return loaded;
}

QStringList OpeningNotes(const LoadedDescription& loaded) {
    QStringList notes;
    if (const QString top = TellingTopLines(loaded.Split.Top, kLinesTold); !top.isEmpty())
        notes.append(
            QStringLiteral("These lines stand outside the sections the player knows:\n\n") + top +
            QStringLiteral("\n\nThey are kept in the TOP tab and saved right after the "
                           "first line until you delete them."));
    if (loaded.PicturesMove) notes.append(QLatin1String(kPicturesMoveWarning));
    if (const QString change = VerdictChange(loaded.AsItStands, loaded.AsSaved); !change.isEmpty())
        notes.append(change);
    return notes;
}

QByteArray EncodeDescription(const QString& text) {
    const QByteArray single = EncodeWindows1252(text);
    // Any character that does not survive the Windows-1252 round trip sends the whole text to
    // UTF-8.
    if (DecodeSystemText(single) == text) return single;
    return text.toUtf8();
}

bool WriteDescriptionPanes(const QString& path, const PaneTexts& panes, QString& error) {
    return WriteFileAtomically(path, EncodeDescription(JoinPanes(panes)), error);
}

FormatOutcome FormatDescriptionFile(const QString& in, const QString& out) {
    FormatOutcome outcome;
    const std::optional<LoadedDescription> loaded = ReadDescriptionFile(in, outcome.Error);
    if (!loaded) return outcome;
    // Only the first telling top line is reported; top lines that are not telling are moved after
    // the ID line by the save without a refusal.
    for (const TopLine& line : loaded->Split.Top) {
        if (!line.Telling) continue;
        outcome.Error = QStringLiteral(
                            "line %1 stands outside the sections the player knows: "
                            "\"%2\". Formatting would move it; nothing was written.")
                            .arg(line.Number)
                            .arg(line.Text);
        return outcome;
    }
    const QString target = out.isEmpty() ? in : out;
    if (!WriteDescriptionPanes(target, loaded->Split.Panes, outcome.Error)) return outcome;
    outcome.Written = true;
    if (loaded->PicturesMove) outcome.Notes.append(QLatin1String(kPicturesMoveWarning));
    if (const QString change = VerdictChange(loaded->AsItStands, loaded->AsSaved);
        !change.isEmpty())
        outcome.Notes.append(change);
    return outcome;
}

}  // namespace lumora
