/*
 * Describes the settings file's layout as data: the section headers, and one row per key giving
 * its section, spelling, value type, default and the LumoraSettings field it fills.
 * SetDefaultSettings walks this table instead of naming fields one by one. Rows are built in
 * constant expressions, so a key whose type does not fit its field stops the build. A default is
 * either fixed text or a function of the SettingsEnvironment, and DefaultValueText picks whichever
 * the row has.
 */
#include "player/settings/SettingsKeys.h"

#include <array>
#include <stdexcept>

namespace lumora {
namespace {

using S = LumoraSettings;
using enum SettingsSection;
using enum KeyType;

// Pairs each section with its header text as it appears in the file, brackets included.
constexpr std::array<SectionHeader, 10> kHeaders = {{
    {Main, "[MAIN]"},
    {QuickIni, "[QUICKINI]"},
    {Layout, "[LAYOUT]"},
    {Subtitles, "[SUBTITLES]"},
    {Osd, "[OSD]"},
    {Remote, "[REMOTE]"},
    {Picture, "[PICTURE]"},
    {Keymap, "[KEYMAP]"},
    {Playlist, "[PLAYLIST]"},
    {Recent, "[RECENT]"},
}};

// Throwing inside a constexpr function turns a type mismatch into a compile error while kKeys is
// built, because a throw cannot be evaluated in a constant expression. The row keeps the fixed
// text and leaves MachineDefault null.
constexpr SettingsKey Key(SettingsSection section, const char* name, KeyType type,
                          const char* fixedDefault, Field<S> target) {
    if (!FitsField(type, target)) throw std::logic_error("key type does not fit its field");
    return {section, name, type, fixedDefault, nullptr, target};
}

// Same check; here FixedDefault is null, and the default is computed from the environment each
// time DefaultValueText is called.
constexpr SettingsKey MachineKey(SettingsSection section, const char* name, KeyType type,
                                 QString (*machineDefault)(const SettingsEnvironment&),
                                 Field<S> target) {
    if (!FitsField(type, target)) throw std::logic_error("key type does not fit its field");
    return {section, name, type, nullptr, machineDefault, target};
}

// Machine defaults return text, like fixed ones, so numeric defaults are formatted as decimal
// strings.
QString CdRootDefault(const SettingsEnvironment& e) { return e.DefaultCDRoot; }
QString ProgramDirDefault(const SettingsEnvironment& e) { return e.ProgramDir; }
// Example: screen 1024 by 768, bar 400 by 60: left gives "312" and top gives 768 - 60 - 2 = "706".
QString BarLeftDefault(const SettingsEnvironment& e) {
    return QString::number(DefaultControlBarLeft(e));
}
QString BarTopDefault(const SettingsEnvironment& e) {
    return QString::number(DefaultControlBarTop(e));
}

// One row per key, grouped by section; this is the order SettingsKeys yields and
// SetDefaultSettings applies. Display keys are named "DisplayE,M" and fill Display[E][M], and
// DColor1..5 fill DColor[1..5]; index 0 of each array has no row. DisplayTime appears twice: as a
// Bool in Main for DisplayTime and as an Int in Osd for OSDDisplayTime. Colour defaults are "$"
// followed by eight hex digits in the 0x00BBGGRR order of Color. The control bar keys take machine
// defaults because they depend on the screen size.
constexpr auto kKeys = std::to_array<SettingsKey>({
    Key(Main, "MovieSource", Int, "1", FieldOf<&S::MovieSource>()),
    Key(Main, "MoviePath", Text, "", FieldOf<&S::MoviePath>()),
    MachineKey(Main, "CDDrive", Text, CdRootDefault, FieldOf<&S::CDDrive>()),
    Key(Main, "CDDrive2", Text, "", FieldOf<&S::CDDrive2>()),
    Key(Main, "AddDroppedToPL", Bool, "0", FieldOf<&S::AddDroppedToPL>()),
    Key(Main, "AttachMovieWindow", Bool, "1", FieldOf<&S::AttachMovieWindow>()),
    Key(Main, "AlwaysOnTop", Bool, "0", FieldOf<&S::AlwaysOnTop>()),
    Key(Main, "AudioCopy", Int, "0", FieldOf<&S::AudioCopy>()),
    Key(Main, "AudioDelete", Int, "0", FieldOf<&S::AudioDelete>()),
    MachineKey(Main, "AudioDir", Text, ProgramDirDefault, FieldOf<&S::AudioDir>()),
    Key(Main, "AutoFullscreenStartCD", Bool, "1", FieldOf<&S::AutoFullscreenStartCD>()),
    Key(Main, "AutoFullscreenStartFile", Bool, "0", FieldOf<&S::AutoFullscreenStartFile>()),
    Key(Main, "AutoFullscreenStartMain", Bool, "0", FieldOf<&S::AutoFullscreenStartMain>()),
    Key(Main, "AutoPlay", Bool, "1", FieldOf<&S::AutoPlay>()),
    Key(Main, "AutoPlayStartup", Bool, "0", FieldOf<&S::AutoPlayStartup>()),
    Key(Main, "AutoStartMovie", Bool, "0", FieldOf<&S::AutoStartMovie>()),
    Key(Main, "AutoStartMovieSec", Int, "120", FieldOf<&S::AutoStartMovieSec>()),
    Key(Main, "AutoEjectEnd", Bool, "0", FieldOf<&S::AutoEjectEnd>()),
    Key(Main, "AutoEjectChange", Bool, "1", FieldOf<&S::AutoEjectChange>()),
    Key(Main, "AutoRetract", Bool, "1", FieldOf<&S::AutoRetract>()),
    Key(Main, "BeginSecLang", Bool, "0", FieldOf<&S::BeginSecLang>()),
    Key(Main, "BlackWindow", Bool, "0", FieldOf<&S::BlackWindow>()),
    Key(Main, "DefaultSelection", Bool, "1", FieldOf<&S::DefaultSelection>()),
    Key(Main, "DisplayTime", Bool, "1", FieldOf<&S::DisplayTime>()),
    Key(Main, "FileMode", Int, "1", FieldOf<&S::FileMode>()),
    Key(Main, "FileRepeat", Int, "0", FieldOf<&S::FileRepeat>()),
    Key(Main, "FileShuffle", Int, "0", FieldOf<&S::FileShuffle>()),
    Key(Main, "FirstStart", Int, "1", FieldOf<&S::FirstStart>()),
    Key(Main, "HatchClosed", Bool, "1", FieldOf<&S::HatchClosed>()),
    Key(Main, "HideControls", Bool, "1", FieldOf<&S::HideControls>()),
    Key(Main, "HideControlsSec", Int, "30", FieldOf<&S::HideControlsSec>()),
    Key(Main, "HideMouse", Bool, "1", FieldOf<&S::HideMouse>()),
    Key(Main, "HideMouseSec", Int, "5", FieldOf<&S::HideMouseSec>()),
    Key(Main, "JumpToChap", Bool, "0", FieldOf<&S::JumpToChap>()),
    Key(Main, "JumpToChapLoops", Int, "1", FieldOf<&S::JumpToChapLoops>()),
    Key(Main, "MenuAtEnd", Bool, "1", FieldOf<&S::MenuAtEnd>()),
    Key(Main, "NoPause", Bool, "0", FieldOf<&S::NoPause>()),
    Key(Main, "MinDelay", Int, "1", FieldOf<&S::MinDelay>()),
    Key(Main, "PanAndScan", Int, "0", FieldOf<&S::PanAndScan>()),
    Key(Main, "RememberLangSub", Bool, "1", FieldOf<&S::RememberLangSub>()),
    Key(Main, "SkipByClick", Bool, "1", FieldOf<&S::SkipByClick>()),
    Key(Main, "SkipIntro", Bool, "0", FieldOf<&S::SkipIntro>()),
    Key(Main, "SkipMenu", Bool, "0", FieldOf<&S::SkipMenu>()),
    Key(Main, "SkipTransitions", Bool, "0", FieldOf<&S::SkipTransitions>()),
    Key(Main, "Tooltips", Bool, "1", FieldOf<&S::Tooltips>()),
    Key(Main, "FullscreenHint", Bool, "1", FieldOf<&S::FullscreenHint>()),

    Key(QuickIni, "Video", Text, "", FieldOf<&S::Video>()),
    Key(QuickIni, "Audio", Text, "", FieldOf<&S::Audio>()),
    Key(QuickIni, "Subtitle", Text, "", FieldOf<&S::Subtitle>()),

    MachineKey(Layout, "ControlBarLeft", Int, BarLeftDefault, FieldOf<&S::ControlBarLeft>()),
    MachineKey(Layout, "ControlBarTop", Int, BarTopDefault, FieldOf<&S::ControlBarTop>()),
    Key(Layout, "Mute", Bool, "0", FieldOf<&S::Mute>()),
    Key(Layout, "Volume", Int, "11", FieldOf<&S::Volume>()),
    Key(Layout, "Skin", Text, "", FieldOf<&S::Skin>()),

    Key(Subtitles, "Transparent", Bool, "0", FieldOf<&S::Transparent>()),
    Key(Subtitles, "Font", Text, "Arial", FieldOf<&S::Font>()),
    Key(Subtitles, "Size", Int, "15", FieldOf<&S::Size>()),
    Key(Subtitles, "Position", Int, "1", FieldOf<&S::Position>()),
    Key(Subtitles, "Alignment", Int, "0", FieldOf<&S::Alignment>()),
    Key(Subtitles, "UseDialogColor", Bool, "1", FieldOf<&S::UseDialogColor>()),
    Key(Subtitles, "UseBlackSpace", Bool, "1", FieldOf<&S::UseBlackSpace>()),
    Key(Subtitles, "IgnoreCR", Bool, "0", FieldOf<&S::IgnoreCR>()),
    Key(Subtitles, "IgnoreStyle", Bool, "0", FieldOf<&S::IgnoreStyle>()),
    Key(Subtitles, "CenterVertical", Bool, "1", FieldOf<&S::CenterVertical>()),
    Key(Subtitles, "Bold", Bool, "1", FieldOf<&S::Bold>()),
    Key(Subtitles, "Italic", Bool, "0", FieldOf<&S::Italic>()),
    Key(Subtitles, "Underline", Bool, "0", FieldOf<&S::Underline>()),
    Key(Subtitles, "Charset", Int, "1", FieldOf<&S::Charset>()),
    Key(Subtitles, "Color", Colour, "$00FFFFFF", FieldOf<&S::Color>()),
    Key(Subtitles, "DColor1", Colour, "$00FFFFFF", FieldOf<&S::DColor, 1>()),
    Key(Subtitles, "DColor2", Colour, "$0000FFFF", FieldOf<&S::DColor, 2>()),
    Key(Subtitles, "DColor3", Colour, "$00FFFF00", FieldOf<&S::DColor, 3>()),
    Key(Subtitles, "DColor4", Colour, "$0000FF00", FieldOf<&S::DColor, 4>()),
    Key(Subtitles, "DColor5", Colour, "$000000FF", FieldOf<&S::DColor, 5>()),

    // OSD elements: 1 time, 2 playing mode, 3 chapter, 4 seek bar, 5 volume bar, 6 movie
    // information, 7 video information. Mode 2 shows only the first three by default.
    Key(Osd, "Display1,1", Bool, "1", FieldOf<&S::Display, 1, 1>()),
    Key(Osd, "Display1,2", Bool, "1", FieldOf<&S::Display, 1, 2>()),
    Key(Osd, "Display2,1", Bool, "1", FieldOf<&S::Display, 2, 1>()),
    Key(Osd, "Display2,2", Bool, "1", FieldOf<&S::Display, 2, 2>()),
    Key(Osd, "Display3,1", Bool, "1", FieldOf<&S::Display, 3, 1>()),
    Key(Osd, "Display3,2", Bool, "1", FieldOf<&S::Display, 3, 2>()),
    Key(Osd, "Display4,1", Bool, "1", FieldOf<&S::Display, 4, 1>()),
    Key(Osd, "Display4,2", Bool, "0", FieldOf<&S::Display, 4, 2>()),
    Key(Osd, "Display5,1", Bool, "1", FieldOf<&S::Display, 5, 1>()),
    Key(Osd, "Display5,2", Bool, "0", FieldOf<&S::Display, 5, 2>()),
    Key(Osd, "Display6,1", Bool, "1", FieldOf<&S::Display, 6, 1>()),
    Key(Osd, "Display6,2", Bool, "0", FieldOf<&S::Display, 6, 2>()),
    Key(Osd, "Display7,1", Bool, "1", FieldOf<&S::Display, 7, 1>()),
    Key(Osd, "Display7,2", Bool, "0", FieldOf<&S::Display, 7, 2>()),
    Key(Osd, "TempVolume", Bool, "1", FieldOf<&S::TempVolume>()),
    Key(Osd, "TempMode", Bool, "1", FieldOf<&S::TempMode>()),
    Key(Osd, "TempChapter", Bool, "0", FieldOf<&S::TempChapter>()),
    Key(Osd, "TempChapterJump", Bool, "1", FieldOf<&S::TempChapterJump>()),
    Key(Osd, "UseMode2", Bool, "1", FieldOf<&S::UseMode2>()),
    Key(Osd, "DisplayTime", Int, "3", FieldOf<&S::OSDDisplayTime>()),

    Key(Remote, "Active", Bool, "0", FieldOf<&S::Active>()),
    Key(Remote, "Kind", Int, "1", FieldOf<&S::Kind>()),
    Key(Remote, "Port", Int, "2", FieldOf<&S::Port>()),
    Key(Remote, "Delay", Int, "750", FieldOf<&S::Delay>()),
    Key(Remote, "Device", Text, "", FieldOf<&S::Device>()),
    Key(Picture, "Brightness", Int, "50", FieldOf<&S::Brightness>()),
    Key(Picture, "Contrast", Int, "50", FieldOf<&S::Contrast>()),
    Key(Picture, "Saturation", Int, "50", FieldOf<&S::Saturation>()),
    Key(Picture, "Hue", Int, "50", FieldOf<&S::Hue>()),
    Key(Picture, "PostProcess", Int, "0", FieldOf<&S::PostProcess>()),
});

}  // namespace

// Both accessors return spans over static tables that last for the whole program, so the spans
// never dangle.
std::span<const SectionHeader> SettingsSectionHeaders() { return kHeaders; }

std::span<const SettingsKey> SettingsKeys() { return kKeys; }

// Linear scan over kKeys. The section must match exactly, while the name is compared without
// regard to case, so "mute" under [LAYOUT] finds Mute. Because the section is part of the match,
// DisplayTime under [MAIN] and under [OSD] reach different rows. The first matching row wins, so a
// second row with the same section and name would never be found; null when nothing matches.
const SettingsKey* FindSettingsKey(SettingsSection section, QStringView name) {
    for (const SettingsKey& key : kKeys)
        if (key.Section == section &&
            QLatin1String(key.Name).compare(name, Qt::CaseInsensitive) == 0)
            return &key;
    return nullptr;
}

// A machine default wins when the row has one; otherwise the fixed text is returned, which may be
// empty, as for MoviePath or Skin. Example: ControlBarLeft yields the decimal text of
// DefaultControlBarLeft for this environment.
QString DefaultValueText(const SettingsKey& key, const SettingsEnvironment& environment) {
    return key.MachineDefault ? key.MachineDefault(environment)
                              : QString::fromLatin1(key.FixedDefault);
}

}  // namespace lumora
