// The player's settings: one process-wide record, read and written directly by every part of the
// player and saved whole to the settings file. Fields are named by the keys of the file; the one
// clash, DisplayTime of [OSD] beside DisplayTime of [MAIN], is OSDDisplayTime here. Numbered lists
// are addressed 1..N as in the file; slot 0 is never used. The defaults live in the key table
// (SettingsKeys.cpp): a record is zero until SetDefaultSettings or LoadSettings fills it.
#pragma once

#include <QString>
#include <array>

#include "player/commands/PlayerCommands.h"

namespace lumora {

inline constexpr int kPlaylistCapacity = 100;
inline constexpr int kRecentCapacity = 20;
inline constexpr int kMovieCapacity = 100;
inline constexpr int kBookmarkCapacity = 100;
inline constexpr int kOsdElements = 7;
inline constexpr int kOsdModes = 2;
// FileMode: discs (with Quick-INI) or the playlist's files.
inline constexpr int kLumoMode = 1;
inline constexpr int kFileMode = 2;
// MovieSource, in LUMO mode: the disc in the primary CD drive, a description file, Quick-INI.
inline constexpr int kSourceDrive = 1;
inline constexpr int kSourceFile = 2;
inline constexpr int kSourceQuickIni = 3;
// FileRepeat, in FILE mode: no repeat, the file playing, the whole playlist.
inline constexpr int kRepeatOff = 0;
inline constexpr int kRepeatOne = 1;
inline constexpr int kRepeatAll = 2;
inline constexpr int kDialogColours = 5;

// What the player remembers of one movie, told apart by the description's ID.
struct MovieRecord {
    QString Movie;
    QString ID;
    int LastPlayPosition = 0;  // whole-movie frame; 0 = none
    int BookmarkCount = 0;     // 0..kBookmarkCapacity
    int LastLang = 0;
    int LastSub = 0;
    bool NoAudioAsk = false;
    std::array<int, kBookmarkCapacity + 1> BookmarkPosition{};  // [1..BookmarkCount], frames
    std::array<QString, kBookmarkCapacity + 1> BookmarkTitle;   // [1..BookmarkCount]

    bool operator==(const MovieRecord&) const = default;
};

struct LumoraSettings {
    QString SettingsPath;  // the file in use; set by LoadSettings, written by SaveSettings
    // The file in use was found and could not be read: it is never saved over, so the user's own
    // settings outlive a run that had to start from the defaults.
    bool SettingsUnreadable = false;

    // [MAIN]
    int MovieSource{};
    QString MoviePath;
    QString CDDrive;  // mount point of the primary CD drive
    QString CDDrive2;
    bool AddDroppedToPL{};
    bool AttachMovieWindow{};
    bool AlwaysOnTop{};
    int AudioCopy{};
    int AudioDelete{};
    QString AudioDir;
    bool AutoFullscreenStartCD{};
    bool AutoFullscreenStartFile{};
    bool AutoFullscreenStartMain{};
    bool AutoPlay{};
    bool AutoPlayStartup{};
    bool AutoStartMovie{};
    int AutoStartMovieSec{};
    bool AutoEjectEnd{};
    bool AutoEjectChange{};
    bool AutoRetract{};
    bool BeginSecLang{};
    bool BlackWindow{};
    bool DefaultSelection{};
    bool DisplayTime{};
    int FileMode{};  // kLumoMode or kFileMode
    int FileRepeat{};
    int FileShuffle{};
    int FirstStart{};
    bool HatchClosed{};
    bool HideControls{};
    int HideControlsSec{};
    bool HideMouse{};
    int HideMouseSec{};
    bool JumpToChap{};
    int JumpToChapLoops{};
    bool MenuAtEnd{};
    bool NoPause{};
    int MinDelay{};
    int PanAndScan{};       // the stored value: the dialog changes it, the file keeps it
    int PanAndScanInUse{};  // the value this run plays with, taken from PanAndScan at load
    bool RememberLangSub{};
    bool SkipByClick{};
    bool SkipIntro{};
    bool SkipMenu{};
    bool SkipTransitions{};
    bool Tooltips{};
    // Our own key, written last in [MAIN]: the hint on how to leave fullscreen, until the user
    // turns it off.
    bool FullscreenHint{};

    // [QUICKINI]
    QString Video;
    QString Audio;
    QString Subtitle;

    // [LAYOUT]
    int ControlBarLeft{};
    int ControlBarTop{};
    bool Mute{};
    int Volume{};
    QString Skin;

    // [SUBTITLES]
    bool Transparent{};       // stored value, like PanAndScan
    bool TransparentInUse{};  // taken from Transparent at load
    QString Font;
    int Size{};
    int Position{};
    int Alignment{};
    bool UseDialogColor{};
    bool UseBlackSpace{};
    bool IgnoreCR{};
    bool IgnoreStyle{};
    bool CenterVertical{};
    bool Bold{};
    bool Italic{};
    bool Underline{};
    int Charset{};
    int Color{};                                   // 0x00BBGGRR
    std::array<int, kDialogColours + 1> DColor{};  // [1..5]

    // [OSD]
    std::array<std::array<bool, kOsdModes + 1>, kOsdElements + 1> Display{};  // [element][mode]
    bool TempVolume{};
    bool TempMode{};
    bool TempChapter{};
    bool TempChapterJump{};
    bool UseMode2{};
    int OSDDisplayTime{};

    // [REMOTE]
    bool Active{};
    int Kind{};
    int Port{};
    int Delay{};
    QString Device;  // any serial device; empty = the one numbered by Port

    // [PICTURE]: the picture levels of every video, slider positions 0..100 (50: unchanged),
    // and the post-processing step 0..4 (0: none).
    int Brightness{};
    int Contrast{};
    int Saturation{};
    int Hue{};
    int PostProcess{};

    KeyMapTable KeyMap{};

    std::array<QString, kPlaylistCapacity + 1> Playlist;
    int PlaylistCount = 0;

    std::array<QString, kRecentCapacity + 1> Recent;  // oldest first
    int RecentCount = 0;

    std::array<MovieRecord, kMovieCapacity + 1> Movies;
    int MovieCount = 0;
    int CurrentMovie = 0;  // record of the loaded movie; 0 = none

    bool operator==(const LumoraSettings&) const = default;
};

struct SettingsEnvironment;

// Every key to its default, the lists and the movie table emptied, the built-in key map copied.
// SettingsPath is left as it is.
void SetDefaultSettings(LumoraSettings& settings, const SettingsEnvironment& environment);

}  // namespace lumora
