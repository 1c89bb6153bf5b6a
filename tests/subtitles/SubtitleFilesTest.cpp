// Loading a disc's subtitle files into its tables, the reports of broken or missing files, and
// the conversion of the tables to frames.
#include <gtest/gtest.h>

#include "platform/system/DiscPaths.h"
#include "player/subtitles/SubtitleFiles.h"
#include "tests/subtitles/SubtitleTestSupport.h"

namespace lumora::test {
namespace {

// Two native cues; the second has an empty end and a bar, so it shows on two lines. kSubRip holds
// the same kind of pair in milliseconds.
const QStringList kNative = {"{100}{120}a", "{200}{}b|c"};
const QStringList kSubRip = {"1", "00:01:02,500 --> 00:01:04,250", "a", "",
                             "2", "00:01:05,000 --> 00:01:06,000", "b", ""};

// Wraps one SubtitleDisc. Tests set up its files with Add, List, Write and WriteBytes, then Load
// runs LoadSubtitleFiles on the disc. Table(n) reads the table filled from the n-th listed file,
// and Messages returns the texts reported so far.
class LoadSubtitleFilesTest : public ::testing::Test {
  protected:
    void Load() { LoadSubtitleFiles(*t.disc, t.messages); }
    const SubtitleTable& Table(int n) const { return t.disc->Tables[n]; }
    QStringList Messages() const { return t.messages.texts; }

    SubtitleDisc t;
};

TEST_F(LoadSubtitleFilesTest, ReportIsTwoPopups) {
    // One report makes two texts. The first holds the path, error and line number joined by bars;
    // the second is the fixed continuation notice that later tests call kContinueText.
    ReportSubtitleError(t.messages, "/disc/subs/a.srt", "General error (wrong format?)", 12);
    EXPECT_EQ(Messages(),
              (QStringList{"10 Unable to process Subtitle File!|/disc/subs/a.srt|Error: "
                           "General error (wrong format?)|Line Number: 12",
                           "14 Movie load|will continue,|but subtitles|will not show "
                           "correctly."}));
}

TEST_F(LoadSubtitleFilesTest, FillsEveryListedTableFromSlotTwo) {
    // Slot 1 of each table is an empty lead cue with start 0, which is why Count reads 3 for two
    // cues and file cues begin at slot 2. Lines becomes 2 from "b|c".
    t.Add("one.sub", kNative);
    t.Add("two.sub", {"{5}{6}x"});
    Load();
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{100, 120, "a"}, {200, 0, "b|c"}}));
    EXPECT_EQ(CuesOf(Table(2)), (std::vector<Cue>{{5, 6, "x"}}));
    EXPECT_EQ(Table(1).Cue(1).Start, 0);
    EXPECT_EQ(Table(1).Cue(1).Text, "");
    EXPECT_EQ(t.disc->SubtitleFormat, kFormatNative);
    EXPECT_EQ(t.disc->Lines, 2);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LoadSubtitleFilesTest, MissingFileStopsTheLoading) {
    t.Add("one.sub", kNative);
    t.List("gone.sub");
    t.Add("three.sub", kNative);
    Load();
    EXPECT_EQ(Messages(), (QStringList{ReportText(t.folder() + "gone.sub", "File not found", 0),
                                       kContinueText}));
    EXPECT_EQ(Table(1).Count, 3);
    EXPECT_EQ(Table(3).Count, 0);
}

TEST_F(LoadSubtitleFilesTest, NumberWithoutFileIsAMissingFile) {
    t.Add("one.sub", kNative);
    // Entry 2 has no file name, so the reported path is the bare folder, and entry 3 is never
    // reached.
    t.disc->SubtitleCount = 3;
    t.disc->Subtitles[3].FileName = "three.sub";
    t.Write("three.sub", kNative);
    Load();
    EXPECT_EQ(Messages(),
              (QStringList{ReportText(t.folder(), "File not found", 0), kContinueText}));
    EXPECT_EQ(Table(3).Count, 0);
}

TEST_F(LoadSubtitleFilesTest, BrokenFileKeepsItsFirstCuesAndTheNextFileFollows) {
    t.Add("one.sub", {"{1}{2}a", "", "{3}{4}b"});
    t.Add("two.sub", {"{5}{6}c"});
    Load();
    EXPECT_EQ(Messages(),
              (QStringList{ReportText(t.folder() + "one.sub", "General error (wrong format?)", 2),
                           kContinueText}));
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{1, 2, "a"}}));
    EXPECT_EQ(CuesOf(Table(2)), (std::vector<Cue>{{5, 6, "c"}}));
}

