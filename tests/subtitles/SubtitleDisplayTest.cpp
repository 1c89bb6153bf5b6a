// The subtitle display's logic: the current cue, its end frame, its lines and styles, how they
// are fitted to the picture, and where they go.
#include <gtest/gtest.h>

#include "player/settings/SettingsEnvironment.h"
#include "player/subtitles/SubtitleCues.h"
#include "player/subtitles/SubtitleLayout.h"
#include "player/subtitles/SubtitleStyling.h"
#include "player/subtitles/SubtitleWrap.h"

namespace lumora::test {
namespace {

constexpr int kRed = 0x0000FF;
constexpr int kYellow = 0x00FFFF;

// Appends the cues in the order given, after ResetCues. The tests below read them back by slot
// number, and the first appended cue lands at slot 2 (frame 100 in the next test gives slot 2).
SubtitleTable TableOf(const std::vector<SubtitleCue>& cues) {
    SubtitleTable table;
    table.ResetCues();
    for (const SubtitleCue& cue : cues) table.Append(cue);
    return table;
}

// Runs SetDefaultSettings with an empty environment, so each test starts from the same settings
// and changes only the fields it names.
LumoraSettings Defaults() {
    LumoraSettings settings;
    SetDefaultSettings(settings, SettingsEnvironment{});
    return settings;
}

// --- The current cue --------------------------------------------------------------------------

TEST(SubtitleCues, SyncFindsTheLastCueStartedAndTheLeadCueBeforeTheFirst) {
    // Traced: frames 0 and 99 come before the first start of 100, so the answer is lead slot 1.
    // Frame 100 gives slot 2 (a). Frame 250 gives slot 3, because b started at 200 and c has not
    // started yet. Frames 300 and later stay on slot 4, the last cue.
    const SubtitleTable table = TableOf({{100, 150, "a"}, {200, 0, "b"}, {300, 350, "c"}});
    const struct {
        int frame, slot;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {250, 3}, {300, 4}, {100000, 4}};
    for (const auto& c : cases) EXPECT_EQ(SyncCueIndex(table, c.frame), c.slot) << c.frame;
    // A default-constructed table with no cues still answers with the lead slot 1.
    EXPECT_EQ(SyncCueIndex(SubtitleTable{}, 500), 1);
}

// At frame 500 all three cues have started, yet one call from slot 1 only reaches slot 2. A caller
// that falls behind must call repeatedly to catch up.
TEST(SubtitleCues, AdvanceMovesAtMostOneCueACall) {
    const SubtitleTable table = TableOf({{100, 0, "a"}, {110, 0, "b"}, {120, 0, "c"}});
    EXPECT_EQ(AdvanceCueIndex(table, 1, 50), 1);
    EXPECT_EQ(AdvanceCueIndex(table, 1, 500), 2);
    EXPECT_EQ(AdvanceCueIndex(table, 2, 500), 3);
    EXPECT_EQ(AdvanceCueIndex(table, 4, 500), 4);  // the last cue stays
}

// CueTiming is used as {estimate, bound, rate}. With the estimate on, the end comes from the text
// and rate rather than the cue: 20 characters at 25.0 give 1050 in both cases.
TEST(SubtitleCues, EndFrameByEstimateOwnEndOrUpperBound) {
    const QString twenty(20, u'x');
    CueTiming estimate{true, 0, 25.0};
    EXPECT_EQ(CueEndFrame({1000, 0, twenty}, estimate), 1050);
    EXPECT_EQ(CueEndFrame({1000, 5000, twenty}, estimate), 1050);  // the estimate wins

    CueTiming own{false, 0, 25.0};
    EXPECT_EQ(CueEndFrame({1000, 1200, "a"}, own), 1200);
    EXPECT_EQ(CueEndFrame({1000, 0, "a"}, own), 0);  // stays until the next cue
    // A bound of 4 at rate 25.0 gives an end-less cue 1000 + 4 × 25 = 1100. An earlier end of its
    // own, 1020, is kept as it is.
    CueTiming bounded{false, 4, 25.0};
    EXPECT_EQ(CueEndFrame({1000, 0, "a"}, bounded), 1100);
    EXPECT_EQ(CueEndFrame({1000, 1020, "a"}, bounded), 1020);

    // End frame 0 never runs out. Otherwise the cue runs out only once the frame is strictly past
    // its end: 1050 against 1050 is false, and 1051 is true.
    EXPECT_FALSE(CueRunOut(0, 1000000));
    EXPECT_FALSE(CueRunOut(1050, 1050));
    EXPECT_TRUE(CueRunOut(1050, 1051));
}

// --- Lines and codes ----------------------------------------------------------------------------

TEST(SubtitleStyling, CodesEndAtTheFirstClosingBraceAndUnclosedBracesStayText) {
    // Each case gives the raw line, the text left once the codes are cut out, and the codes found
    // in order. In "a} {y:i}b" the stray closing brace stays as text. A brace never closed keeps
    // the whole line as text with no codes. "{q}" gives an empty value, and "{o:1:2}" splits only
    // at its first colon.
    const struct {
        const char* line;
        const char* text;
        QList<StyleCode> codes;
    } cases[] = {
        {"plain", "plain", {}},
        {"{c:255}red", "red", {{"c", "255"}}},
        {"a} {y:i}b", "a} b", {{"y", "i"}}},
        {"open {c:1 never closed", "open {c:1 never closed", {}},
        {"{y:b}{s:20}x{q}", "x", {{"y", "b"}, {"s", "20"}, {"q", ""}}},
        {"{o:1:2}z", "z", {{"o", "1:2"}}},
    };
    for (const auto& c : cases) {
        const CodedLine coded = CutStyleCodes(QString::fromUtf8(c.line));
        EXPECT_EQ(coded.Text, QString::fromUtf8(c.text)) << c.line;
        EXPECT_EQ(coded.Codes, c.codes) << c.line;
    }
}

TEST(SubtitleStyling, LinesSplitAtBarsOrJoinWithIgnoreCR) {
    // A bar splits the text into lines unless the second argument is true; then the lines are
    // joined with one blank.
    EXPECT_EQ(CueLines("one|two", false), (QStringList{"one", "two"}));
    EXPECT_EQ(CueLines("one|two", true), (QStringList{"one two"}));

    // With IgnoreCR set, StyleCue shows one joined line, and its shadow carries the same text.
    LumoraSettings settings = Defaults();
    settings.IgnoreCR = true;
    const std::optional<StyledCue> cue = StyleCue("one|two", settings, {}, {});
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->LineCount, 1);
    EXPECT_EQ(cue->Text[0].Text, "one two");
    EXPECT_EQ(cue->Shadow[0].Text, "one two");
}

TEST(SubtitleStyling, MoreThanFiveLinesShowTheFirstFive) {
    // Lines six and seven are dropped: LineCount stops at 5 and the last shown text is "5".
    const std::optional<StyledCue> cue = StyleCue("1|2|3|4|5|6|7", Defaults(), {}, {});
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->LineCount, 5);
    EXPECT_EQ(cue->Text[4].Text, "5");
}

