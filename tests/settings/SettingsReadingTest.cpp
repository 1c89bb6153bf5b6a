// How the reader takes a settings file apart: comments, blanks, letter case, numbers, colours,
// the keys with a number in their name, unknown lines, and the numbered lists with their limits.
#include <gtest/gtest.h>

#include <QStringList>
#include <cctype>
#include <string>

#include "player/settings/SettingsReader.h"
#include "player/settings/SettingsValues.h"
#include "tests/settings/SettingsSandbox.h"

namespace lumora {
namespace {

using test::SettingsSandbox;

// One row of the reading table. The row's name also names the generated test, after every
// character other than a letter or digit turns into an underscore. Names must therefore stay
// distinct after that mapping, because gtest rejects duplicate parameter names.
struct ReadCase {
    const char* name;
    QStringList lines;
    // What the case looks at, as text; nullptr: the file must leave every setting at its default.
    QString (*probe)(const LumoraSettings&);
    const char* expected;
};

// Renders bookmark i of record as "position:title". For example, 1500 and "Into the vault" give
// "1500:Into the vault", and an empty title leaves a trailing colon, as in "1500:".
QString Bookmark(const MovieRecord& record, int i) {
    return QStringLiteral("%1:%2").arg(record.BookmarkPosition[i]).arg(record.BookmarkTitle[i]);
}

// Several cases rely on order within their lines: a later line for the same key wins, and a
// rejected line leaves whatever an earlier line or the default put there. Probes join several
// fields with spaces so that one case can check them together.
const ReadCase kCases[] = {
    {"a file without FileMode starts in LUMO mode",
     {"[MAIN]", "AutoPlay=0"},
     [](const LumoraSettings& s) { return QString::number(s.FileMode); },
     "1"},
    {"keys and headers in lower case",
     {"[main]", "autoplay=0", "[layout]", "VoLuMe=4"},
     [](const LumoraSettings& s) { return QStringLiteral("%1 %2").arg(s.AutoPlay).arg(s.Volume); },
     "0 4"},
    {"only 1 is true",
     {"[MAIN]", "AlwaysOnTop=yes", "AutoPlay=true", "NoPause=1"},
     [](const LumoraSettings& s) {
         // AutoPlay is on by default, since the round-trip file sets AutoPlay=0 to differ from its
         // default. Its 0 here shows that "true" was read as false, not passed over. The same
         // holds for "yes" on AlwaysOnTop.
         return QStringLiteral("%1 %2 %3").arg(s.AlwaysOnTop).arg(s.AutoPlay).arg(s.NoPause);
     },
     "0 0 1"},
    {"a value is cut at a semicolon",
     {"[MAIN]", "AudioDir=/mnt/a;b/"},
     [](const LumoraSettings& s) { return s.AudioDir; },
     "/mnt/a"},
    {"comment lines, empty lines, blanks and tabs around a line",
     {"; written by hand", "", "  [LAYOUT]  ", "\tVolume=3\t; three", "   "},
     [](const LumoraSettings& s) { return QString::number(s.Volume); },
     "3"},
    {"hexadecimal and signed integers",
     {"[LAYOUT]", "Volume=$A", "ControlBarLeft=-20", "ControlBarTop=+$1F"},
     [](const LumoraSettings& s) {
         // "$A" is hexadecimal 10. "+$1F" shows that a sign may come before the dollar sign: 0x1F
         // is 31.
         return QStringLiteral("%1 %2 %3").arg(s.Volume).arg(s.ControlBarLeft).arg(s.ControlBarTop);
     },
     "10 -20 31"},
    {"a value that is no integer keeps the value before it",
     {"[LAYOUT]", "Volume=4", "Volume=loud", "Volume=", "Volume=99999999999"},
     [](const LumoraSettings& s) { return QString::number(s.Volume); },
     "4"},
    {"a colour of hexadecimal 000000FF is red",
     {"[SUBTITLES]", "Color=$000000FF"},
     [](const LumoraSettings& s) { return FormatColour(s.Color); },
     "$000000FF"},
    {"a dialog colour is chosen by the seventh character of the key",
     {"[SUBTITLES]", "dcolor3-cyan=$00000042"},
     [](const LumoraSettings& s) { return FormatColour(s.DColor[3]); },
     "$00000042"},
    {"dialog colours outside 1..5 are passed over",
     {"[SUBTITLES]", "DColor6=$00000042", "DColor0=$00000042", "DColor=$00000042"},
     nullptr,
     nullptr},
    {"an OSD display key is taken apart at its comma",
     {"[OSD]", "display4,2=1", "DISPLAY01,1=0"},
     [](const LumoraSettings& s) {
         // The lower-case key and the leading zero in "01" are both accepted. Display[1][1] is on
         // by default, since the round-trip file writes 0 for it to differ, so the 0 here proves
         // that the line was read.
         return QStringLiteral("%1 %2").arg(s.Display[4][2]).arg(s.Display[1][1]);
     },
     "1 0"},
    {"OSD display keys outside the table are passed over",
     {"[OSD]", "Display8,1=0", "Display1,3=0", "Display0,1=0", "Display1=0", "DisplayX,1=0"},
     nullptr,
     nullptr},
    {"DisplayTime of [OSD] and of [MAIN] are different settings",
     {"[OSD]", "DisplayTime=5", "[MAIN]", "DisplayTime=0"},
     [](const LumoraSettings& s) {
         // The same key name lands in different fields depending on the section last opened:
         // OSDDisplayTime under [OSD] and DisplayTime under [MAIN].
         return QStringLiteral("%1 %2").arg(s.OSDDisplayTime).arg(s.DisplayTime);
     },
     "5 0"},
    {"an unknown header leaves the section as it is",
     {"[LAYOUT]", "[COLOURS]", "Volume=2"},
     [](const LumoraSettings& s) { return QString::number(s.Volume); },
     "2"},
    {"keys before the first header, unknown keys and keys of another section are passed over",
     {"Volume=2", "[MAIN]", "Volume=2", "Unknown=5", "AutoPlay", "AutoPlay =0"},
     nullptr,
     nullptr},
    {"a value keeps its equals signs and ends after 999 characters",
     {"[MAIN]", "MoviePath=/a=b", "CDDrive2=" + QString(1200, u'x')},
     [](const LumoraSettings& s) {
         // Only the first '=' splits key from value, so "/a=b" stays whole. The 1200 characters of
         // CDDrive2 come back as 999.
         return s.MoviePath + u' ' + QString::number(s.CDDrive2.size());
     },
     "/a=b 999"},
    {"a key given twice keeps the last value",
     {"[MAIN]", "MinDelay=2", "Skin=x", "MinDelay=4"},
     [](const LumoraSettings& s) { return QString::number(s.MinDelay); },
     "4"},
    {"a bookmark line of record 7 sets bookmark 3 and raises the counts",
     {"[BOOKMARKS=7]", "3=1500 Into the vault"},
     [](const LumoraSettings& s) {
         // Records 1..6 and bookmarks 1..2 are never mentioned, yet MovieCount becomes 7 and
         // BookmarkCount becomes 3. The counts follow the highest index seen, not the number of
         // entries.
         return QStringLiteral("%1 %2 %3")
             .arg(s.MovieCount)
             .arg(s.Movies[7].BookmarkCount)
             .arg(Bookmark(s.Movies[7], 3));
     },
     "7 3 1500:Into the vault"},
    {"the movie count is the largest record number",
     {"[BOOKMARKS=2]", "ID=b", "[bookmarks=1]", "id=a", "movie=Heist", "lastlang=2"},
     [](const LumoraSettings& s) {
         // The three-string arg fills %2, %3 and %4 in one call, leaving %5 for LastLang. Record 2
         // comes first, yet the count stays 2 after record 1, so a lower number never lowers it.
         // The lower-case keys inside the section also match.
         return QStringLiteral("%1 %2 %3 %4 %5")
             .arg(s.MovieCount)
             .arg(s.Movies[1].ID, s.Movies[2].ID, s.Movies[1].Movie)
             .arg(s.Movies[1].LastLang);
     },
     "2 a b Heist 2"},
    {"bookmark headers outside the movie table take their lines with them",
     {"[PLAYLIST]", "1=/a.avi", "[BOOKMARKS=0]", "2=10 x", "[BOOKMARKS=101]", "2=10 x",
      "[BOOKMARKS=x]", "2=10 y", "[BOOKMARKS]", "2=10 z", "[BOOKMARKS=5", "2=10 w"},
     [](const LumoraSettings& s) {
         // Header number 0, number 101, a non-numeric number, a bare header and an unclosed
         // bracket all swallow the "2=..." line under them. None of these lines reaches the
         // playlist opened before, so PlaylistCount stays 1, and no header counts as a movie
         // record.
         return QStringLiteral("%1 %2 %3")
             .arg(s.MovieCount)
             .arg(s.PlaylistCount)
             .arg(s.Playlist[1]);
     },
     "0 1 /a.avi"},
    {"bookmark numbers outside 1..100 are passed over",
     {"[BOOKMARKS=1]", "101=5 far", "0=5 zero", "-1=5 minus", "2=7 two"},
     [](const LumoraSettings& s) {
         // Keys 101, 0 and -1 are dropped. Only "2=7 two" lands, which makes BookmarkCount 2.
         return QStringLiteral("%1 %2")
             .arg(s.Movies[1].BookmarkCount)
             .arg(Bookmark(s.Movies[1], 2));
     },
     "2 7:two"},
    {"a bookmark without a title, and one whose position is no number",
     {"[BOOKMARKS=1]", "1=1500", "2=soon Later"},
     [](const LumoraSettings& s) {
         // "1=1500" gives position 1500 with an empty title. "2=soon Later" is dropped whole,
         // since the count stays 1.
         return QStringLiteral("%1 %2")
             .arg(s.Movies[1].BookmarkCount)
             .arg(Bookmark(s.Movies[1], 1));
     },
     "1 1500:"},
    {"a bookmark title keeps its inner blanks",
     {"[BOOKMARKS=1]", "1=25  two  blanks"},
     [](const LumoraSettings& s) { return Bookmark(s.Movies[1], 1); },
     "25: two  blanks"},
    {"playlist entries go to their number, and past 100 nowhere",
     {"[PLAYLIST]", "3=/c.avi", "101=/x.avi", "name=/y.avi"},
     [](const LumoraSettings& s) {
         // Entry 1 stays empty, shown as "[]", while the count is 3, so gaps below the highest
         // number remain empty strings. Key 101 and "name" reach no entry.
         return QStringLiteral("%1 %2 [%3]").arg(s.PlaylistCount).arg(s.Playlist[3], s.Playlist[1]);
     },
     "3 /c.avi []"},
    {"the recent list holds 20 entries",
     {"[RECENT]", "20=/t/LUMO.INI", "21=/u/LUMO.INI"},
     [](const LumoraSettings& s) {
         return QStringLiteral("%1 %2").arg(s.RecentCount).arg(s.Recent[20]);
     },
     "20 /t/LUMO.INI"},
    {"a key map line sets the scan code of its command",
     {"[KEYMAP]", "1=28", "36=$39"},
     [](const LumoraSettings& s) {
         // "$39" is hexadecimal 57, which is also the highest command number the next case
         // accepts.
         return QStringLiteral("%1 %2").arg(s.KeyMap[1]).arg(s.KeyMap[36]);
     },
     "28 57"},
    {"key map lines outside 1..57 are passed over",
     {"[KEYMAP]", "60=5", "0=5", "58=5", "x=5"},
     nullptr,
     nullptr},
};

// Test names carry the case's name; the parameter is printed as that name too.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

// Value-parameterized fixture over kCases. It holds no state of its own.
class SettingsReading : public testing::TestWithParam<ReadCase> {};

// Both records are defaulted from the same sandbox environment, so that defaults which depend on
// paths or screen size match exactly in the whole-record comparison.
TEST_P(SettingsReading, ReadsAsThePlayerDoes) {
    const ReadCase& c = GetParam();
    SettingsSandbox sandbox;
    auto defaults = test::NewSettings();
    SetDefaultSettings(*defaults, sandbox.env);
    auto settings = test::NewSettings();
    SetDefaultSettings(*settings, sandbox.env);

    // The lines are applied over the defaults, so every key the lines do not set keeps its default
    // value.
    ReadSettingsLines(*settings, c.lines);

    // Without a probe, the case passes only if no field at all differs from a freshly defaulted
    // record.
    if (c.probe)
        EXPECT_EQ(c.probe(*settings), QString::fromUtf8(c.expected));
    else
        EXPECT_TRUE(*settings == *defaults) << "the file changed a setting";
}

// The lambda turns each case's name into the test name. For example, "only 1 is true" becomes
// "only_1_is_true".
INSTANTIATE_TEST_SUITE_P(Cases, SettingsReading, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             std::string name = info.param.name;
                             // The cast to unsigned char keeps std::isalnum defined for bytes
                             // above 127.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// A value of std::nullopt means the parser must reject the text.
struct IntegerCase {
    const char* text;
    std::optional<int> value;
};

// A dollar sign starts hexadecimal, and eight digits are taken as a 32-bit pattern, so "$FFFFFFFF"
// is -1 while a ninth digit is rejected. In decimal, one past the largest int is rejected. A
// leading sign also applies to hexadecimal, as "-$10" gives -16. Outer blanks are accepted, but an
// inner blank, a trailing letter, a "0x" prefix and a lone sign or dollar sign are not.
TEST(SettingsIntegers, DecimalAndHexadecimal) {
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an int
    // before the minus is applied.
    const IntegerCase cases[] = {
        {"0", 0},
        {" 42 ", 42},
        {"-7", -7},
        {"$ff", 255},
        {"$00FFFFFF", 0xFFFFFF},
        {"$FFFFFFFF", -1},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"\xd9\xa3", std::nullopt},  // an Arabic-Indic digit is no digit of the file
    };
    for (const IntegerCase& c : cases) {
        // Names the failing text in the failure message, since all cases share one test.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSettingsInteger(QString::fromUtf8(c.text)), c.value);
    }
}

}  // namespace
}  // namespace lumora
