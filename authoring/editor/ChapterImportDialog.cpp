/*
 * Runs the chapter import with questions to the author. A DVD path lists its titles for one to be
 * picked, and any other file asks for a frame rate and is read as converted IFO text. Cancelling
 * either question returns nullopt; every other end returns ChosenChapters, filled in the order
 * chapters, problem, notes.
 */
#include "authoring/editor/ChapterImportDialog.h"

#include <QFileInfo>
#include <QInputDialog>
#include <algorithm>

#include "authoring/editor/ChapterImport.h"
#include "platform/dvd/DvdTitles.h"
#include "platform/system/TextFile.h"

namespace lumora {
namespace {

std::optional<ChosenChapters> FromDvd(QWidget* parent, const QString& file) {
    const DvdTitles dvd = ReadDvdTitles(file);
    // A reader error is reported in preference to an empty title list, so the reader's own message
    // reaches the author.
    if (!dvd.Error.isEmpty() || dvd.Titles.empty())
        return ChosenChapters{
            {}, dvd.Error.isEmpty() ? QStringLiteral("No title found.") : dvd.Error, {}};
    QStringList choices;
    for (const DvdTitle& title : dvd.Titles) choices.append(DvdTitleText(title));
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, QStringLiteral("Import chapters from a DVD"),
                              QStringLiteral("Title:"), choices, 0, false, &ok);
    if (!ok) return std::nullopt;
    // The chosen label is mapped back by its position in choices: when two titles share a label
    // the first of them is taken, and a label not found falls back to index 0.
    const DvdTitle& title =
        dvd.Titles[static_cast<size_t>(std::max<qsizetype>(0, choices.indexOf(chosen)))];
    return ChosenChapters{ChaptersOfTitle(title), QString(), {}};
}

std::optional<ChosenChapters> FromConvertedText(QWidget* parent, const QString& file) {
    bool ok = false;
    const QString rateText =
        QInputDialog::getText(parent, QStringLiteral("Import converted IFO file"),
                              QStringLiteral("Enter FPS Rate for movie in 1/1000th frames:"),
                              QLineEdit::Normal, QString::number(kIfoPresetMilliRate), &ok);
    if (!ok) return std::nullopt;
    const std::optional<int> rate = IfoMilliRate(rateText);
    if (!rate)
        return ChosenChapters{
            {}, QStringLiteral("'%1' is not a valid integer value.").arg(rateText), {}};
    const QString name = QFileInfo(file).fileName();
    const std::optional<QStringList> lines = ReadTextFileLines(file);
    if (!lines) return ChosenChapters{{}, QStringLiteral("%1 cannot be read.").arg(name), {}};
    // Unlike the windowless import, a read error keeps the chapters read before it, and a file
    // with no chapter start yields only a note, not a problem.
    IfoImport import = ReadIfoChapters(*lines, *rate);
    ChosenChapters chosen{std::move(import.Chapters), QString(), import.Notes};
    if (!import.Error.isEmpty())
        chosen.Problem = QStringLiteral("Line %1 of %2: %3 The chapters before it were imported.")
                             .arg(import.ErrorLine)
                             .arg(name, import.Error);
    else if (chosen.Chapters.empty())
        chosen.Notes.prepend(QStringLiteral("%1 names no chapter start.").arg(name));
    return chosen;
}

}  // namespace

std::optional<ChosenChapters> ImportChaptersInteractively(QWidget* parent, const QString& file) {
    return IsDvdImportPath(file) ? FromDvd(parent, file) : FromConvertedText(parent, file);
}

}  // namespace lumora