TEST(SubtitleStyling, DialogColoursFollowTheMarkedLines) {
    // The fourth argument of StyleCue is the dialog mark. Traced from the cases: the first line
    // takes DColor[1] (11) whether or not it is marked. Each later line that starts with the mark
    // moves on to the next entry, and an unmarked line keeps the colour of the line before it, so
    // "-a|b|-c" gives 11, 11, 22. DColor[0] is never reached here.
    LumoraSettings settings = Defaults();
    settings.DColor = {0, 11, 22, 33, 44, 55};
    const struct {
        const char* text;
        std::vector<int> colours;
    } cases[] = {
        {"-one|-two|-three", {11, 22, 33}},
        {"unmarked|-marked", {11, 22}},
        {"-a|b|-c", {11, 11, 22}},
    };
    for (const auto& c : cases) {
        const std::optional<StyledCue> cue = StyleCue(c.text, settings, {}, "-");
        ASSERT_TRUE(cue);
        for (size_t j = 0; j < c.colours.size(); ++j)
            EXPECT_EQ(cue->Text[j].Colour, c.colours[j]) << c.text << " line " << j + 1;
    }
    // With dialog colours off, marked lines fall back to settings.Color.
    settings.UseDialogColor = false;
    EXPECT_EQ(StyleCue("-one|-two", settings, {}, "-")->Text[1].Colour, settings.Color);
}

