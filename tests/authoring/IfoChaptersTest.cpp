// Chapter starts from a converted IFO text: cells summed up to each program's entry cell, in
// order; the rate's arithmetic; lines that cannot be read, and what an author is told.
#include <gtest/gtest.h>

#include "authoring/editor/IfoChapters.h"

namespace lumora {
namespace {

// Program numbers are written unpadded and cell numbers padded to three digits, so the reader
// meets both forms.
QString Program(int program, int cell) {
    return QStringLiteral("vts_pgc_pgmap_prog_entry_cell%1=%2").arg(program).arg(cell);
}

QString Cell(int cell, const char* time) {
    return QStringLiteral("vts_pgc_c_pbit_cell%1_pbtm=%2")
        .arg(cell, 3, 10, QLatin1Char('0'))
        .arg(QLatin1String(time));
}

// Renders the chapters as "number@frame" joined by spaces; no chapters give an empty string.
QString Starts(const IfoImport& import) {
    QStringList starts;
    for (const IfoChapter& chapter : import.Chapters)
        starts.append(QStringLiteral("%1@%2").arg(chapter.Number).arg(chapter.StartFrame));
    return starts.join(u' ');
}

TEST(IfoChapters, ChaptersStartWhereTheirEntryCellsBegin) {
    struct Case {
        const char* Name;
        QStringList Lines;
        int Rate;
        const char* Starts;
    };
    // Each start is the sum of the cells before its entry cell, at a rate in thousandths of a
    // frame per second. For example, 90 s at 25000 gives 90 × 25 = 2250.
    const Case cases[] = {
        {"the example: 90 s at 25 frames",
         {Program(1, 1), Program(2, 2), Cell(1, "000130C0"), Cell(2, "00010000")},
         25000,
         "1@0 2@2250"},
        {"frames of the frame byte and other lines",
         {"[vts]", Program(1, 1), "vmgi_mat=1", Program(2, 3), Cell(1, "000001C5"),
          Cell(2, "000002C0"), Cell(3, "00000000")},
         25000,
         "1@0 2@80"},  // 25 + 5, then 50
        {"one minute at the preset rate is 1438 frames",
         {Program(1, 1), Program(2, 2), Cell(1, "000100C0"), Cell(2, "000100C0")},
         kIfoPresetMilliRate,
         "1@0 2@1438"},
        {"no program lines: no chapter", {Cell(1, "000100C0"), Cell(2, "000100C0")}, 25000, ""},
        {"two programs of one cell: only the first, and none after it",
         {Program(1, 1), Program(2, 2), Program(3, 2), Program(4, 3), Cell(1, "000010C0"),
          Cell(2, "000010C0"), Cell(3, "000010C0")},
         25000,
         "1@0 2@250"},
        {"an entry cell before its program line is never reached",
         {Program(1, 1), Cell(1, "000010C0"), Cell(2, "000010C0"), Program(2, 2),
          Cell(3, "000010C0")},
         25000,
         "1@0"},
        {"leading zeros",
         {"vts_pgc_pgmap_prog_entry_cell001=001", Cell(1, "000010C0")},
         25000,
         "1@0"},
        {"a cell 000 starts no program that has no line", {Cell(0, "000010C0")}, 25000, ""},
        {"99 hours do not overflow",
         {Program(1, 1), Program(2, 2), Cell(1, "99000000"), Cell(2, "000010C0")},
         kIfoPresetMilliRate,
         "1@0 2@8545046"},  // 356400 s x 23.976
    };
    // Every case must also read without an error, so lines the reader passes over, such as
    // "[vts]", are not faults.
    for (const Case& c : cases) {
        const IfoImport import = ReadIfoChapters(c.Lines, c.Rate);
        EXPECT_EQ(Starts(import).toStdString(), c.Starts) << c.Name;
        EXPECT_TRUE(import.Error.isEmpty()) << c.Name;
    }
}

TEST(IfoChapters, AnUnreadableLineStopsAndKeepsWhatCameBefore) {
    const QStringList lines = {Program(1, 1),       Program(2, 2), Cell(1, "000010C0"),
                               Cell(2, "00x010C0"), Program(3, 3), Cell(3, "000010C0")};
    const IfoImport import = ReadIfoChapters(lines, 25000);
    EXPECT_EQ(Starts(import), "1@0");
    // ErrorLine counts from 1, as the one-line call below also shows.
    EXPECT_EQ(import.ErrorLine, 4);
    EXPECT_FALSE(import.Error.isEmpty());
    EXPECT_EQ(ReadIfoChapters({"vts_pgc_pgmap_prog_entry_cell1=x"}, 25000).ErrorLine, 1);
}

// Program 101 and the low frame byte of cell 1 each leave a note naming their line, and reading
// goes on; they do not stop the reader the way an unreadable line does.
TEST(IfoChapters, ProgramsBeyondTheTableAndLowFrameBytesAreToldNotCounted) {
    const IfoImport import = ReadIfoChapters(
        {Program(1, 1), Program(101, 2), Program(2, 2), Cell(1, "000001B0"), Cell(2, "000000C0")},
        25000);
    EXPECT_EQ(Starts(import), "1@0 2@25");  // the byte B0 adds nothing rather than -16
    ASSERT_EQ(import.Notes.size(), 2);
    EXPECT_TRUE(import.Notes[0].startsWith("Line 2:"));
    EXPECT_TRUE(import.Notes[1].startsWith("Line 4:"));
}

TEST(IfoChapters, TheRateIsAPositiveWholeNumber) {
    EXPECT_EQ(IfoMilliRate("23976"), 23976);
    EXPECT_EQ(IfoMilliRate(" 25000 "), 25000);
    // The rate must be a positive whole number that fits. Decimals, zero, negatives, words and a
    // value beyond the int range are refused, while surrounding spaces are trimmed.
    for (const char* bad : {"", "23.976", "0", "-25000", "fast", "99999999999"})
        EXPECT_FALSE(IfoMilliRate(QString::fromLatin1(bad))) << bad;
}

TEST(IfoChapters, TheChaptersAsDescriptionLines) {
    // Each chapter becomes a line "n=frame Chapter n" ended by CRLF, and no chapters give no text.
    EXPECT_EQ(IfoChapterLines({{1, 0}, {2, 2250}}), "1=0 Chapter 1\r\n2=2250 Chapter 2\r\n");
    EXPECT_EQ(IfoChapterLines({}), "");
}

TEST(IfoChapters, ADvdTitleAsChaptersAndAsThePickerShowsIt) {
    DvdTitle title;
    title.Number = 3;
    title.Seconds = 6303.4;
    title.FrameRate = 25;
    title.ChapterFrames = {0, 2250, 9000};
    // A title's chapters are numbered from 1 in the order of its ChapterFrames.
    EXPECT_EQ(IfoChapterLines(ChaptersOfTitle(title)),
              "1=0 Chapter 1\r\n2=2250 Chapter 2\r\n3=9000 Chapter 3\r\n");
    // 6303.4 s is shown as 1:45:03 with the fraction dropped: 3600 + 2700 + 3 = 6303.
    EXPECT_EQ(DvdTitleText(title), "Title 3: 1:45:03, 3 chapters, 25 fps");
    // 30000/1001 is 29.97002…, shown with two decimals, while a rate of 25 is shown with none.
    title.FrameRate = 30000.0 / 1001;
    EXPECT_TRUE(DvdTitleText(title).endsWith("29.97 fps")) << DvdTitleText(title).toStdString();
}

}  // namespace
}  // namespace lumora
