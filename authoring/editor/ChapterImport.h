// The CHAPTERS import without a window ("discwright --import-chapters"): the lines the editor's
// import would insert, read from a converted IFO text or from a DVD's own files.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

struct ChapterImportRequest {
    QString Path;  // converted IFO text, a VIDEO_TS folder, VIDEO_TS.IFO or VTS_nn_0.IFO
    // Thousandths of a frame per second; none: the preset for a text, a DVD title's own rate.
    std::optional<int> MilliRate;
    std::optional<int> Title;  // a DVD's title by its number; none: the longest
};

struct ChapterImportOutcome {
    QString Lines;  // "n=frame Chapter n", each ended by CR LF
    QString Error;  // why nothing can be imported; empty on success
    QStringList Notes;
};

// True for what the DVD reader takes: a folder, or a file named *.IFO in any letter case.
bool IsDvdImportPath(const QString& path);

ChapterImportOutcome ImportChapters(const ChapterImportRequest& request);

}  // namespace lumora