TEST(SubtitleStyling, ColourCodeRedsOneLineAndShadowsStayBlack) {
    const LumoraSettings settings = Defaults();
    // A lower-case colour code changes only the line it opens; the lines before and after keep
    // settings.Color. The shadow of every line keeps colour 0, code or not.
    const std::optional<StyledCue> cue =
        StyleCue("first|{c:$0000FF}second|third", settings, {}, {});
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->Text[0].Colour, settings.Color);
    EXPECT_EQ(cue->Text[1].Colour, kRed);
    EXPECT_EQ(cue->Text[1].Text, "second");
    EXPECT_EQ(cue->Text[2].Colour, settings.Color);
    for (const SubtitleLabel& shadow : cue->Shadow) EXPECT_EQ(shadow.Colour, 0);
}

// Without IgnoreStyle, the file's defaults supply font name, size, style, colour and position,
// while the charset still comes from the settings.
TEST(SubtitleStyling, FileDefaultsUnlessIgnoreStyleThenCodes) {
    LumoraSettings settings = Defaults();
    SubtitleDefaults file;
    file.FontName = "Serif";
    file.Size = 30;
    file.Colour = kYellow;
    file.Position = 0;
    file.Style = kStyleItalic;

    const std::optional<StyledCue> styled = StyleCue("a|b", settings, file, {});
    ASSERT_TRUE(styled);
    EXPECT_EQ(styled->Text[0].Font, (SubtitleFont{"Serif", 30, kStyleItalic, settings.Charset}));
    EXPECT_EQ(styled->Text[0].Colour, kYellow);
    EXPECT_EQ(styled->Position, 0);

    // With IgnoreStyle, the first line takes the font, size, colour and position from the
    // settings, and the test expects kStyleBold as its style. The codes {s:40}{y:bu} on line two
    // still set that line's size and style, and the size reaches its shadow too.
    settings.IgnoreStyle = true;
    const std::optional<StyledCue> plain = StyleCue("a|{s:40}{y:bu}b", settings, file, {});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Text[0].Font,
              (SubtitleFont{settings.Font, settings.Size, kStyleBold, settings.Charset}));
    EXPECT_EQ(plain->Text[0].Colour, settings.Color);
    EXPECT_EQ(plain->Position, settings.Position);
    // The style codes inside a line still apply.
    EXPECT_EQ(plain->Text[1].Font.Size, 40);
    EXPECT_EQ(plain->Text[1].Font.Style, kStyleBold | kStyleUnderline);
    EXPECT_EQ(plain->Shadow[1].Font.Size, 40);
}

TEST(SubtitleStyling, CodesForAllLabelsReachEveryLine) {
    // Upper-case codes on the second line reach every line, including the line before them, in
    // both text and shadow. {P:0} sets the cue's own Position.
    const std::optional<StyledCue> cue =
        StyleCue("one|{S:33}{F:Mono}{C:255}{Y:i}{P:0}two", Defaults(), {}, {});
    ASSERT_TRUE(cue);
    for (int j : {0, 1}) {
        EXPECT_EQ(cue->Text[j].Font.Size, 33) << j;
        EXPECT_EQ(cue->Shadow[j].Font.Size, 33) << j;
        EXPECT_EQ(cue->Text[j].Font.Name, "Mono") << j;
        EXPECT_EQ(cue->Text[j].Font.Style, kStyleItalic) << j;
        EXPECT_EQ(cue->Text[j].Colour, 255) << j;
    }
    EXPECT_EQ(cue->Position, 0);
}

TEST(SubtitleStyling, ABadNumberInACodeStylesNothing) {
    // A code whose value does not parse makes StyleCue return no cue at all. This covers a word
    // where a number is due, an empty P, an o with one number, and an o whose first part is not a
    // number. A code name the styler does not know is passed over, so the cue still comes back.
    for (const char* text : {"{c:red}x", "{s:big}x", "{P:}x", "{o:1}x", "{o:a,2}x"})
        EXPECT_FALSE(StyleCue(text, Defaults(), {}, {})) << text;
    EXPECT_TRUE(StyleCue("{unknown:zz}x", Defaults(), {}, {}));
}

// --- Layout -------------------------------------------------------------------------------------

// --- Lines fitted to the picture ---------------------------------------------------------------

QStringList ShownTexts(const StyledCue& cue) {
    // Gathers the first LineCount texts and checks that each shadow holds the same text. Every
    // wrap test therefore also checks that shadows were split in step with their lines.
    QStringList texts;
    for (int j = 0; j < cue.LineCount; ++j) {
        texts.append(cue.Text[static_cast<size_t>(j)].Text);
        EXPECT_EQ(cue.Shadow[static_cast<size_t>(j)].Text, texts.last());
    }
    return texts;
}

