/*
 * Turns a chapter import request into the editor's chapter lines without any window.
 * ImportChapters checks the asked rate first, then IsDvdImportPath sends a folder or any *.IFO
 * file to FromDvd and everything else to FromText. Both paths end in IfoChapterLines, and every
 * failure comes back through Failed as an outcome whose only filled field is Error.
 */
#include "authoring/editor/ChapterImport.h"

#include <QFileInfo>
#include <cmath>

#include "authoring/editor/IfoChapters.h"
#include "platform/dvd/DvdTitles.h"
#include "platform/system/TextFile.h"

namespace lumora {
namespace {

ChapterImportOutcome Failed(const QString& error) {
    ChapterImportOutcome outcome;
    outcome.Error = error;
    return outcome;
}

ChapterImportOutcome FromText(const ChapterImportRequest& request) {
    const QString name = QFileInfo(request.Path).fileName();
    // Only a DVD has numbered titles, so a text request that names one is refused before the file
    // is read.
    if (request.Title) return Failed(QStringLiteral("--title picks a title of a DVD's own files."));
    const std::optional<QStringList> lines = ReadTextFileLines(request.Path);
    if (!lines) return Failed(QStringLiteral("%1 cannot be read.").arg(name));
    const IfoImport import =
        ReadIfoChapters(*lines, request.MilliRate.value_or(kIfoPresetMilliRate));
    if (!import.Error.isEmpty())
        return Failed(
            QStringLiteral("Line %1 of %2: %3").arg(import.ErrorLine).arg(name, import.Error));
    if (import.Chapters.empty())
        return Failed(QStringLiteral("%1 names no chapter start.").arg(name));
    ChapterImportOutcome outcome;
    outcome.Lines = IfoChapterLines(import.Chapters);
    outcome.Notes = import.Notes;
    return outcome;
}

ChapterImportOutcome FromDvd(const ChapterImportRequest& request) {
    const DvdTitles dvd = ReadDvdTitles(request.Path);
    if (!dvd.Error.isEmpty()) return Failed(dvd.Error);
    // With no title asked for, the first title in the list is taken; when one is asked for, the
    // loop keeps the last title carrying that number.
    const DvdTitle* title = dvd.Titles.empty() ? nullptr : &dvd.Titles.front();
    if (request.Title) {
        title = nullptr;
        for (const DvdTitle& candidate : dvd.Titles)
            if (candidate.Number == *request.Title) title = &candidate;
        if (!title) return Failed(QStringLiteral("The DVD has no title %1.").arg(*request.Title));
    }
    if (!title) return Failed(QStringLiteral("The DVD has no title."));
    std::vector<IfoChapter> chapters = ChaptersOfTitle(*title);
    // Example: a 25 fps title gives own 25000; asked for 29970, a start at frame 1000 becomes 1000
    // * 29970 / 25000 = 1198, the .8 dropped.
    if (request.MilliRate) {
        // From the title's rate to the one asked for, through the same thousandths: truncated.
        const long long own = std::llround(title->FrameRate * 1000);
        for (IfoChapter& chapter : chapters)
            chapter.StartFrame = chapter.StartFrame * *request.MilliRate / own;
    }
    ChapterImportOutcome outcome;
    outcome.Lines = IfoChapterLines(chapters);
    return outcome;
}

}  // namespace

bool IsDvdImportPath(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() || info.suffix().compare(QStringLiteral("IFO"), Qt::CaseInsensitive) == 0;
}

ChapterImportOutcome ImportChapters(const ChapterImportRequest& request) {
    // Zero or a negative rate is refused here, before either reader runs, so FromDvd never scales
    // by such a rate.
    if (request.MilliRate && *request.MilliRate <= 0)
        return Failed(QStringLiteral("The frame rate must be a positive number of thousandths."));
    return IsDvdImportPath(request.Path) ? FromDvd(request) : FromText(request);
}

}  // namespace lumora
