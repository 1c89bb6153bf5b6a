// Reading well-formed descriptions into the model.
#include <QDir>
#include <QStorageInfo>

#include "platform/system/DiscPaths.h"
#include "tests/disc/DiscFixture.h"
#include "tests/support/DescriptionPathCases.h"

namespace lumora::test {
namespace {

using Reader = DiscFixture;

// The subtitle file is written before loading because its cues are read into Tables during the
// load.
TEST_F(Reader, ReadsEverySection) {
    tmp.write("en.srt", {"1", "00:00:01,000 --> 00:00:02,500", "Hello", ""});
    ASSERT_TRUE(Load({
        "[Main]",
        "Title=The Demo",
        "ID=DEMO_1",
        "CDNumber=2",
        "Delay=3",
        "MenuAvailable=1",
        "[Movie]",
        "Directory=MOVIE\\",
        "AVIName=cd1.avi",
        "AVINAME2=cd2.avi",
        "CD1Frames=500",
        "CD2Frames=400",
        "[Chapters]",
        "1=0 Opening",
        "3=700 Third  part",
        "[Languages]",
        "Directory=AUDIO",
        "MultipleAudioAVI=0",
        "Primary=ENG English",
        "1=GER German",
        "File=ger1.mp3 ger2.mp3",
        "2=FRA French",
        "File=fra1.mp3",
        "[Subtitles]",
        "Directory=.",
        "Format=2",
        "DialogString=-",
        "Lines=2",
        "EstimateDisplayDuration=1",
        "MaxDisplayDuration=4",
        "1=ENG English",
        "Offset=5",
        "Multiplier=99000",
        "File=en.srt",
        "[Specials]",
        "CD=1",
        "2=trailer.avi The trailer",
        "[Menu]",
        "Directory=MENU",
        "AVIName=menu.avi",
        "AudioName=menu.mp3",
        "Size=640,480",
        "StartPage=1",
        "MenuPage=2",
        "ChaptersPage=3",
        "SpecialsPage=4",
        "[Page=1]",
        "    BackgroundMode=1",
        "    VideoRange=0-99",
        "    VideoLoop=0",
        "    JumpAtEnd=+1",
        "    SelectionAvailable=1",
        "    SelectionOrdering=2",
        "    DefaultSelection=-1",
        "    ProhibitSelectionBefore=12.5",
        "    ProhibitSelectionAfter=90,25",
        "    [Selection=2]",
        "        Area=10,20-110,60",
        "        Action=7#1",
        "        Parameter=2#5",
        "[Page=2]",
        "    BackgroundMode=2",
        "    PictureFile=main.jpg",
        "    PictureDuration=8",
        "    ActionAtEnd=2#",
    }));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    const QString folder = tmp.folder();
    const DiscDescription& d = *disc;
    EXPECT_EQ(d.DescriptionFolder, folder);
    EXPECT_EQ(d.Title, "The Demo");
    EXPECT_EQ(d.ID, "DEMO_1");
    EXPECT_EQ(d.CDNumber, 2);
    EXPECT_EQ(d.Delay, 3);
    // CD2Frames, a frame count for a CD after the first, sets MultiCd.
    EXPECT_TRUE(d.MultiCd);
    // Directories resolve below the description folder, with backslashes turned into '/' and a
    // trailing '/' added.
    EXPECT_EQ(d.MovieDirectory, folder + "MOVIE/");
    // AVINAME2 matches AVIName2 in any case and fills the second movie slot.
    EXPECT_EQ(d.MovieFile[1], "cd1.avi");
    EXPECT_EQ(d.MovieFile[2], "cd2.avi");
    EXPECT_EQ(d.CdFrames[1], 500);
    EXPECT_EQ(d.CdFrames[2], 400);

    EXPECT_TRUE(d.HasChapters);
    // Chapter 2 is never written, so it keeps its zero start frame and title.
    EXPECT_EQ(d.ChapterCount, 3);  // the highest number, gaps included
    EXPECT_EQ(d.Chapters[1].Title, "Opening");
    EXPECT_EQ(d.Chapters[2].StartFrame, 0);
    EXPECT_EQ(d.Chapters[3].StartFrame, 700);
    // Titles keep their inner blanks as written.
    EXPECT_EQ(d.Chapters[3].Title, "Third  part");

    EXPECT_TRUE(d.HasLanguages);
    // Each File line lists the files of the most recent numbered language, split at blanks. A slot
    // past the list stays empty.
    EXPECT_EQ(d.LanguageCount, 2);
    EXPECT_EQ(d.LanguageDirectory, folder + "AUDIO/");
    EXPECT_FALSE(d.MultipleAudioAvi);
    EXPECT_EQ(d.PrimaryShort, "ENG");
    EXPECT_EQ(d.PrimaryLong, "English");
    EXPECT_EQ(d.Languages[1].ShortName, "GER");
    EXPECT_EQ(d.Languages[1].Files[1], "ger1.mp3");
    EXPECT_EQ(d.Languages[1].Files[2], "ger2.mp3");
    EXPECT_EQ(d.Languages[2].Files[1], "fra1.mp3");
    EXPECT_EQ(d.Languages[2].Files[2], "");

    EXPECT_TRUE(d.HasSubtitles);
    // "." resolves to the description folder itself.
    EXPECT_EQ(d.SubtitleDirectory, folder);
    EXPECT_EQ(d.DialogString, "-");
    EXPECT_EQ(d.Lines, 2);
    EXPECT_TRUE(d.EstimateDisplayDuration);
    EXPECT_EQ(d.MaxDisplayDuration, 4);
    EXPECT_EQ(d.Subtitles[1].LongName, "English");
    EXPECT_EQ(d.Subtitles[1].FileName, "en.srt");
    EXPECT_EQ(d.Tables[1].Offset, 5);
    EXPECT_EQ(d.Tables[1].Multiplier, 99000);
    ASSERT_EQ(d.Tables[1].Count, 2);
    // en.srt's cue at 1000 to 2500 ms, shifted by Offset 5, lands as entry 2 of a two-entry table.
    EXPECT_EQ(d.Tables[1].Cue(2).Start, 1005);
    EXPECT_EQ(d.Tables[1].Cue(2).End, 2505);

    EXPECT_TRUE(d.HasSpecials);
    EXPECT_EQ(d.SpecialsCd, 1);
    EXPECT_EQ(d.SpecialCount, 2);
    EXPECT_EQ(d.Specials[2].FileName, "trailer.avi");
    EXPECT_EQ(d.Specials[2].Title, "The trailer");

    EXPECT_TRUE(d.HasMenu);
    EXPECT_EQ(d.MenuDirectory, folder + "MENU/");
    EXPECT_EQ(d.MenuVideo, "menu.avi");
    EXPECT_EQ(d.MenuAudio, "menu.mp3");
    // Size=640,480 splits at the comma into width and height.
    EXPECT_EQ(d.MenuWidth, 640);
    EXPECT_EQ(d.MenuHeight, 480);
    EXPECT_EQ(d.StartPage, 1);
    EXPECT_EQ(d.MenuPage, 2);
    EXPECT_EQ(d.ChaptersPage, 3);
    EXPECT_EQ(d.SpecialsPage, 4);

    const NavPage& p1 = d.Pages[1];
    EXPECT_EQ(p1.BackgroundMode, 1);
    EXPECT_EQ(p1.VideoFirst, 0);
    EXPECT_EQ(p1.VideoLast, 99);
    EXPECT_FALSE(p1.VideoLoop);
    // JumpAtEnd=+1 on page 1 resolves to page 2.
    EXPECT_EQ(p1.JumpTarget, 2);
    EXPECT_TRUE(p1.SelectionAvailable);
    EXPECT_EQ(p1.SelectionOrdering, 2);
    // A negative default selection is accepted as written.
    EXPECT_EQ(p1.DefaultSelection, -1);
    // ProhibitSelectionAfter=90,25 shows that a comma is accepted as the decimal separator.
    EXPECT_DOUBLE_EQ(p1.ProhibitBefore, 12.5);
    EXPECT_DOUBLE_EQ(p1.ProhibitAfter, 90.25);
    const NavSelection& s = p1.Selections[2];
    EXPECT_EQ(s.Left, 10);
    EXPECT_EQ(s.Top, 20);
    EXPECT_EQ(s.Right, 110);
    EXPECT_EQ(s.Bottom, 60);
    EXPECT_EQ(s.Action, "7#1");
    EXPECT_EQ(s.Parameter, "2#5");

    const NavPage& p2 = d.Pages[2];
    // The picture is resolved against MENU's directory, which was read before this page.
    EXPECT_EQ(p2.PictureFile, folder + "MENU/main.jpg");
    EXPECT_EQ(p2.PictureDuration, 8);
    EXPECT_EQ(p2.ActionAtEnd, "2#");
    // Without JumpAtEnd the target is 0, and VideoLoop is on unless a page sets it otherwise.
    EXPECT_EQ(p2.JumpTarget, 0);
    EXPECT_TRUE(p2.VideoLoop);  // the default
}

TEST_F(Reader, DefaultsWithoutSections) {
    ASSERT_TRUE(Load({"[MAIN]", "Title=Only a title"}));
    EXPECT_EQ(disc->ID, "Only a title");  // ID falls back to the title
    // With no CDNumber line the disc counts as a single CD, and without a Format line
    // SubtitleFormat is -1.
    EXPECT_EQ(disc->CDNumber, 1);
    EXPECT_EQ(disc->SubtitleFormat, -1);
    EXPECT_FALSE(disc->HasMenu || disc->HasChapters || disc->HasLanguages || disc->HasSubtitles ||
                 disc->HasSpecials || disc->MultiCd);
    // Pages never mentioned, even the last one, still carry their defaults: JumpAtEnd "0" and
    // ProhibitBefore -1.
    EXPECT_EQ(disc->Pages[500].JumpAtEnd, "0");
    EXPECT_DOUBLE_EQ(disc->Pages[7].ProhibitBefore, -1);
}

TEST_F(Reader, LineAndValueRules) {
    ASSERT_TRUE(Load({
        "[main]",                        // headers in any case
        "title= Leading blank;comment",  // a blank after "=" belongs to the value
        "  id  =A=B",                    // key stripped, further "=" stay in the value
        "[PAGES=3]",                     // any characters between "[PAGE" and "="
        "VideoLoop=yes",                 // anything but "1" means no
        "[page=4)", "VideoLoop=1",       // the last character is dropped whatever it is
    }));
    // The ';' comment is removed, but the blank after '=' stays.
    EXPECT_EQ(disc->Title, " Leading blank");
    EXPECT_EQ(disc->ID, "A=B");
    EXPECT_FALSE(disc->Pages[3].VideoLoop);
    // "[page=4)" still opens page 4 because the closing character is dropped unchecked. Only "1"
    // sets a flag, so "yes" left page 3's loop off.
    EXPECT_TRUE(disc->Pages[4].VideoLoop);
}

TEST_F(Reader, LongValuesAreCutTo999Characters) {
    ASSERT_TRUE(Load({"[MAIN]", "Title=" + QString(1500, u'x')}));
    // A value of 1500 characters is cut to its first 999.
    EXPECT_EQ(disc->Title.size(), 999);
}

TEST_F(Reader, SplitsValuesAtTheFirstBlank) {
    ASSERT_TRUE(Load({
        "[LANGUAGES]",
        "Primary=English",
        "1=GER German language",
        "File=a.mp3 b.mp3 c.mp3",
        "2=Italian",
        "File=only.mp3",
        "3=FRA French",
        "File=x\\f1.mp3 y\\f2.mp3",
        "[SPECIALS]",
        "1=noblank",
        "2=clip.avi  Two blanks",
    }));
    // When a value has no blank, the part before the blank is empty and the whole value goes to
    // the part after it. This holds for languages and specials alike.
    EXPECT_EQ(disc->PrimaryShort, "");
    EXPECT_EQ(disc->PrimaryLong, "English");
    EXPECT_EQ(disc->Languages[1].LongName, "German language");
    EXPECT_EQ(disc->Languages[1].Files[1], "a.mp3");
    EXPECT_EQ(disc->Languages[1].Files[2], "b.mp3");
    EXPECT_EQ(disc->Languages[1].Files[3], "c.mp3");
    EXPECT_EQ(disc->Languages[2].ShortName, "");
    EXPECT_EQ(disc->Languages[2].Files[1], "only.mp3");
    // Backslashes in listed files become '/'.
    EXPECT_EQ(disc->Languages[3].Files[1], "x/f1.mp3");
    EXPECT_EQ(disc->Languages[3].Files[2], "y/f2.mp3");
    EXPECT_EQ(disc->Specials[1].FileName, "");
    EXPECT_EQ(disc->Specials[1].Title, "noblank");
    // Only the first blank splits, so a second blank becomes the start of the title.
    EXPECT_EQ(disc->Specials[2].Title, " Two blanks");
}

// CopyFrom copies the source as it stands at that line. Entries written earlier on the target are
// overwritten, entries after it apply on top, and later changes to the source reach no copy.
TEST_F(Reader, CopyFromCopiesThePageAsItStandsThen) {
    ASSERT_TRUE(Load({
        "[PAGE=1]",         "BackgroundMode=1", "VideoRange=10-20", "SelectionAvailable=1",
        "[SELECTION=1]",    "Area=1,2-3,4",     "Action=1",         "Parameter=2",
        "[SELECTION=2]",    "Area=5,6-7,8",     "Action=2",         "[PAGE=2]",
        "VideoLoop=0",
        "CopyFrom=1",  // entries before COPYFROM are overwritten
        "[PAGE=3]",         "CopyFrom=1",       "VideoRange=30-40", "[SELECTION=2]",
        "CopyFrom=1",       "Parameter=9",      "[PAGE=1]",
        "VideoRange=50-60",  // later entries of the source do not reach the copies
    }));
    const NavPage& source = disc->Pages[1];
    const NavPage& exact = disc->Pages[2];
    // VideoLoop=0 came before CopyFrom, so the copied value replaced it.
    EXPECT_TRUE(exact.VideoLoop);
    EXPECT_EQ(exact.VideoFirst, 10);
    EXPECT_EQ(exact.Selections[1].Action, "1");
    EXPECT_EQ(exact.Selections[2].Right, 7);
    EXPECT_EQ(source.VideoFirst, 50);

    const NavPage& changed = disc->Pages[3];
    EXPECT_EQ(changed.BackgroundMode, 1);
    EXPECT_EQ(changed.VideoFirst, 30);
    // Inside page 3, the selection's CopyFrom=1 copies page 3's own selection 1, which itself came
    // from page 1.
    EXPECT_EQ(changed.Selections[2].Left, 1);  // selection 2 is now a copy of selection 1 ...
    EXPECT_EQ(changed.Selections[2].Action, "1");
    EXPECT_EQ(changed.Selections[2].Parameter, "9");  // ... with its own parameter
    EXPECT_EQ(source.Selections[2].Left, 5);
}

// "+n" and "-n" count from the page, and a bare number names a page. Results past 500 or at 0 give
// 0: 499+5=504 and 2-2=0 both give 0. "+0" and "-0" jump to the page itself, so 11 stays 11.
TEST_F(Reader, JumpTargets) {
    struct Case {
        int page;
        const char* jump;
        int target;
    };
    const Case cases[] = {
        {7, "+1", 8}, {300, "-2", 298}, {5, "-2", 3},   {9, "4", 4},    {10, "0", 0},
        {2, "-2", 0}, {499, "+5", 0},   {11, "+0", 11}, {12, "600", 0}, {13, "-0", 13},
    };
    QStringList lines;
    for (const Case& c : cases)
        lines << QStringLiteral("[PAGE=%1]").arg(c.page) << QStringLiteral("JumpAtEnd=") + c.jump;
    ASSERT_TRUE(Load(lines));
    for (const Case& c : cases)
        EXPECT_EQ(disc->Pages[c.page].JumpTarget, c.target) << c.page << " " << c.jump;
}

TEST_F(Reader, ResolvesDirectoriesAndPictures) {
    const QString folder = tmp.folder();
    // Drive-letter paths land on the volume root that holds the description, taken here with a
    // trailing '/'.
    const QString volume = QStorageInfo(folder).rootPath();
    const QString root = volume.endsWith(u'/') ? volume : volume + u'/';
    ASSERT_TRUE(Load({
        "[PAGE=1]",    "PictureFile=early.jpg",  // before [MENU]: no folder in front
        "[MENU]",      "Directory=.",
        "[PAGE=2]",    "PictureFile=dot.jpg",
        "[MENU]",      "Directory=Menu\\Pics",
        "[PAGE=3]",    "PictureFile=sub\\rel.jpg",
        "[PAGE=4]",    "PictureFile=/abs/pic.jpg",
        "[PAGE=5]",    "PictureFile=E:\\PICS\\drive.jpg",
        "[MOVIE]",     "Directory=/opt/movies",
        "[LANGUAGES]", "Directory=D:\\AUDIO\\",
        "[SUBTITLES]", "Directory=subs/",
    }));
    // A picture read before any MENU directory is kept as written. Later pictures use the MENU
    // directory current when they are read, and the second MENU section changes that directory for
    // page 3.
    EXPECT_EQ(disc->Pages[1].PictureFile, "early.jpg");
    EXPECT_EQ(disc->Pages[2].PictureFile, folder + "dot.jpg");
    EXPECT_EQ(disc->Pages[3].PictureFile, folder + "Menu/Pics/sub/rel.jpg");
    // A '/' path is absolute and kept as is, while "E:\\" is replaced by the volume root.
    EXPECT_EQ(disc->Pages[4].PictureFile, "/abs/pic.jpg");
    EXPECT_EQ(disc->Pages[5].PictureFile, root + "PICS/drive.jpg");
    EXPECT_EQ(disc->MenuDirectory, folder + "Menu/Pics/");
    // Absolute and drive-letter directories get a trailing '/' just like relative ones.
    EXPECT_EQ(disc->MovieDirectory, "/opt/movies/");
    EXPECT_EQ(disc->LanguageDirectory, root + "AUDIO/");
    EXPECT_EQ(disc->SubtitleDirectory, folder + "subs/");
}

// The player reads every Directory value as the authoring tool's lists show it.
TEST_F(Reader, FoldersResolveAsTheAuthoringToolShowsThem) {
    // Each shared case is loaded into a cleared model, and its MENU directory is compared with the
    // expected folder. Cases marked givenEmpty are skipped.
    const QString folder = tmp.folder();
    const QString volume = VolumeRootOf(folder);
    for (const DescriptionPathCase& c : kDescriptionFolderCases) {
        if (c.givenEmpty) continue;
        ClearDiscDescription(*disc);
        ASSERT_TRUE(Load({"[MENU]", QStringLiteral("Directory=") + QLatin1String(c.value)}))
            << c.value;
        EXPECT_EQ(disc->MenuDirectory, ExpectedFolder(c, folder, volume)) << c.value;
    }
}

// Windows wrote "\MENU" for the folder below the description; "/" forms were written here.
TEST_F(Reader, WindowsRootedPathsStayBelowTheDescription) {
    // A leading backslash means the description folder, not the volume root, whereas a leading '/'
    // stays absolute.
    const QString folder = tmp.folder();
    ASSERT_TRUE(Load({
        "[MOVIE]",
        "Directory=\\",
        "AVIName=\\MOVIE\\cd1.avi",
        "[LANGUAGES]",
        "Directory=\\AUDIO",
        "1=GER German",
        "File=\\a1.mp3 \\a2.mp3 /abs/a3.mp3",
        "[SUBTITLES]",
        "Directory=/opt/subs",
        "1=ENG English",
        "File=\\en.srt",
        "[SPECIALS]",
        "1=\\extra.avi Extra",
        "[MENU]",
        "Directory=\\MENU\\",
        "AVIName=\\menu.avi",
        "AudioName=\\menu.mp3",
        "[PAGE=1]",
        "PictureFile=\\pic.jpg",
    }));
    // "\\" alone makes the movie folder the description folder itself.
    EXPECT_EQ(disc->MovieDirectory, folder);
    // File names lose their leading backslash and stay relative, with '/' in place of '\\'.
    EXPECT_EQ(disc->MovieFile[1], "MOVIE/cd1.avi");
    EXPECT_EQ(disc->LanguageDirectory, folder + "AUDIO/");
    EXPECT_EQ(disc->Languages[1].Files[1], "a1.mp3");
    EXPECT_EQ(disc->Languages[1].Files[2], "a2.mp3");
    // A '/' file in the same list is kept absolute.
    EXPECT_EQ(disc->Languages[1].Files[3], "/abs/a3.mp3");
    EXPECT_EQ(disc->SubtitleDirectory, "/opt/subs/");
    EXPECT_EQ(disc->Subtitles[1].FileName, "en.srt");
    EXPECT_EQ(disc->Specials[1].FileName, "extra.avi");
    EXPECT_EQ(disc->MenuDirectory, folder + "MENU/");
    EXPECT_EQ(disc->MenuVideo, "menu.avi");
    EXPECT_EQ(disc->MenuAudio, "menu.mp3");
    // The page picture joins the MENU directory and the stripped name.
    EXPECT_EQ(disc->Pages[1].PictureFile, folder + "MENU/pic.jpg");
    // With an empty directory argument, DiscFilePath gives the movie file below the description
    // folder.
    EXPECT_EQ(DiscFilePath(*disc, QString(), disc->MovieFile[1]), folder + "MOVIE/cd1.avi");
    // A drive path lies on the volume that holds the description, with or without a leading "\".
    const QString volume = VolumeRootOf(folder);
    // The drive letter is replaced by the volume root, and a folder argument does not change that.
    EXPECT_EQ(DiscFilePath(*disc, QString(), "X:\\MOVIE\\cd1.avi"), volume + "MOVIE/cd1.avi");
    EXPECT_EQ(DiscFilePath(*disc, folder, "\\X:\\a.avi"), volume + "a.avi");
}

// The last page and the last selection a description may number are kept like any other.
TEST_F(Reader, TheLargestPageAndSelectionNumbersAreKept) {
    // 500 and 50 are kept; one more produces the "too large" errors.
    ASSERT_TRUE(
        Load({"[PAGE=500]", "BackgroundMode=2", "[SELECTION=50]", "Action=7", "Parameter=last"}));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_EQ(disc->Pages[500].BackgroundMode, 2);
    EXPECT_EQ(disc->Pages[500].Selections[50].Action, "7");
    EXPECT_EQ(disc->Pages[500].Selections[50].Parameter, "last");
}

TEST_F(Reader, NumbersOutsideTheTablesAreDroppedWithoutTouchingOthers) {
    // Out-of-range numbers are dropped silently, together with every entry that would attach to
    // them. These are pages 0 and -3, selections 0 and 4 under page 0, CopyFrom 999 and 77,
    // chapters 0 and 201, languages 0 and 11, subtitle 12, and specials 101 and -1.
    ASSERT_TRUE(Load({
        "[PAGE=2]",          "BackgroundMode=1", "[SELECTION=0]",   "Action=1",
        "[PAGE=0]",          "BackgroundMode=2", "CopyFrom=2",      "[SELECTION=4]",
        "Action=5",          "[PAGE=-3]",        "VideoRange=1-2",  "[PAGE=2]",
        "CopyFrom=999",      "[SELECTION=1]",    "CopyFrom=77",     "Action=3",
        "[CHAPTERS]",        "0=5 zero",         "201=9 too far",   "2=10 two",
        "[LANGUAGES]",       "11=XX eleven",     "File=x.mp3",      "0=YY zero",
        "File=y.mp3",        "[SUBTITLES]",      "File=orphan.srt", "Offset=4",
        "12=ZZ twelve",      "Multiplier=3",     "[SPECIALS]",      "101=a.avi too far",
        "-1=b.avi negative",
    }));
    EXPECT_TRUE(messages.texts.isEmpty());
    // Page 2 keeps its BackgroundMode although CopyFrom=999 was read on it, and its selection 1
    // takes Action=3 despite CopyFrom=77.
    EXPECT_EQ(disc->Pages[2].BackgroundMode, 1);
    EXPECT_EQ(disc->Pages[2].Selections[1].Action, "3");
    // Selection 4, written under page 0, never reaches page 2.
    EXPECT_EQ(disc->Pages[2].Selections[4].Action, "");
    EXPECT_EQ(disc->Pages[0].BackgroundMode, 0);
    // Only chapter 2 counts.
    EXPECT_EQ(disc->ChapterCount, 2);
    // LANGUAGES counts as present although none of its entries was kept.
    EXPECT_TRUE(disc->HasLanguages);
    EXPECT_EQ(disc->LanguageCount, 0);
    EXPECT_EQ(disc->Languages[0].Files[1], "");
    EXPECT_EQ(disc->SubtitleCount, 0);
    // Offset read before any subtitle number has nowhere to go.
    EXPECT_EQ(disc->Tables[0].Offset, 0);
    EXPECT_EQ(disc->SpecialCount, 0);
}

TEST_F(Reader, ReadsUtf8AndWindows1252Text) {
    // UTF-8 text is written out and read back unchanged.
    ASSERT_TRUE(Load({"[MAIN]", u"Title=Am\u00E9lie \u2013 \u20AC"_qs}, /*utf8=*/true));
    EXPECT_EQ(disc->Title, u"Am\u00E9lie \u2013 \u20AC"_qs);
    // The same title, written as Windows-1252 bytes, reads to the same text.
    const QByteArray cp1252 = "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Am\xE9lie \x96 \x80\r\n";
    ASSERT_TRUE(LoadDiscDescription(*disc, tmp.writeBytes("CP.INI", cp1252), messages));
    EXPECT_EQ(disc->Title, u"Am\u00E9lie \u2013 \u20AC"_qs);
    // A UTF-8 byte order mark before the ID line does not hide the ID line.
    const QByteArray bom = "\xEF\xBB\xBF[Lumora Ini File]\r\n[MAIN]\r\nTitle=x\r\n";
    EXPECT_TRUE(LoadDiscDescription(*disc, tmp.writeBytes("BOM.INI", bom), messages));
}

TEST_F(Reader, FindsTheFileWhateverItsCase) {
    // The path matches in any case and with backslashes, and DescriptionFolder takes the case
    // found on disk.
    tmp.write("Disc/lumo.ini", {"[Lumora Ini File]", "[MAIN]", "Title=lower"});
    ASSERT_TRUE(LoadDiscDescription(*disc, tmp.folder() + "DISC\\LUMO.INI", messages));
    EXPECT_EQ(disc->Title, "lower");
    EXPECT_EQ(disc->DescriptionFolder, tmp.folder() + "Disc/");
}

TEST_F(Reader, HooksRunAtTheirMoments) {
    QStringList events;
    // setWindInterval gets Delay in milliseconds, so 3 seconds gives 3000.
    hooks.setWindInterval = [&](int ms) { events << QStringLiteral("wind %1").arg(ms); };
    hooks.recallMovieRecord = [&](DiscDescription& d) {
        events << "recall " + d.ID + " " + QString::number(d.Tables[1].Count);
    };
    tmp.write("en.sub", {"{10}{20}Hello"});
    // The recall hook runs after the file is read. It sees the ID taken from the title and the
    // subtitle table read from en.sub, although Title came after Delay.
    ASSERT_TRUE(
        Load({"[MAIN]", "Delay=3", "Title=T", "[SUBTITLES]", "1=EN English", "File=en.sub"}));
    EXPECT_EQ(events, (QStringList{"wind 3000", "recall T 2"}));

    events.clear();
    // Delay is read before the unknown key fails the load, so the wind hook has already run, but
    // recall is skipped.
    EXPECT_FALSE(Load({"[MAIN]", "Delay=2", "Bogus=1"}));
    EXPECT_EQ(events, QStringList{"wind 2000"});  // no recall after a failed load
}

TEST_F(Reader, ALoadClearsThePreviousDisc) {
    ASSERT_TRUE(Load({"[MAIN]", "Title=First", "[CHAPTERS]", "1=0 a"}));
    // CurrentLanguage is set by hand to check that the next load resets it as well.
    disc->CurrentLanguage = 3;
    ASSERT_TRUE(Load({"[MAIN]", "Title=Second"}));
    // The second load cleared the chapters of the first, titles included.
    EXPECT_FALSE(disc->HasChapters);
    EXPECT_EQ(disc->CurrentLanguage, 0);
    EXPECT_EQ(disc->Chapters[1].Title, "");
}

}  // namespace
}  // namespace lumora::test