TEST(SubtitleWrap, WideLinesBreakAtBlanksIntoAtMostFiveLines) {
    // Ten pixels a character.
    const MeasureWidth measure = [](const SubtitleFont&, const QString& text) {
        return static_cast<int>(text.size()) * 10;
    };
    // Each case gives the text, the width and the lines expected, measured at 10 px a character.
    // Traced: "one two" is 70 and fits in 90, but adding "three" makes 130, so the line breaks.
    // "three four" is 100, so "three" stands alone. A width equal to the measure still fits (130
    // for 13 characters). A word wider than the line is cut into 40-px pieces. At width 10 the
    // line cap of five drops "1 2", and a width of 0 leaves the line unchanged.
    const struct {
        const char* text;
        int width;
        QStringList lines;
    } cases[] = {
        {"fits as it is", 130, {"fits as it is"}},
        {"one two three four", 90, {"one two", "three", "four"}},
        {"{c:$0000FF}red words here|next", 90, {"red words", "here", "next"}},
        {"abcdefghij and", 40, {"abcd", "efgh", "ij", "and"}},
        {"a b c d e f g h|1 2", 10, {"a", "b", "c", "d", "e"}},
        {"no room at all", 0, {"no room at all"}},
    };
    for (const auto& c : cases) {
        std::optional<StyledCue> cue = StyleCue(c.text, Defaults(), {}, {});
        ASSERT_TRUE(cue) << c.text;
        // The first line is copied before wrapping so that its colour can be compared with the
        // continuation line afterwards.
        const SubtitleLabel first = cue->Text[0];
        WrapCueLines(*cue, c.width, measure);
        EXPECT_EQ(ShownTexts(*cue), c.lines) << c.text;
        // A line's continuation keeps its style.
        if (c.lines.size() > 1) {
            EXPECT_EQ(cue->Text[1].Colour, first.Colour) << c.text;
        }
    }
    // A line placed by its own code is left as it is.
    std::optional<StyledCue> placed =
        StyleCue("{o:10,20}placed words|free words", Defaults(), {}, {});
    ASSERT_TRUE(placed);
    WrapCueLines(*placed, 50, measure);
    EXPECT_EQ(ShownTexts(*placed), (QStringList{"placed words", "free", "words"}));
}

TEST(SubtitleWrap, OnlyWhatAScreenShowsOfAHugeLineIsLaidOut) {
    // CutLongLines shortens text and shadow of the 2,000,000-character line to
    // kLaidOutLineCharacters and leaves the short second line whole.
    std::optional<StyledCue> cue =
        StyleCue(QString(2'000'000, u'x') + "|short", Defaults(), {}, {});
    ASSERT_TRUE(cue);
    CutLongLines(*cue);
    EXPECT_EQ(cue->Text[0].Text.size(), kLaidOutLineCharacters);
    EXPECT_EQ(cue->Shadow[0].Text.size(), kLaidOutLineCharacters);
    EXPECT_EQ(cue->Text[1].Text, "short");
}

TEST(SubtitleLayout, FirstLineTopForBothPositions) {
    // Screen 768 high, picture from 166 to 601 (435 high).
    const int vt = 166, vh = 435, sh = 768;
    // SubtitleLayoutOptions is used as {transparent, 0, blackSpace, centre}. The top bar is 166
    // high and the bottom bar 768 − 601 = 167. Traced: at the top, h 200 does not fit the bar and
    // gives 0, centring 60 gives (166 − 60) / 2 = 53, and otherwise the text sits just above the
    // picture at 106. At the bottom, h 200 gives 768 − 200 = 568, centring gives 601 + 53 = 654,
    // and otherwise the top is 601. Without blackSpace the lines go inside the picture: 166 at the
    // top, 601 − 60 = 541 at the bottom.
    const struct {
        int position;
        bool blackSpace, centre;
        int h, top;
    } cases[] = {
        {0, true, false, 200, 0},  {0, true, true, 60, 53},    {0, true, false, 60, 106},
        {0, false, true, 60, 166}, {1, true, false, 200, 568}, {1, true, true, 60, 654},
        {1, true, false, 60, 601}, {1, false, true, 60, 541},
    };
    for (const auto& c : cases) {
        const SubtitleLayoutOptions options{true, 0, c.blackSpace, c.centre};
        EXPECT_EQ(FirstLineTop(c.position, options, c.h, vt, vh, sh), c.top)
            << c.position << c.blackSpace << c.centre << " h " << c.h;
    }
}

