// The names of the disc description's sections and keys and its ID line, shared by the player's
// reader and the authoring tool's writer. Keys are matched in upper case; the writer spells them
// in mixed case.
#pragma once

namespace lumora::names {

inline constexpr char kIdLine[] = "[Lumora Ini File]";
inline constexpr char kDiscFileName[] = "LUMO.INI";

inline constexpr char kMain[] = "[MAIN]";
inline constexpr char kMovie[] = "[MOVIE]";
inline constexpr char kChapters[] = "[CHAPTERS]";
inline constexpr char kLanguages[] = "[LANGUAGES]";
inline constexpr char kSubtitles[] = "[SUBTITLES]";
inline constexpr char kSpecials[] = "[SPECIALS]";
inline constexpr char kMenu[] = "[MENU]";
inline constexpr char kPagePrefix[] = "[PAGE";            // "[PAGE=n]"
inline constexpr char kSelectionPrefix[] = "[SELECTION";  // "[SELECTION=n]"

// [MAIN]
inline constexpr char kTitle[] = "TITLE";
inline constexpr char kId[] = "ID";
inline constexpr char kCdNumber[] = "CDNUMBER";
inline constexpr char kDelay[] = "DELAY";
inline constexpr char kMenuAvailable[] = "MENUAVAILABLE";
inline constexpr char kChaptersAvailable[] = "CHAPTERSAVAILABLE";

// shared by several sections
inline constexpr char kDirectory[] = "DIRECTORY";
inline constexpr char kFile[] = "FILE";
inline constexpr char kAviName[] = "AVINAME";

// [MOVIE]
inline constexpr char kAvi2Name[] = "AVI2NAME";
inline constexpr char kAviName2[] = "AVINAME2";
inline constexpr char kAvi3Name[] = "AVI3NAME";
inline constexpr char kAviName3[] = "AVINAME3";
inline constexpr char kCd1Frames[] = "CD1FRAMES";
inline constexpr char kCd2Frames[] = "CD2FRAMES";
inline constexpr char kCd3Frames[] = "CD3FRAMES";

// [LANGUAGES]
inline constexpr char kMultipleAudioAvi[] = "MULTIPLEAUDIOAVI";
inline constexpr char kPrimary[] = "PRIMARY";

// [SUBTITLES]
inline constexpr char kFormat[] = "FORMAT";
inline constexpr char kDialogString[] = "DIALOGSTRING";
inline constexpr char kLines[] = "LINES";
inline constexpr char kEstimateDisplayDuration[] = "ESTIMATEDISPLAYDURATION";
inline constexpr char kMaxDisplayDuration[] = "MAXDISPLAYDURATION";
inline constexpr char kOffset[] = "OFFSET";
inline constexpr char kMultiplier[] = "MULTIPLIER";

// [SPECIALS]
inline constexpr char kCd[] = "CD";

// [MENU]
inline constexpr char kAudioName[] = "AUDIONAME";
inline constexpr char kSize[] = "SIZE";
inline constexpr char kStartPage[] = "STARTPAGE";
inline constexpr char kMenuPage[] = "MENUPAGE";
inline constexpr char kChaptersPage[] = "CHAPTERSPAGE";
inline constexpr char kSpecialsPage[] = "SPECIALSPAGE";

// [PAGE=n] and [SELECTION=n]
inline constexpr char kCopyFrom[] = "COPYFROM";
inline constexpr char kBackgroundMode[] = "BACKGROUNDMODE";
inline constexpr char kPictureFile[] = "PICTUREFILE";
inline constexpr char kVideoRange[] = "VIDEORANGE";
inline constexpr char kVideoLoop[] = "VIDEOLOOP";
inline constexpr char kPictureDuration[] = "PICTUREDURATION";
inline constexpr char kJumpAtEnd[] = "JUMPATEND";
inline constexpr char kActionAtEnd[] = "ACTIONATEND";
inline constexpr char kSelectionAvailable[] = "SELECTIONAVAILABLE";
inline constexpr char kSelectionOrdering[] = "SELECTIONORDERING";
inline constexpr char kDefaultSelection[] = "DEFAULTSELECTION";
inline constexpr char kProhibitSelectionBefore[] = "PROHIBITSELECTIONBEFORE";
inline constexpr char kProhibitSelectionAfter[] = "PROHIBITSELECTIONAFTER";
inline constexpr char kArea[] = "AREA";
inline constexpr char kAction[] = "ACTION";
inline constexpr char kParameter[] = "PARAMETER";

}  // namespace lumora::names
