// What a start of lumop asks for, and the command line a second start hands over.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "player/app/HandOver.h"
#include "player/app/StartArguments.h"

namespace lumora {
namespace {

using Kind = StartRequest::Kind;

// Each case's words go through ParseStartArguments. Qt's own options are dropped whether they use
// one dash or two, and any value they take goes with them, as the next word or after "=". Every
// case must still come out as a Play request. For example, "-style fusion a.avi" leaves "a.avi",
// while "-reverse", "-widgetcount" and "-nograb" take no value. After "--", every later word is
// kept and "--" itself is dropped.
TEST(StartArguments, QtOptionsAreLeftToQt) {
    struct Case {
        QStringList words;
        QStringList arguments;
    };
    const Case cases[] = {
        {{"-style", "fusion", "a.avi"}, {"a.avi"}},
        {{"a.avi", "--style=windows", "-stylesheet", "x.css", "b.avi"}, {"a.avi", "b.avi"}},
        {{"-platform", "xcb", "-reverse", "-display", ":1", "/AUTOPLAYCD"}, {"/AUTOPLAYCD"}},
        {{"--platform", "offscreen", "-qwindowgeometry", "1x1", "-widgetcount", "-nograb"}, {}},
        {{"-qmljsdebugger=port:1", "-geometry", "10x10", "-title", "t", "x.lst"}, {"x.lst"}},
        // Words Qt leaves alone stay the player's, a single-dash word included.
        {{"/QUICKINI", "/V:film.avi", "-sync", "my \"big\" film.avi"},
         {"/QUICKINI", "/V:film.avi", "-sync", "my \"big\" film.avi"}},
        {{"--", "--help", "-style", "--odd.avi"}, {"--help", "-style", "--odd.avi"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const StartRequest request = ParseStartArguments(c.words);
        EXPECT_EQ(request.What, Kind::Play) << c.words.join(' ').toStdString();
        EXPECT_EQ(request.Arguments, c.arguments) << c.words.join(' ').toStdString();
    }
}

// --help and --version win wherever they stand, even after an unknown option. Otherwise an unknown
// option turns the request into Usage, with a problem that names it. --remote anywhere but first
// is such an unknown option, and after "--" even "--help" is just a word to play.
TEST(StartArguments, OptionsOfTheirOwn) {
    struct Case {
        QStringList words;
        Kind what;
        const char* problem;
    };
    const Case cases[] = {
        {{"--help"}, Kind::Help, ""},
        {{"a.avi", "--version"}, Kind::Version, ""},
        {{"--bogus", "--help"}, Kind::Help, ""},
        {{"--bogus", "a.avi"}, Kind::Usage, "unknown option --bogus"},
        {{"a.avi", "--remote", "state"}, Kind::Usage, "unknown option --remote"},
        {{"--", "--help"}, Kind::Play, ""},
    };
    for (const Case& c : cases) {
        const StartRequest request = ParseStartArguments(c.words);
        EXPECT_EQ(request.What, c.what) << c.words.join(' ').toStdString();
        EXPECT_EQ(request.Problem, QString::fromLatin1(c.problem));
    }
    // As the first word, --remote makes a Remote request whose arguments are the words that follow
    // it.
    const StartRequest remote = ParseStartArguments({"--remote", "state"});
    EXPECT_EQ(remote.What, Kind::Remote);
    EXPECT_EQ(remote.Arguments, QStringList{"state"});
}

// Awkward names survive the round trip through HandOverRequest and HandedOverArguments unchanged
// and in order, together with the current directory. These include quotes, leading and trailing
// spaces, an empty name, a lone quote and a non-ASCII letter.
TEST(HandOver, EveryNameArrivesAsTheOneArgumentItWas) {
    const HandedOverCommandLine sent{{"my \"big\" film.avi", "/home/me/My Movies/x.lum", "", "\"",
                                      " lead and trail ", "/V:with \"quote", u"Am\u00E9lie.avi"_qs},
                                     "/home/me/films"};
    const HandedOverCommandLine received = HandedOverArguments(HandOverRequest(sent));
    EXPECT_EQ(received.Arguments, sent.Arguments);
    EXPECT_EQ(received.CurrentDir, sent.CurrentDir);
}

// A single commandLine text is split with quotes grouping words, and its first word, the program,
// is dropped. The quoted "/opt/my player/lumop" counts as one word, so two arguments remain.
TEST(HandOver, ACommandLineTextIsSplitAsThePlayerSplitsIt) {
    const HandedOverCommandLine received = HandedOverArguments(
        {{"request", "handover"},
         {"commandLine", "\"/opt/my player/lumop\" \"/home/me/My Movies/x.lum\" b.avi"},
         {"currentDir", "/tmp"}});
    EXPECT_EQ(received.Arguments, QStringList({"/home/me/My Movies/x.lum", "b.avi"}));
    EXPECT_EQ(received.CurrentDir, "/tmp");
}

}  // namespace
}  // namespace lumora
