/*
 * Turns the key=value lines of an exported IFO into chapter start frames. Program lines fill a
 * table of each program's entry cell, and the cells' playback-time lines, read in order, add up
 * into a running frame count; a chapter is recorded at that count when its entry cell comes by.
 * Chapters are matched strictly as 1, 2, 3…, so a chapter whose entry cell never appears holds
 * back every later one. An error ends the reading but keeps the chapters found so far, and lines
 * that are passed over leave notes. The remaining functions format DVD titles and chapters as
 * text.
 */
#include "authoring/editor/IfoChapters.h"

namespace lumora {
namespace {

// A program line is kProgramKey, the program number, "=" and the cell. A cell time line is
// kCellKey (19 characters), three cell digits at offsets 19–21, then kCellTimeKey at offset 22.
constexpr QStringView kProgramKey = u"vts_pgc_pgmap_prog_entry_cell";
constexpr QStringView kCellKey = u"vts_pgc_c_pbit_cell";
constexpr QStringView kCellTimeKey = u"_pbtm";
// The frame byte counts its frames from C0 on.
constexpr int kFrameByteBase = 0xC0;

// Leading and trailing blanks are dropped; an empty, non-decimal or negative text gives nullopt.
std::optional<int> Decimal(QStringView text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value < 0) return std::nullopt;
    return value;
}

struct CellTime {
    long long Frames = 0;
    bool FrameByteLow = false;
};

// HHMMSSFF: the cell's length in frames at the rate.
std::optional<CellTime> CellFrames(QStringView time, int milliRate) {
    // Example: "000130C5" at 23976 gives 90 seconds, and 90 × 23976 / 1000 = 2157 frames (the
    // division truncates); C5 − C0 adds 5, for 2162 in all. Minutes and seconds are not checked
    // against 60.
    if (time.size() < 8) return std::nullopt;
    const std::optional<int> hours = Decimal(time.mid(0, 2));
    const std::optional<int> minutes = Decimal(time.mid(2, 2));
    const std::optional<int> seconds = Decimal(time.mid(4, 2));
    bool ok = false;
    const int frameByte = time.mid(6, 2).toInt(&ok, 16);
    if (!hours || !minutes || !seconds || !ok) return std::nullopt;
    // 64 bits: a long cell times a rate overflows 32.
    const long long whole = (*hours * 3600LL + *minutes * 60LL + *seconds) * milliRate / 1000;
    const int frames = frameByte - kFrameByteBase;
    // A frame byte below C0 gives a negative count, which is taken as 0 and flagged for a note.
    return CellTime{whole + std::max(frames, 0), frames < 0};
}

}  // namespace

std::optional<int> IfoMilliRate(const QString& text) {
    const std::optional<int> rate = Decimal(text);
    // Zero is refused as well, because a rate of 0 would make every cell 0 frames long.
    if (!rate || *rate == 0) return std::nullopt;
    return rate;
}

IfoImport ReadIfoChapters(const QStringList& lines, int milliRate) {
    IfoImport result;
    // Indexes 1..kIfoPrograms hold each program's entry cell, with 0 meaning no program line has
    // been read for it; index 0 is never used.
    std::vector<int> entryCell(kIfoPrograms + 1, 0);
    long long runningFrames = 0;
    int nextChapter = 1;
    // Records the error and its 1-based line, then returns the result so far, its Chapters
    // included.
    const auto stop = [&result](int line, const QString& why) {
        result.Error = why;
        result.ErrorLine = line;
        return result;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const int number = i + 1;
        if (line.startsWith(kProgramKey)) {
            const QStringView rest = line.mid(kProgramKey.size());
            const qsizetype equals = rest.indexOf(u'=');
            const std::optional<int> program = Decimal(rest.left(equals));
            const std::optional<int> cell =
                equals < 0 ? std::nullopt : Decimal(rest.mid(equals + 1));
            if (!program || !cell)
                return stop(number, QStringLiteral("The program line is not P=C."));
            // A program outside 1..100 is noted and skipped. A later line for the same program
            // overwrites the cell stored earlier.
            if (*program < 1 || *program > kIfoPrograms) {
                result.Notes.append(QStringLiteral("Line %1: program %2 is beyond program %3 and "
                                                   "was passed over.")
                                        .arg(number)
                                        .arg(*program)
                                        .arg(kIfoPrograms));
                continue;
            }
            entryCell[static_cast<size_t>(*program)] = *cell;
            continue;
        }
        // Any other line that is not a cell's playback-time line is passed over without a note.
        if (!line.startsWith(kCellKey) || line.mid(22, kCellTimeKey.size()) != kCellTimeKey)
            continue;
        const std::optional<int> cell = Decimal(line.mid(kCellKey.size(), 3));
        const qsizetype equals = line.indexOf(u'=');
        const std::optional<CellTime> time =
            equals < 0 ? std::nullopt : CellFrames(line.mid(equals + 1), milliRate);
        if (!cell || !time)
            return stop(number, QStringLiteral("The cell time line cannot be read."));
        if (time->FrameByteLow)
            result.Notes.append(
                QStringLiteral("Line %1: a frame byte below C0 was counted as 0 frames.")
                    .arg(number));
        // A program without its line has no entry cell (0), and no cell 000 starts it.
        if (nextChapter <= kIfoPrograms && *cell != 0 &&
            *cell == entryCell[static_cast<size_t>(nextChapter)]) {
            // The chapter starts at the total frames of all cells before this one. Example:
            // programs 1 and 2 enter at cells 1 and 3, and cells 1, 2 and 3 last 100, 200 and 50
            // frames; chapter 1 starts at 0 and chapter 2 at 300. A program line that comes after
            // its cell's time line is too late to mark that cell.
            result.Chapters.push_back({nextChapter, runningFrames});
            ++nextChapter;
        }
        // Every cell counts towards the running total, whether it starts a chapter or not.
        runningFrames += time->Frames;
    }
    return result;
}

std::vector<IfoChapter> ChaptersOfTitle(const DvdTitle& title) {
    std::vector<IfoChapter> chapters;
    for (size_t i = 0; i < title.ChapterFrames.size(); ++i)
        chapters.push_back({static_cast<int>(i + 1), title.ChapterFrames[i]});
    return chapters;
}

QString DvdTitleText(const DvdTitle& title) {
    // Seconds are truncated to a whole number. Hours are not padded; minutes and seconds are
    // padded to two digits.
    const int seconds = static_cast<int>(title.Seconds);
    // 'g' with precision 4 shows 25 as "25" and 23.976 as "23.98".
    return QStringLiteral("Title %1: %2:%3:%4, %5 chapters, %6 fps")
        .arg(title.Number)
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(title.ChapterFrames.size())
        .arg(title.FrameRate, 0, 'g', 4);
}

// %1 appears twice, and arg fills both places with the chapter number. CR LF ends every line, and
// InsertAtCaret turns it into a pane's line break.
QString IfoChapterLines(const std::vector<IfoChapter>& chapters) {
    QString text;
    for (const IfoChapter& chapter : chapters)
        text += QStringLiteral("%1=%2 Chapter %1\r\n").arg(chapter.Number).arg(chapter.StartFrame);
    return text;
}

}  // namespace lumora
