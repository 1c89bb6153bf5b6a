// "discwright --import-chapters" run as an author would: the chapter lines of a converted IFO
// text or of a DVD's own files, at the rate asked for, exactly what the editor's import inserts;
// and the non-zero exits of what it cannot use.
#include <gtest/gtest.h>

#include <QProcess>

#include "authoring/editor/IfoChapters.h"
#include "platform/dvd/DvdTitles.h"
#include "tests/support/TempDisc.h"

namespace lumora::test {
namespace {

// Folder of prepared discs given to the build; the cases below use its pal and ntsc discs, each
// with a VIDEO_TS folder.
const QString kDvds = QStringLiteral(LUMORA_DVD_FIXTURES);

// Status stays -1 unless the tool ended normally, so neither a hang nor a crash can match an
// expected exit code.
struct CommandRun {
    int status = -1;
    QByteArray out, err;
};

// Runs the built tool with --import-chapters put before the given arguments, and collects its exit
// code and both output streams.
CommandRun Discwright(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(DISCWRIGHT_PATH),
                  QStringList{QStringLiteral("--import-chapters")} + arguments);
    CommandRun run;
    // Waits up to 60 s; past that, the run returns with status -1 and both outputs empty.
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Two chapters: 90 s, then 60 s of cells.
QString ConvertedText(const TempDisc& disc) {
    // Writes a converted IFO text into the temporary disc and returns its path; the two prog_entry
    // keys give the two chapters and the two pbtm keys the cells' play times.
    return disc.write(
        QStringLiteral("VTS_01_0.ini"),
        {"[vts]", "vts_pgc_pgmap_prog_entry_cell1=1", "vts_pgc_pgmap_prog_entry_cell2=2",
         "vts_pgc_c_pbit_cell001_pbtm=000130C0", "vts_pgc_c_pbit_cell002_pbtm=00010000"});
}

TEST(ImportChaptersCommand, PrintsTheChapterLines) {
    TempDisc disc;
    const QString text = ConvertedText(disc);
    struct Case {
        QStringList arguments;
        const char* out;
    };
    // A start frame is the start time times the rate, truncated: 90 s at the default 23.976 is
    // 2157.84, printed 2157. --fps is in thousandths, so 25000 gives 90 x 25 = 2250. The pal
    // disc's chapters at 3 s and 6 s print 75 and 150 without --fps, which is 25 per second, and
    // 150 and 300 at 50000. A disc may be named by its folder, its VIDEO_TS folder or one of its
    // IFO files, and lines end in CR LF.
    const Case cases[] = {
        {{text}, "1=0 Chapter 1\r\n2=2157 Chapter 2\r\n"},  // 90 s x 23.976
        {{text, "--fps", "25000"}, "1=0 Chapter 1\r\n2=2250 Chapter 2\r\n"},
        {{kDvds + "/pal"}, "1=0 Chapter 1\r\n2=75 Chapter 2\r\n3=150 Chapter 3\r\n"},
        {{kDvds + "/pal/VIDEO_TS/VTS_01_0.IFO", "--title", "1"},
         "1=0 Chapter 1\r\n2=75 Chapter 2\r\n3=150 Chapter 3\r\n"},
        {{kDvds + "/pal/VIDEO_TS", "--fps", "50000"},
         "1=0 Chapter 1\r\n2=150 Chapter 2\r\n3=300 Chapter 3\r\n"},
        {{kDvds + "/pal/VIDEO_TS/VIDEO_TS.IFO", "--fps", "23976"},
         "1=0 Chapter 1\r\n2=71 Chapter 2\r\n3=143 Chapter 3\r\n"},  // 3 s and 6 s, truncated
    };
    for (const Case& c : cases) {
        const CommandRun run = Discwright(c.arguments);
        // A failure names the arguments and shows what the tool wrote to stderr.
        EXPECT_EQ(run.status, 0) << c.arguments.join(u' ').toStdString() << run.err.toStdString();
        EXPECT_EQ(run.out, QByteArray(c.out)) << c.arguments.join(u' ').toStdString();
    }
}

// A DVD title as the editor's import inserts it: the longest title by default, or the one named.
TEST(ImportChaptersCommand, DvdTitlesAsTheEditorImportsThem) {
    // The expected lines come from the same reading and formatting calls the editor's import uses,
    // so the command and the editor cannot drift apart; with no --title the command must match the
    // first title ReadDvdTitles lists.
    const DvdTitles dvd = ReadDvdTitles(kDvds + "/ntsc");
    ASSERT_EQ(dvd.Titles.size(), 2u);
    EXPECT_EQ(Discwright({kDvds + "/ntsc"}).out,
              IfoChapterLines(ChaptersOfTitle(dvd.Titles[0])).toLatin1());
    const CommandRun second = Discwright({kDvds + "/ntsc/VIDEO_TS", "--title", "2"});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out, IfoChapterLines(ChaptersOfTitle(dvd.Titles[1])).toLatin1());
    // The literal pins the second title to one chapter, so an empty output on both sides cannot
    // pass.
    EXPECT_EQ(second.out, QByteArray("1=0 Chapter 1\r\n"));
}

TEST(ImportChaptersCommand, WhatItCannotUseEndsNonZeroWithAMessage) {
    TempDisc disc;
    const QString text = ConvertedText(disc);
    const QString broken =
        disc.write(QStringLiteral("broken.ini"),
                   {"vts_pgc_pgmap_prog_entry_cell1=1", "vts_pgc_c_pbit_cell001_pbtm=00x130C0"});
    // A [vts] section with no chapter-start key.
    const QString none = disc.write(QStringLiteral("none.ini"), {"[vts]", "vmgi_mat=1"});
    // A disc folder whose VIDEO_TS is empty; any non-empty message passes here, since every byte
    // array contains the empty string.
    QDir().mkpath(disc.path(QStringLiteral("empty/VIDEO_TS")));
    struct Case {
        QStringList arguments;
        int status;
        const char* says;
    };
    // Unusable input ends with 1; a bad command line ends with 64: a rate that is zero, negative
    // or not a number, --fps with no value, an unknown option, or no arguments. --title on a
    // converted text counts as unusable input, not as a bad command line.
    const Case cases[] = {
        {{disc.path(QStringLiteral("missing.ini"))}, 1, "cannot be read"},
        {{broken}, 1, "Line 2 of broken.ini"},
        {{none}, 1, "names no chapter start"},
        {{disc.path(QStringLiteral("empty"))}, 1, ""},
        {{kDvds + "/ntsc", "--title", "3"}, 1, "no title 3"},
        {{text, "--title", "1"}, 1, "--title"},
        {{text, "--fps", "0"}, 64, "positive"},
        {{text, "--fps", "-25000"}, 64, "positive"},
        {{text, "--fps", "fast"}, 64, "positive"},
        {{text, "--fps"}, 64, "needs a value"},
        {{text, "--speed", "2"}, 64, "unknown option"},
        {{}, 64, "usage"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Discwright(c.arguments);
        const std::string name = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.status, c.status) << name;
        // No chapter line may reach stdout on any failure, only the message on stderr.
        EXPECT_TRUE(run.out.isEmpty()) << name;
        EXPECT_FALSE(run.err.isEmpty()) << name;
        EXPECT_TRUE(run.err.contains(c.says)) << name << ": " << run.err.toStdString();
    }
}

}  // namespace
}  // namespace lumora::test
