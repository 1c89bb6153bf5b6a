/*
 * Help texts are looked up by number and split into a title and a body. Each entry of kEntries
 * pairs a number with one string of the form "title|body". The description wizard's table is
 * searched first, and any number it lacks goes to PagesWizardHelpText. The table holds 1 to 42 and
 * 69 to 71, so a number such as 50 is answered by the other table. HelpTitle and HelpBody both
 * take the whole string that HelpText returns: a caller looks up once and then splits the result
 * twice.
 */
#include "authoring/wizard/WizardHelp.h"

#include <utility>

#include "authoring/wizard/PagesWizardHelp.h"

namespace lumora {
namespace {

// The bodies say whether the key is required and what the player makes of it.
constexpr std::pair<int, const char*> kEntries[] = {
    {1,
     "Main - Title|Optional. The title of the movie, shown in the display of the player's "
     "control bar while the disc plays. Without a title the display stays empty."},
    {2,
     "Main - ID|Required. A unique string identifying this movie (used to find/determine "
     "other CDs for a multi-CD movie). IMPORTANT: Since this ID is also used as directory name "
     "for the Copy secondary audio files to HDD feature, you may ONLY use characters in the ID "
     "string that are valid characters in a file name too !"},
    {3,
     "Main - CDNumber|Required for a multi-CD movie, left out for a movie on one CD. Which CD "
     "of the movie this disc is (not how many CDs there are): 1 for the first CD, 2 for the "
     "second, 3 for the third. Make one description per CD, each with its own number."},
    {4,
     "Main - Delay|Optional, 1 second when left out. The wait in seconds between two jumps "
     "when the player winds fast, and the time it allows for bringing video and secondary "
     "audio into step. Raise it for slow CD drives."},
    {5,
     "Main - ADDITIONAL INFO|The root directory is the folder that becomes the root of the "
     "CD: the description is saved there as LUMO.INI, and every other folder of the wizard is "
     "written relative to it. Title and ID are the only texts of the [MAIN] section; the ID "
     "must be the same on every CD of a multi-CD movie."},
    {6,
     "Movie - Directory|Optional; \".\" is the root directory itself. The folder of the main "
     "movie files on every CD, relative to the root. Special feature videos are looked for in "
     "this folder too."},
    {7,
     "Movie - AVIName|Required. The main movie file on CD 1, in the movie directory: the "
     "video with the primary language. Any file the player can play will do, whatever its "
     "extension."},
    {8,
     "Movie - AVI2Name|Required for a multi-CD movie. The part of the main movie on CD 2, in "
     "the movie directory of that CD."},
    {9,
     "Movie - CD1Frames|Required for a multi-CD movie. The number of frames of the movie part "
     "on CD 1. Load the file into the movie window and press \"Aquire from Movie\" to take its "
     "length. Chapter frames on CD 2 count on from this number."},
    {10,
     "Movie - CD2Frames|Required for a multi-CD movie: it marks the movie as spread over "
     "several CDs. The number of frames of the movie part on CD 2."},
    {11,
     "Movie - ADDITIONAL INFO 1|All frame numbers of a description are frames of their video: "
     "the player runs its movie in frame units. The frame counts tell the player where one "
     "CD ends and the next begins, so that chapters and bookmarks run on over all CDs."},
    {12,
     "Movie - ADDITIONAL INFO 2|For a multi-CD movie the wizard writes the file and frame "
     "keys of all CDs into every description. Save the description once per CD, changing "
     "only the CD number of [MAIN]; the player asks for the right CD when the movie needs "
     "it."},
    {13,
     "Features - Chapter List|Check this when the movie has chapters: a list of chapter "
     "starts (frame numbers) with a title each, for the player's chapter list and the menu's "
     "chapter selections."},
    {14,
     "Features - Special Videos|Check this when the disc holds special feature videos "
     "(trailers, making-of and the like) that the menu or the specials list starts."},
    {15,
     "Features - Languages|Check this when the movie has further audio languages besides the "
     "one in the main movie file, as separate audio files or as tracks of the movie file."},
    {16, "Features - Subtitles|Check this when the disc has subtitle files."},
    {17,
     "Features - Nav Menu|Check this when the disc has a navigation menu: a menu video or "
     "still pictures with clickable selections. Its pages and selections are made afterwards "
     "in the editor."},
    {18,
     "Main - Root Directory|Required. The folder that holds everything of the disc and "
     "becomes the root of the CD. The description is saved there (as LUMO.INI), and all "
     "other folders must lie inside it."},
    {19,
     "Chapters|Optional section. Each entry is the first frame of a chapter and its title; "
     "the chapters are numbered in list order. Frames run on over all CDs. \"Aquire\" takes "
     "the current frame of the movie window; \"Import\" reads the chapters of a DVD "
     "(a VIDEO_TS folder or an IFO file) or of a converted IFO text file."},
    {20,
     "Specials - CD Number|Required with specials. The CD that holds the special feature "
     "videos (1 to 3)."},
    {21,
     "Specials - Data|Each special is a video file in the movie directory and its title, "
     "shown in the player's specials list. The file name may not hold blanks."},
    {22,
     "Languages - Directory|Optional; \".\" is the root directory. The folder of the "
     "language audio files on all CDs, relative to the root. With a multiple audio movie "
     "file this is usually the movie directory."},
    {23,
     "Languages - MultiLangAVI|Optional, off when left out. Check it when the main movie "
     "file carries several audio tracks; the language files are then filter graph files "
     "that play the movie with the wanted track."},
    {24,
     "Languages - Primary Short+Long|Required with languages. The language inside the main "
     "movie file: a short name of 3 letters (ENG), shown in the control bar, and a long name "
     "(English), shown in the language list."},
    {25,
     "Languages - Filenames|Required for every language: its audio file on CD 1 and, for a "
     "multi-CD movie, on CD 2, in the languages directory. The names may not hold blanks or "
     "commas."},
    {26,
     "Languages - Short+Long|Required for every language: a short name of 3 letters, shown "
     "in the control bar, and a long name, shown in the language list."},
    {27,
     "Subtitles - Directory|Optional; \".\" is the root directory. The folder of the "
     "subtitle files, relative to the root."},
    {28,
     "Subtitles - Format|Optional; when left out the player finds it from the first line of "
     "the first subtitle file. The format of all subtitle files of the disc: the player's "
     "own frame-based format, SubViewer/SubMagic before 2.0, SubRip, SubViewer 2.0 or "
     "TMPlayer."},
    {29,
     "Subtitles - Lines|Optional. The largest number of lines of a subtitle. The player "
     "raises it to the largest number it finds in the files, so the value is a hint only."},
    {30,
     "Subtitles - Estimate Display Duration|Optional, off when left out. Check it to show "
     "every subtitle for 1 second plus 1/20 second per character, instead of until its end "
     "time."},
    {31,
     "Subtitles - Short+Long|Required for every subtitle: a short name, shown in the control "
     "bar, and a long name, shown in the subtitle list."},
    {32,
     "Subtitles - Filename|Required for every subtitle: its file in the subtitles "
     "directory. The name may not hold blanks."},
    {33,
     "Menu - Directory|Optional; \".\" is the root directory. The folder of all menu files: "
     "the menu video, the menu audio and the still pictures, relative to the root."},
    {34,
     "Menu - AVIName|Required when the menu has video pages. The menu video that holds the "
     "animations of all pages; video pages play parts of it. Choosing it opens it in the "
     "movie window."},
    {35,
     "Menu - AudioName|Optional. Background audio (WAV, MP3 and the like) played while a "
     "still picture page is shown; it pauses while a video page runs."},
    {36,
     "Menu - Size|Required if your menu only has still pictures. This gives the dimensions "
     "(Number1 is width, Number2 is height) of the menu video and still pictures. If your "
     "menu has a video, you may omit this entry, as the dimensions are taken from the video "
     "itself then."},
    {37, "Menu - StartPage|Required with a menu. The page shown first when the disc starts."},
    {38,
     "Menu - MenuPage|Required with a menu. The page shown when the viewer returns to the "
     "menu from the movie."},
    {39,
     "Menu - ChaptersPage|Optional. The first page of chapter selections; the player can "
     "jump there after the main menu page has looped a number of times."},
    {40,
     "Menu - SpecialsPage|Optional; the menu page when left out. The page shown when a "
     "special feature video ends."},
    {41,
     "Subtitles - DialogString|Optional. The text that marks a subtitle line spoken by a new "
     "speaker (usually a minus sign); such lines get the next dialog colour. Empty: no "
     "dialog colours."},
    {42,
     "Chapters - Add CD 1 Frames|For chapters on CD 2: with this box checked, \"Aquire\" "
     "adds the CD1Frames of the movie page to the current frame, because chapter frames run "
     "on over all CDs."},
    {69,
     "Subtitles - MaxDisplayDuration|Optional; off: a subtitle without end time stays until "
     "the next one. The number of seconds such a subtitle is shown."},
    {70,
     "Movie - CD3Frames|Required for a movie on three CDs. The number of frames of the movie "
     "part on CD 3."},
    {71,
     "Movie - AVI3Name|Required for a movie on three CDs. The part of the main movie on CD 3, "
     "in the movie directory of that CD."},
};

}  // namespace

QString DescriptionWizardHelpText(int entry) {
    // The search runs in table order over every entry, and the first entry with the number wins.
    // The stored UTF-8 text is converted to a new QString on every call.
    for (const auto& [number, text] : kEntries)
        if (number == entry) return QString::fromUtf8(text);
    // An empty string means the number is not in this table, which is what HelpText tests for.
    return QString();
}

QString HelpText(int entry) {
    // This table is searched first, so a number present here is never looked up in the pages
    // wizard's table.
    const QString text = DescriptionWizardHelpText(entry);
    // HelpText(16) returns "Features - Subtitles|Check this when the disc has subtitle files."
    // straight from this table, while HelpText(50) returns whatever PagesWizardHelpText gives for
    // 50.
    return text.isEmpty() ? PagesWizardHelpText(entry) : text;
}

// Everything before the first bar: "Features - Subtitles" in the example above. A text without a
// bar is returned whole, and an empty text gives an empty title.
QString HelpTitle(const QString& text) { return text.section(u'|', 0, 0); }

// Everything after the first bar, so any further bars stay inside the body.
QString HelpBody(const QString& text) {
    const qsizetype bar = text.indexOf(u'|');
    // Without a bar the body is empty, so such a text shows as a title alone.
    return bar < 0 ? QString() : text.mid(bar + 1);
}

}  // namespace lumora