TEST_F(LoadSubtitleFilesTest, LaterFilesUseTheFormatOfTheFirst) {
    // The format is taken from the first file and kept. The second file's "[INFORMATION]" line
    // would be detected as SubViewer 2.0, but here it is read as a SubRip counter line and
    // ignored.
    t.Add("one.srt", kSubRip);
    t.Add("two.srt", {"[INFORMATION]", "00:00:01,000 --> 00:00:02,000", "x"});
    Load();
    EXPECT_EQ(t.disc->SubtitleFormat, kFormatSubRip);
    EXPECT_EQ(CuesOf(Table(2)), (std::vector<Cue>{{1000, 2000, "x"}}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LoadSubtitleFilesTest, UnrecognisedFileYieldsNothingSilentlyAndTheNextMayShowTheFormat) {
    // A first line of "0" and an empty file both fail detection. Each yields only the lead slot
    // and no message. The third file's "1" then fixes the format as SubRip; the earlier files are
    // not read again.
    t.Add("one.srt", {"0", "00:00:01,000 --> 00:00:02,000", "x"});
    t.WriteBytes("empty.srt", {});
    t.List("empty.srt");
    t.Add("three.srt", kSubRip);
    Load();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Table(1).Count, 1);
    EXPECT_EQ(Table(2).Count, 1);
    EXPECT_EQ(CuesOf(Table(3)).size(), 2u);
    EXPECT_EQ(t.disc->SubtitleFormat, kFormatSubRip);
}

TEST_F(LoadSubtitleFilesTest, DeclaredFormatWinsOverTheFirstLine) {
    // A format already set on the disc is used without detection, so the "0" first line no longer
    // matters.
    t.disc->SubtitleFormat = kFormatSubRip;
    t.Add("one.srt", {"0", "00:00:01,000 --> 00:00:02,000", "x"});
    Load();
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{1000, 2000, "x"}}));
}

TEST_F(LoadSubtitleFilesTest, NumberThatNamesNoFormatReadsNothing) {
    // No rule has number 7, so nothing is read and nothing is reported; the table holds only its
    // lead slot.
    t.disc->SubtitleFormat = 7;
    t.Add("one.sub", kNative);
    Load();
    EXPECT_EQ(Table(1).Count, 1);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LoadSubtitleFilesTest, OffsetAndMultiplierApplyPerFile) {
    // The offset and multiplier set on table 1 change its times. Table 2, read from the same
    // lines, keeps the times as written.
    t.Add("one.sub", kNative);
    t.Add("two.sub", kNative);
    t.disc->Tables[1].Offset = 50;
    t.disc->Tables[1].Multiplier = 200000;
    Load();
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{150, 170, "a"}, {350, 0, "b|c"}}));
    EXPECT_EQ(CuesOf(Table(2)), (std::vector<Cue>{{100, 120, "a"}, {200, 0, "b|c"}}));
}

TEST_F(LoadSubtitleFilesTest, BrokenFileGetsNoOffsetOrMultiplier) {
    t.Add("one.sub", {"{100}{120}a", "{200}{210}b", "broken"});
    t.disc->Tables[1].Offset = 50;
    t.disc->Tables[1].Multiplier = 200000;
    Load();
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{100, 120, "a"}, {200, 210, "b"}}));
    EXPECT_EQ(Messages().size(), 2);
}

TEST_F(LoadSubtitleFilesTest, LinesIsRaisedNeverLowered) {
    // Lines takes the largest line count found (3 from "a|b|c") only when that is more than its
    // current value; a reload with Lines at 5 leaves it at 5.
    t.disc->Lines = 1;
    t.Add("one.sub", {"{1}{2}a|b|c"});
    Load();
    EXPECT_EQ(t.disc->Lines, 3);
    t.disc->Lines = 5;
    Load();
    EXPECT_EQ(t.disc->Lines, 5);
}

TEST_F(LoadSubtitleFilesTest, NativeDefaultsReachTheDisc) {
    // The {DEFAULT} line fills the disc's Defaults from its codes and adds no cue.
    t.Add("one.sub", {"{DEFAULT}{}{C:$0000FF}{Y:bu}", "{1}{2}a"});
    Load();
    EXPECT_EQ(t.disc->Defaults.Colour, 255);
    EXPECT_EQ(t.disc->Defaults.Style, unsigned{kStyleBold | kStyleUnderline});
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{1, 2, "a"}}));
}

TEST_F(LoadSubtitleFilesTest, TableHoldsAtMost9999CuesAndIgnoresTheRest) {
    // The file holds kMaxCueSlots + 5 cues and then a bad line. Count stops at kMaxCueSlots with
    // the lead slot included, so the last slot holds cue kMaxCueSlots − 1. The bad line lies past
    // the point where reading stopped and is not reported.
    QStringList lines;
    for (int i = 1; i <= kMaxCueSlots + 5; ++i) lines.append(QStringLiteral("{%1}{}cue %1").arg(i));
    lines.append("broken line after the capacity");
    t.Add("many.sub", lines);
    Load();
    EXPECT_EQ(Table(1).Count, kMaxCueSlots);
    EXPECT_EQ(Table(1).Cue(kMaxCueSlots).Start, kMaxCueSlots - 1);
    EXPECT_EQ(Table(1).Cue(kMaxCueSlots).Text, QStringLiteral("cue %1").arg(kMaxCueSlots - 1));
    EXPECT_EQ(static_cast<int>(Table(1).Slots.size()), kMaxCueSlots + 1);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LoadSubtitleFilesTest, FileNamesFromWindowsAreFound) {
    // A listed name with backslashes and a different case still finds the file written as
    // Subs/movie.srt.
    t.Write("Subs/movie.srt", kSubRip);
    t.List("subs\\MOVIE.SRT");
    Load();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(CuesOf(Table(1)).size(), 2u);
}