TEST(SubtitleLayout, OpaqueStripTop) {
    // With the first option false the strip follows the same rules, except that the uncentred case
    // starts at 603, two pixels below the picture's bottom of 601 where FirstLineTop gives 601.
    EXPECT_EQ(OpaqueStripTop({false, 0, true, false}, 200, 166, 435, 768), 568);
    EXPECT_EQ(OpaqueStripTop({false, 0, true, true}, 60, 166, 435, 768), 654);
    EXPECT_EQ(OpaqueStripTop({false, 0, true, false}, 60, 166, 435, 768), 603);
}

TEST(SubtitleLayout, LinesAlignedWithShadowsTwoPixelsOff) {
    // Traced for width 101 on a 1024 screen: mode 0 centres at (1024 − 101) / 2 = 461, mode 1
    // starts at the left edge, and mode 2 ends at the right edge at 923. A last argument of 1 adds
    // the two-pixel shadow offset.
    EXPECT_EQ(LineLeft(0, 1024, 101, 0), 461);
    EXPECT_EQ(LineLeft(0, 1024, 101, 1), 463);
    EXPECT_EQ(LineLeft(1, 1024, 101, 1), 2);
    EXPECT_EQ(LineLeft(2, 1024, 101, 0), 923);
}

TEST(SubtitleLayout, TransparentLinesStackInTheLowerBarAndPlacedLinesStayOut) {
    // Line two is placed by {o:64,32}. Both coordinates scale by 1024 / 640, so 64 becomes 102 and
    // 32 becomes 51 below the picture's top of 166, each cut to an integer. The free lines are
    // centred by width: (1024 − 100) / 2 = 462 and (1024 − 80) / 2 = 472. Line three stacks 20 px
    // below line one, because the placed line takes no room between them.
    std::optional<StyledCue> cue = StyleCue("one|{o:64,32}placed|two", Defaults(), {}, {});
    ASSERT_TRUE(cue);
    cue->Position = 1;
    const LabelSizes sizes{QSize(100, 20), QSize(50, 20), QSize(80, 20), QSize(), QSize()};
    const SubtitleScreen screen{QSize(1024, 768), QRect(0, 166, 1024, 435), 640};
    const SubtitleLayout layout = LayOutCue(*cue, sizes, sizes, screen, {true, 0, true, true});
    // H = 40 (the placed line is left out); centred in the bar from 601 to 768.
    const int y = 601 + (768 - 601 - 40) / 2;
    EXPECT_EQ(layout.Text[0], QPoint(462, y));
    EXPECT_EQ(layout.Text[2], QPoint(472, y + 20));
    EXPECT_EQ(layout.Shadow[0], QPoint(464, y + 2));
    EXPECT_EQ(layout.Text[1], QPoint(102, 166 + 51));
    EXPECT_EQ(layout.Shadow[1], QPoint(104, 166 + 53));
    EXPECT_TRUE(layout.ShadowsShown);
    EXPECT_TRUE(layout.Strip.isEmpty());
}

TEST(SubtitleLayout, OpaqueLinesFillAStripBelowThePicture) {
    // With the first option false, H is 20 + 20 = 40. The strip spans the screen width from 603,
    // as OpaqueStripTop gives, and the lines start at its top. Line two is centred at (1024 − 60)
    // / 2 = 482. No shadows are drawn in this mode.
    const std::optional<StyledCue> cue = StyleCue("one|two", Defaults(), {}, {});
    ASSERT_TRUE(cue);
    const LabelSizes sizes{QSize(100, 20), QSize(60, 20), QSize(), QSize(), QSize()};
    const SubtitleScreen screen{QSize(1024, 768), QRect(0, 166, 1024, 435), 640};
    const SubtitleLayout layout = LayOutCue(*cue, sizes, sizes, screen, {false, 0, true, false});
    EXPECT_EQ(layout.Strip, QRect(0, 603, 1024, 40));
    EXPECT_EQ(layout.Text[0], QPoint(462, 603));
    EXPECT_EQ(layout.Text[1], QPoint(482, 623));
    EXPECT_FALSE(layout.ShadowsShown);
}

}  // namespace
}  // namespace lumora::test
