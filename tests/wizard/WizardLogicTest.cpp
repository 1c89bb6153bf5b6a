// The description wizard without its window: the page order by the chosen features, the lines
// FINISH writes, the root check, the name checks, the checks of NEXT and the proposals for a
// folder of videos.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "authoring/wizard/FolderProposals.h"
#include "authoring/wizard/WizardChecks.h"
#include "authoring/wizard/WizardData.h"
#include "authoring/wizard/WizardFlow.h"
#include "authoring/wizard/WizardHelp.h"
#include "authoring/wizard/WizardPaths.h"

using namespace lumora;

namespace {

// The pages NEXT visits from page 0 until it stops, and BACK from there.
std::vector<int> Walk(int from, const WizardFeatures& features, bool forward) {
    // Starts with the given page and keeps asking NextPage or BackPage about the last page
    // visited; an answer equal to that page means the button goes no further, and the list of
    // pages visited, both ends included, is returned.
    std::vector<int> pages{from};
    for (;;) {
        const int page =
            forward ? NextPage(pages.back(), features) : BackPage(pages.back(), features);
        if (page == pages.back()) return pages;
        pages.push_back(page);
    }
}

// Takes the lines of the one matching section from all the lines FINISH would write; the "section
// missing" sentinel makes a missing section fail every comparison, including the isEmpty checks.
QStringList LinesOf(const WizardData& data, DescriptionSection section) {
    for (const WizardSectionLines& lines : WizardLines(data))
        if (lines.Section == section) return lines.Lines;
    return {"section missing"};
}

void Touch(const QString& path) {
    QFile file(path);
    // An ASSERT inside a void helper ends only the helper, so a failed create shows up as a
    // failure, but the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(WizardFlow, NextAndBackVisitOnlyTheChosenFeaturesPages) {
    struct Case {
        const char* name;
        WizardFeatures features;
        std::vector<int> forward;
    };
    // The five feature flags map in order onto pages 4 to 8, so "all" visits every page; pages 0
    // to 3 and 9 are visited whatever is chosen.
    const Case cases[] = {
        {"none", {}, {0, 1, 2, 3, 9}},
        {"subtitles", {false, false, false, true, false}, {0, 1, 2, 3, 7, 9}},
        {"chapters and menu", {true, false, false, false, true}, {0, 1, 2, 3, 4, 8, 9}},
        {"specials and languages", {false, true, true, false, false}, {0, 1, 2, 3, 5, 6, 9}},
        {"all", {true, true, true, true, true}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Walk(0, c.features, true), c.forward);
        const std::vector<int> backward(c.forward.rbegin(), c.forward.rend());
        // BACK from the last page visits the same pages in reverse and stops at page 0.
        EXPECT_EQ(Walk(9, c.features, false), backward);
    }
}

TEST(WizardFlow, ButtonsFollowThePage) {
    struct Case {
        int page;
        bool back, next, finish;
    };
    // Page 0 has no BACK, and page 9 trades NEXT for FINISH; page 8 still offers NEXT because page
    // 9 follows it.
    for (const Case& c : {Case{0, false, true, false}, Case{1, true, true, false},
                          Case{8, true, true, false}, Case{9, true, false, true}}) {
        SCOPED_TRACE(c.page);
        const WizardButtons buttons = ButtonsOnPage(c.page);
        EXPECT_EQ(buttons.Back, c.back);
        EXPECT_EQ(buttons.Next, c.next);
        EXPECT_EQ(buttons.Finish, c.finish);
    }
}

TEST(WizardLines, LanguagesOfTwoCdsBecomeANameLineAndAFileLine) {
    WizardData data;
    data.MultiCd = true;
    data.Features.Languages = true;
    data.LanguagesFolder = "audio";
    data.PrimaryShort = "GER";
    data.PrimaryLong = "German";
    // For two CDs an entry joins both files with a blank, then a comma, then the short and long
    // names: "a.wav b.wav,ENG English".
    data.Languages = {LanguageEntry(true, "a.wav", "b.wav", "ENG", "English"),
                      LanguageEntry(true, "c.wav", "d.wav", "FRE", "French")};
    EXPECT_EQ(data.Languages.first(), "a.wav b.wav,ENG English");
    // Each entry becomes a numbered name line followed by its File line, after the folder,
    // MultipleAudioAVI and the primary language.
    EXPECT_EQ(
        LinesOf(data, DescriptionSection::Languages),
        (QStringList{"Directory=audio", "MultipleAudioAVI=0", "Primary=GER German", "1=ENG English",
                     "File=a.wav b.wav", "2=FRE French", "File=c.wav d.wav"}));
    // One CD: the entry holds one file.
    EXPECT_EQ(LanguageEntry(false, "a.wav", "b.wav", "ENG", "English"), "a.wav,ENG English");
}

TEST(WizardLines, SubtitlesWriteTheirOptionsThenNameAndFileLines) {
    WizardData data;
    data.Features.Subtitles = true;
    // SubtitleFormat and SubtitleLines are written as given, the empty DialogString still writes
    // its key, and the unset folder is written as ".".
    data.SubtitleFormat = 2;
    data.SubtitleLines = 2;
    data.EstimateDisplayDuration = true;
    data.Subtitles = {SubtitleEntry("s.srt", "ENG", "English")};
    EXPECT_EQ(LinesOf(data, DescriptionSection::Subtitles),
              (QStringList{"Directory=.", "Format=2", "DialogString=", "Lines=2",
                           "EstimateDisplayDuration=1", "1=ENG English", "File=s.srt"}));
    // MaxDisplayDuration appears only once its switch is on.
    data.MaxDisplayDurationOn = true;
    data.MaxDisplayDuration = 4;
    EXPECT_TRUE(LinesOf(data, DescriptionSection::Subtitles).contains("MaxDisplayDuration=4"));
}

TEST(WizardLines, OnlyAMultiCdMovieWritesTheLaterCdKeys) {
    WizardData data;
    data.Title = "Film";
    data.Id = "0A1B2C3D";
    // MovieFiles has three slots; with one CD only AVIName is written and no CDNumber line
    // appears.
    data.MovieFiles = {"film.avi", "", ""};
    EXPECT_EQ(LinesOf(data, DescriptionSection::Main),
              (QStringList{"Title=Film", "ID=0A1B2C3D", "Delay=1"}));
    EXPECT_EQ(LinesOf(data, DescriptionSection::Movie),
              (QStringList{"Directory=.", "AVIName=film.avi"}));
    data.MultiCd = true;
    data.CdNumber = 2;
    // The first frame count goes to CD1Frames; the later AVI and frame keys are written even when
    // they are empty.
    data.MovieFrames[0] = "250";
    EXPECT_EQ(LinesOf(data, DescriptionSection::Main),
              (QStringList{"Title=Film", "ID=0A1B2C3D", "CDNumber=2", "Delay=1"}));
    EXPECT_EQ(LinesOf(data, DescriptionSection::Movie),
              (QStringList{"Directory=.", "AVIName=film.avi",
                           "AVI2Name=", "AVI3Name=", "CD1Frames=250", "CD2Frames=", "CD3Frames="}));
}

TEST(WizardLines, FeaturesNotChosenWriteNothingAndChosenOnesTheirEntries) {
    WizardData data;
    data.Chapters = {ChapterEntry("0", "Start"), ChapterEntry("125", "The End")};
    data.Specials = {SpecialEntry("trailer.avi", "Trailer")};
    // The features are all off by default, so every section stays empty even though chapters,
    // specials and a menu are filled in.
    data.MenuAudioOn = false;
    data.ChaptersPageOn = false;
    data.MenuAvi = "menu.avi";
    data.MenuSize = "320,240";
    for (const DescriptionSection section :
         {DescriptionSection::Chapters, DescriptionSection::Specials, DescriptionSection::Languages,
          DescriptionSection::Subtitles, DescriptionSection::Menu})
        EXPECT_TRUE(LinesOf(data, section).isEmpty());
    // Chapters, specials and menu are switched on. Each chapter or special becomes a numbered line
    // of its two fields, and specials start with "CD=1". With menu audio and the chapters page
    // off, the menu writes neither line.
    data.Features = {true, true, false, false, true};
    EXPECT_EQ(LinesOf(data, DescriptionSection::Chapters),
              (QStringList{"1=0 Start", "2=125 The End"}));
    EXPECT_EQ(LinesOf(data, DescriptionSection::Specials),
              (QStringList{"CD=1", "1=trailer.avi Trailer"}));
    EXPECT_EQ(LinesOf(data, DescriptionSection::Menu),
              (QStringList{"Directory=.", "AVIName=menu.avi", "Size=320,240", "StartPage=1",
                           "MenuPage=1", "SpecialsPage=1"}));
}

TEST(WizardLines, ADoubleClickSplitsAtTheFirstBlank) {
    // Only the first blank splits, so "The End" stays whole; with no blank the second part is
    // empty.
    EXPECT_EQ(SplitAtFirstBlank("125 The End"), std::make_pair(QString("125"), QString("The End")));
    EXPECT_EQ(SplitAtFirstBlank("125"), std::make_pair(QString("125"), QString()));
}

TEST(WizardPaths, AFolderLiesUnderTheRootOnlyBelowItsOwnName) {
    struct Case {
        const char* folder;
        const char* root;
        bool under;
        const char* relative;  // nullptr: refused
    };
    // "/disc2" shares the root's letters but is not below its name, matching is case-sensitive, an
    // empty root refuses everything, the root itself is ".", and the root "/" takes any absolute
    // folder.
    const Case cases[] = {
        {"/disc", "/disc", true, "."},
        {"/disc/", "/disc", true, "."},
        {"/disc/movie", "/disc", true, "movie"},
        {"/disc/movie/cd1", "/disc/", true, "movie/cd1"},
        {"/disc2", "/disc", false, nullptr},
        {"/disc2/movie", "/disc", false, nullptr},
        {"/DISC/movie", "/disc", false, nullptr},
        {"/other", "/disc", false, nullptr},
        {"/disc/movie", "", false, nullptr},
        {"/any/where", "/", true, "any/where"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(LiesUnderRoot(c.folder, c.root), c.under);
        const std::optional<QString> relative = FolderRelativeToRoot(c.folder, c.root);
        EXPECT_EQ(relative.has_value(), c.relative != nullptr);
        if (relative && c.relative) {
            EXPECT_EQ(*relative, QString(c.relative));
        }
    }
}

TEST(WizardPaths, DirPrefixJoinsRootFolderAndFile) {
    // The empty and "." folders need no prefix, and any other folder gets exactly one trailing
    // slash before the file name.
    EXPECT_EQ(DirPrefix(""), "");
    EXPECT_EQ(DirPrefix("."), "");
    EXPECT_EQ(DirPrefix("movie"), "movie/");
    EXPECT_EQ(DirPrefix("movie/"), "movie/");
    EXPECT_EQ(WizardFilePath("/disc", ".", "a.avi"), "/disc/a.avi");
    EXPECT_EQ(WizardFilePath("/disc", "movie", "a.avi"), "/disc/movie/a.avi");
    EXPECT_EQ(WizardFolderPath("/disc", "movie"), "/disc/movie");
}

TEST(WizardNames, NamesThatTheDescriptionWouldCutAreRefused) {
    struct Case {
        const char* name;
        bool inList;
        bool refused;
    };
    // Names in a list may not hold a blank, a comma or a semicolon; a movie name may hold a blank
    // or a comma, but never a semicolon.
    const Case cases[] = {
        {"english.wav", true, false},   {"my english.wav", true, true},
        {"eng,ger.wav", true, true},    {"eng;1.wav", true, true},
        {"my movie.avi", false, false}, {"movie;cut.avi", false, true},
        {"movie,1.avi", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!FileNameProblem(c.name, c.inList).isEmpty(), c.refused);
    }
}

TEST(WizardChecks, NextReportsTheFirstFailedCheckOfItsPage) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("movie");
    QDir(dir.path()).mkdir("movie/folder.avi");
    Touch(dir.filePath("movie/cd1.avi"));
    WizardData data;
    // CheckPage gives the first failing message of the page, or an empty string when every check
    // passes. Each step below mends one fault to reveal the next, which fixes the order of the
    // checks.
    EXPECT_EQ(CheckPage(kMainPage, data), "\"Title\" may not be empty!");
    data.Title = "Film";
    EXPECT_EQ(CheckPage(kMainPage, data), "\"ID\" may not be empty!");
    data.Id = "ID";
    data.Title = "Film; the cut";
    EXPECT_EQ(CheckPage(kMainPage, data),
              "\"Title\" may not contain a \";\": it starts a comment in the description!");
    data.Title = "Film";
    data.Id = "ID;2";
    EXPECT_EQ(CheckPage(kMainPage, data),
              "\"ID\" may not contain a \";\": it starts a comment in the description!");
    data.Id = "ID";
    // The root must exist on disk; a name alone is not enough.
    data.Root = dir.filePath("missing");
    EXPECT_EQ(CheckPage(kMainPage, data), "Root directory not found!");
    data.Root = dir.path();
    EXPECT_EQ(CheckPage(kMainPage, data), "");

    data.MovieFolder = "nowhere";
    EXPECT_EQ(CheckPage(kMoviePage, data), "Movie Directory not found!");
    data.MovieFolder = "movie";
    // An empty name names the folder itself; a folder is no movie file.
    EXPECT_EQ(CheckPage(kMoviePage, data), "AVI file 1 not found!");
    // A folder that carries a file name is still refused as a movie file.
    data.MovieFiles[0] = "folder.avi";
    EXPECT_EQ(CheckPage(kMoviePage, data), "AVI file 1 not found!");
    data.MovieFiles[0] = "cd1.avi";
    EXPECT_EQ(CheckPage(kMoviePage, data), "");
    data.MultiCd = true;
    // With two CDs the second movie file must exist too, and its slot is still empty.
    EXPECT_EQ(CheckPage(kMoviePage, data), "AVI file 2 not found!");

    data.LanguagesFolder = "audio";
    // The languages folder is looked up under the root; "." means the root itself.
    EXPECT_EQ(CheckPage(kLanguagesPage, data), "Languages Directory not found!");
    data.LanguagesFolder = ".";
    data.PrimaryLong = "English;";
    EXPECT_EQ(CheckPage(kLanguagesPage, data),
              "\"Long\" may not contain a \";\": it starts a comment in the description!");
    data.PrimaryLong = "English";
    EXPECT_EQ(CheckPage(kLanguagesPage, data), "");
    data.SubtitlesFolder = ".";
    data.DialogString = "-;";
    EXPECT_EQ(CheckPage(kSubtitlesPage, data),
              "\"DialogString\" may not contain a \";\": it starts a comment in the "
              "description!");
    data.DialogString = "-";
    EXPECT_EQ(CheckPage(kSubtitlesPage, data), "");
    data.MenuFolder = "movie";
    // The menu AVI name is empty, so it names the folder itself; switching off the AVI exposes the
    // audio check, and switching off both lets the page pass.
    EXPECT_EQ(CheckPage(kMenuPage, data), "Menu AVI file not found!");
    data.MenuAviOn = false;
    EXPECT_EQ(CheckPage(kMenuPage, data), "Menu Audio file not found!");
    data.MenuAudioOn = false;
    EXPECT_EQ(CheckPage(kMenuPage, data), "");
}

TEST(FolderProposals, TwoCdsTheirLanguageAndSubtitlesAndADvdFolder) {
    const FolderProposal proposal =
        ProposeFromFolder({"notes.doc", "Film CD2.avi", "Film CD1.avi", "film.ger.srt",
                           "film_cd2_english.mp3", "film_cd1_english.mp3", "film.en.srt"},
                          {"extras", "video_ts"});
    // The CD 1 and CD 2 files are ordered by their CD number though listed in reverse, and
    // notes.doc is ignored.
    EXPECT_EQ(proposal.MovieFiles, (QStringList{"Film CD1.avi", "Film CD2.avi"}));
    ASSERT_EQ(proposal.Languages.size(), 1);
    // The English audio of both CDs forms one language whose files follow the CD order.
    EXPECT_EQ(proposal.Languages[0].Files,
              (QStringList{"film_cd1_english.mp3", "film_cd2_english.mp3"}));
    EXPECT_EQ(proposal.Languages[0].Short, "ENG");
    EXPECT_EQ(proposal.Languages[0].Long, "English");
    ASSERT_EQ(proposal.Subtitles.size(), 2);
    // film.en.srt comes first though listed last; .srt files give format 2, and video_ts is taken
    // from the folders as the DVD folder.
    EXPECT_EQ(proposal.Subtitles[0].File, "film.en.srt");
    EXPECT_EQ(proposal.Subtitles[0].Short, "ENG");
    EXPECT_EQ(proposal.Subtitles[1].Long, "German");
    EXPECT_EQ(proposal.SubtitleFormat, 2);
    EXPECT_EQ(proposal.DvdFolder, "video_ts");
}

TEST(FolderProposals, OneMovieAndWhatTheNamesDoNotTell) {
    const FolderProposal proposal =
        ProposeFromFolder({"trailer.avi", "feature.avi", "commentary.wav", "track.sub"}, {});
    // Only feature.avi is proposed as the movie, not trailer.avi.
    EXPECT_EQ(proposal.MovieFiles, QStringList{"feature.avi"});
    ASSERT_EQ(proposal.Languages.size(), 1);
    EXPECT_EQ(proposal.Languages[0].Files, QStringList{"commentary.wav"});
    // A name that tells no known language gives its first three letters in capitals as the short
    // name and the word itself as the long one.
    EXPECT_EQ(proposal.Languages[0].Short, "COM");
    EXPECT_EQ(proposal.Languages[0].Long, "commentary");
    EXPECT_EQ(proposal.SubtitleFormat, 3);
    EXPECT_TRUE(proposal.DvdFolder.isEmpty());
    // A language missing on a CD is left out.
    const FolderProposal twoCds = ProposeFromFolder(
        {"film cd2.avi", "film cd1.avi", "x_cd1_fre.mp3", "y_cd1_ita.mp3", "y_cd2_ita.mp3"}, {});
    ASSERT_EQ(twoCds.Languages.size(), 1);
    EXPECT_EQ(twoCds.Languages[0].Short, "ITA");
    // A CD 2 file alone makes no second CD.
    EXPECT_EQ(ProposeFromFolder({"film cd2.avi", "x.avi"}, {}).MovieFiles,
              QStringList{"film cd2.avi"});
    // A folder with no video proposes no movie file.
    EXPECT_TRUE(ProposeFromFolder({"readme.txt"}, {}).MovieFiles.isEmpty());
}

TEST(WizardHelp, EveryHelpButtonHasATitledText) {
    // The help table is numbered from 1; only entries 1 to 42 and 69 to 71 have texts, and each of
    // those splits into a title and a body of more than 40 characters.
    for (int entry = 1; entry <= kHelpTableSize; ++entry) {
        SCOPED_TRACE(entry);
        const bool ours = entry <= 42 || (entry >= 69 && entry <= 71);
        const QString text = DescriptionWizardHelpText(entry);
        EXPECT_EQ(!text.isEmpty(), ours);
        if (ours) {
            EXPECT_FALSE(HelpTitle(text).isEmpty());
            EXPECT_GT(HelpBody(text).size(), 40);
        }
    }
    EXPECT_EQ(HelpTitle(HelpText(36)), "Menu - Size");
    EXPECT_TRUE(
        HelpBody(HelpText(36)).startsWith("Required if your menu only has still pictures."));
    EXPECT_EQ(HelpTitle(HelpText(71)), "Movie - AVI3Name");
    EXPECT_EQ(HelpTitle(HelpText(42)), "Chapters - Add CD 1 Frames");
    // Entry 0 lies before the table and gives no text.
    EXPECT_EQ(HelpText(0), "");
}