TEST_F(LoadSubtitleFilesTest, WithoutDirectoryFilesLieBesideTheDescription) {
    // With no subtitle directory, relative names resolve in DescriptionFolder. onVolume is that
    // folder's path without its volume root, so the listed "C:\" path names the same place on this
    // machine's volume.
    t.disc->SubtitleDirectory.clear();
    t.disc->DescriptionFolder = t.folder();
    t.Add("beside.srt", kSubRip);
    t.Write("Subs/below.srt", kSubRip);
    t.List("SUBS\\below.srt");
    const QString onVolume = t.folder().mid(VolumeRootOf(t.folder()).size());
    t.List("C:\\" + onVolume + "beside.srt");
    Load();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(CuesOf(Table(n)).size(), 2u) << n;
}

TEST_F(LoadSubtitleFilesTest, ByteOrderMarkDoesNotHideTheFormat) {
    // The byte order mark in front does not stop the native format from being detected, and the
    // line ending is not kept in the cue text.
    t.WriteBytes("bom.sub", "\xEF\xBB\xBF{10}{20}\xC3\xA9t\xC3\xA9\r\n");
    t.List("bom.sub");
    Load();
    EXPECT_EQ(t.disc->SubtitleFormat, kFormatNative);
    EXPECT_EQ(CuesOf(Table(1)),
              (std::vector<Cue>{{10, 20, QString::fromUtf8("\xC3\xA9t\xC3\xA9")}}));
}

TEST_F(LoadSubtitleFilesTest, NothingHappensWithoutSubtitles) {
    // With HasSubtitles false nothing is loaded and the format stays unknown.
    t.Add("one.sub", kNative);
    t.disc->HasSubtitles = false;
    Load();
    EXPECT_EQ(Table(1).Count, 0);
    EXPECT_EQ(t.disc->SubtitleFormat, kFormatUnknown);
}

TEST_F(LoadSubtitleFilesTest, LoadingAgainStartsTheTablesAfresh) {
    // A second Load starts the tables afresh rather than appending, so only the rewritten cue
    // remains.
    t.Add("one.sub", kNative);
    Load();
    t.Write("one.sub", {"{7}{8}z"});
    Load();
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{7, 8, "z"}}));
}

// ---- conversion to frames

TEST_F(LoadSubtitleFilesTest, ConversionTurnsMillisecondsIntoFramesOnce) {
    // At 25.0 fps the milliseconds become frames cut to an integer: 62,500 ms gives 1562.5, kept
    // as 1562, and 64,250 ms gives 1606. The format then reads native, so a second call changes
    // nothing.
    t.Add("one.srt", kSubRip);
    t.Add("two.srt", kSubRip);
    Load();
    ConvertSubtitlesToFrames(*t.disc, 25.0);
    EXPECT_EQ(t.disc->SubtitleFormat, kFormatNative);
    const std::vector<Cue> frames = {{1562, 1606, "a"}, {1625, 1650, "b"}};
    EXPECT_EQ(CuesOf(Table(1)), frames);
    EXPECT_EQ(CuesOf(Table(2)), frames);
    ConvertSubtitlesToFrames(*t.disc, 25.0);
    EXPECT_EQ(CuesOf(Table(1)), frames);
}

TEST_F(LoadSubtitleFilesTest, ConversionTurnsSecondsIntoFrames) {
    // TMPlayer times are seconds: 3 × 23.976 = 71.9, kept as 71, and 125 × 23.976 = 2997. An end
    // of 0 stays 0.
    t.Add("one.txt", {"00:00:03:a", "00:02:05:b"});
    Load();
    ConvertSubtitlesToFrames(*t.disc, 23.976);
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{71, 0, "a"}, {2997, 0, "b"}}));
}

TEST_F(LoadSubtitleFilesTest, ConversionLeavesFramesAndDiscsWithoutSubtitles) {
    // Cues already in frames are left alone. A disc without subtitles is not converted: it keeps
    // SubRip and its 62,500 ms start.
    t.Add("one.sub", kNative);
    Load();
    ConvertSubtitlesToFrames(*t.disc, 25.0);
    EXPECT_EQ(CuesOf(Table(1)), (std::vector<Cue>{{100, 120, "a"}, {200, 0, "b|c"}}));

    SubtitleDisc other;
    other.Add("one.srt", kSubRip);
    LoadSubtitleFiles(*other.disc, other.messages);
    other.disc->HasSubtitles = false;
    ConvertSubtitlesToFrames(*other.disc, 25.0);
    EXPECT_EQ(other.disc->SubtitleFormat, kFormatSubRip);
    EXPECT_EQ(other.disc->Tables[1].Cue(2).Start, 62500);
}

}  // namespace
}  // namespace lumora::test
