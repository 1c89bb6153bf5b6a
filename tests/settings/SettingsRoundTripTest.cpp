// A settings file in which every key differs from its default: loading fills every field from
// its own key, and saving writes the same file again, byte for byte.
#include <gtest/gtest.h>

#include "player/settings/SettingsFile.h"
#include "player/settings/SettingsKeys.h"
#include "tests/settings/SettingsSandbox.h"

namespace lumora {
namespace {

using test::SettingsSandbox;

// The lines follow the exact order, spelling and blank-line layout that saving produces, because
// the round-trip test compares the saved bytes with them. Each key's value is chosen to differ
// from its default, which TheFileChangesEveryKey confirms.
QStringList EveryKeyChangedLines() {
    QStringList lines = {
        "[MAIN]",
        "MovieSource=2",
        "MoviePath=/films/Heist/LUMO.INI",
        "CDDrive=/media/cdrom1/",
        "CDDrive2=/media/cdrom2/",
        "AddDroppedToPL=1",
        "AttachMovieWindow=0",
        "AlwaysOnTop=1",
        "AudioCopy=2",
        "AudioDelete=1",
        "AudioDir=/var/tmp/lumora audio/",
        "AutoFullscreenStartCD=0",
        "AutoFullscreenStartFile=1",
        "AutoFullscreenStartMain=1",
        "AutoPlay=0",
        "AutoPlayStartup=1",
        "AutoStartMovie=1",
        "AutoStartMovieSec=45",
        "AutoEjectEnd=1",
        "AutoEjectChange=0",
        "AutoRetract=0",
        "BeginSecLang=1",
        "BlackWindow=1",
        "DefaultSelection=0",
        "DisplayTime=0",
        "FileMode=2",
        "FileRepeat=2",
        "FileShuffle=1",
        "FirstStart=0",
        "HatchClosed=0",
        "HideControls=0",
        "HideControlsSec=12",
        "HideMouse=0",
        "HideMouseSec=9",
        "JumpToChap=1",
        "JumpToChapLoops=4",
        "MenuAtEnd=0",
        "NoPause=1",
        "MinDelay=3",
        "PanAndScan=2",
        "RememberLangSub=0",
        "SkipByClick=0",
        "SkipIntro=1",
        "SkipMenu=1",
        "SkipTransitions=1",
        "Tooltips=0",
        "FullscreenHint=0",
        "",
        "[QUICKINI]",
        "Video=/films/clip.avi",
        "Audio=/films/clip-de.mp3",
        "Subtitle=/films/clip.srt",
        "",
        "[LAYOUT]",
        "ControlBarLeft=100",
        "ControlBarTop=600",
        "Mute=1",
        "Volume=7",
        "Skin=/usr/share/lumora/Skins/Steel/",
        "",
        "[SUBTITLES]",
        "Transparent=1",
        "Font=Liberation Sans",
        "Size=22",
        "Position=0",
        "Alignment=2",
        "UseDialogColor=0",
        "UseBlackSpace=0",
        "IgnoreCR=1",
        "IgnoreStyle=1",
        "CenterVertical=0",
        "Bold=0",
        "Italic=1",
        "Underline=1",
        "Charset=0",
        "Color=$00C0C0C0",
        "DColor1=$00000001",
        "DColor2=$00000002",
        "DColor3=$00000003",
        "DColor4=$00000004",
        "DColor5=$00000005",
        "",
        "[OSD]",
        "Display1,1=0",
        "Display1,2=0",
        "Display2,1=0",
        "Display2,2=0",
        "Display3,1=0",
        "Display3,2=0",
        "Display4,1=0",
        "Display4,2=1",
        "Display5,1=0",
        "Display5,2=1",
        "Display6,1=0",
        "Display6,2=1",
        "Display7,1=0",
        "Display7,2=1",
        "TempVolume=0",
        "TempMode=0",
        "TempChapter=1",
        "TempChapterJump=0",
        "UseMode2=0",
        "DisplayTime=7",
        "",
        "[REMOTE]",
        "Active=1",
        "Kind=2",
        "Port=5",
        "Delay=300",
        "Device=/dev/ttyUSB0",
        "",
        "[PICTURE]",
        "Brightness=60",
        "Contrast=44",
        "Saturation=100",
        "Hue=0",
        "PostProcess=3",
        "",
        "[KEYMAP]",
    };
    // Command n gets code 100 + n, so 1=101 up to kLastCommand, and every command gets a distinct
    // code.
    for (int n = 1; n <= kLastCommand; ++n)
        lines.append(QStringLiteral("%1=%2").arg(n).arg(100 + n));
    // Playlist entry 2 contains é, which SettingsBytes encodes as a single Windows-1252 byte, so
    // loading and saving must both get the encoding right. The final empty string makes the file
    // end in an empty line, that is, two CR LFs.
    lines += QStringList{
        "",
        "[PLAYLIST]",
        "1=/films/a.avi",
        "2=/films/Caf\u00e9 Noir.avi",
        "3=/films/c.mpg",
        "",
        "[RECENT]",
        "1=/films/Heist/LUMO.INI",
        "2=/media/cdrom1/LUMO.INI",
        "",
        "[BOOKMARKS=1]",
        "Movie=Heist",
        "ID=HEIST-2001",
        "NoAudioAsk=1",
        "LastPlayPosition=123456",
        "LastLang=2",
        "LastSub=1",
        "1=1500 Opening titles",
        "2=90000 The vault",
        "",
        "[BOOKMARKS=2]",
        "Movie=Second Movie",
        "ID=SECOND",
        "NoAudioAsk=0",
        "LastPlayPosition=0",
        "LastLang=0",
        "LastSub=3",
        "",
    };
    return lines;
}

// Starts from the defaults of env and sets every field to what EveryKeyChangedLines says.
void FillEveryKeyChanged(LumoraSettings& s, const SettingsEnvironment& env) {
    // Fields that no line of the file sets keep their defaults. The comparison with the loaded
    // record therefore rests only on what the file states.
    SetDefaultSettings(s, env);
    s.MovieSource = 2;
    s.MoviePath = "/films/Heist/LUMO.INI";
    s.CDDrive = "/media/cdrom1/";
    s.CDDrive2 = "/media/cdrom2/";
    s.AddDroppedToPL = true;
    s.AttachMovieWindow = false;
    s.AlwaysOnTop = true;
    s.AudioCopy = 2;
    s.AudioDelete = 1;
    s.AudioDir = "/var/tmp/lumora audio/";
    s.AutoFullscreenStartCD = false;
    s.AutoFullscreenStartFile = true;
    s.AutoFullscreenStartMain = true;
    s.AutoPlay = false;
    s.AutoPlayStartup = true;
    s.AutoStartMovie = true;
    s.AutoStartMovieSec = 45;
    s.AutoEjectEnd = true;
    s.AutoEjectChange = false;
    s.AutoRetract = false;
    s.BeginSecLang = true;
    s.BlackWindow = true;
    // DefaultSelection and DisplayTime are booleans here, matching the 0 written for them in
    // [MAIN].
    s.DefaultSelection = false;
    s.DisplayTime = false;
    s.FileMode = 2;
    s.FileRepeat = 2;
    s.FileShuffle = 1;
    s.FirstStart = 0;
    s.HatchClosed = false;
    s.HideControls = false;
    s.HideControlsSec = 12;
    s.HideMouse = false;
    s.HideMouseSec = 9;
    s.JumpToChap = true;
    s.JumpToChapLoops = 4;
    s.MenuAtEnd = false;
    s.NoPause = true;
    s.MinDelay = 3;
    s.PanAndScan = 2;
    // PanAndScanInUse and TransparentInUse have no key in the file. They must still equal
    // PanAndScan and Transparent after loading, because the whole-record comparison includes them.
    s.PanAndScanInUse = 2;
    s.RememberLangSub = false;
    s.SkipByClick = false;
    s.SkipIntro = true;
    s.SkipMenu = true;
    s.SkipTransitions = true;
    s.Tooltips = false;
    s.FullscreenHint = false;

    s.Video = "/films/clip.avi";
    s.Audio = "/films/clip-de.mp3";
    s.Subtitle = "/films/clip.srt";

    s.ControlBarLeft = 100;
    s.ControlBarTop = 600;
    s.Mute = true;
    s.Volume = 7;
    s.Skin = "/usr/share/lumora/Skins/Steel/";

    s.Transparent = true;
    s.TransparentInUse = true;
    s.Font = "Liberation Sans";
    s.Size = 22;
    s.Position = 0;
    s.Alignment = 2;
    s.UseDialogColor = false;
    s.UseBlackSpace = false;
    s.IgnoreCR = true;
    s.IgnoreStyle = true;
    s.CenterVertical = false;
    s.Bold = false;
    s.Italic = true;
    s.Underline = true;
    s.Charset = 0;
    // Matches Color=$00C0C0C0.
    s.Color = 0xC0C0C0;
    // DColor i holds i, matching DColor1=$00000001 through DColor5=$00000005.
    for (int i = 1; i <= kDialogColours; ++i) s.DColor[i] = i;

    // Column 1 is off for every element, and column 2 is on from element 4 up, matching
    // Display1,1=0 through Display7,2=1.
    for (int element = 1; element <= kOsdElements; ++element) {
        s.Display[element][1] = false;
        s.Display[element][2] = element >= 4;
    }
    s.TempVolume = false;
    s.TempMode = false;
    s.TempChapter = true;
    s.TempChapterJump = false;
    s.UseMode2 = false;
    s.OSDDisplayTime = 7;

    s.Active = true;
    s.Kind = 2;
    s.Port = 5;
    s.Delay = 300;
    s.Device = "/dev/ttyUSB0";

    s.Brightness = 60;
    s.Contrast = 44;
    s.Saturation = 100;
    s.Hue = 0;
    s.PostProcess = 3;

    for (int n = 1; n <= kLastCommand; ++n) s.KeyMap[n] = 100 + n;

    s.Playlist[1] = "/films/a.avi";
    s.Playlist[2] = QString::fromUtf8("/films/Caf\u00e9 Noir.avi");
    s.Playlist[3] = "/films/c.mpg";
    s.PlaylistCount = 3;
    s.Recent[1] = "/films/Heist/LUMO.INI";
    s.Recent[2] = "/media/cdrom1/LUMO.INI";
    s.RecentCount = 2;

    MovieRecord& heist = s.Movies[1];
    heist.Movie = "Heist";
    heist.ID = "HEIST-2001";
    heist.NoAudioAsk = true;
    heist.LastPlayPosition = 123456;
    heist.LastLang = 2;
    heist.LastSub = 1;
    heist.BookmarkCount = 2;
    heist.BookmarkPosition[1] = 1500;
    heist.BookmarkTitle[1] = "Opening titles";
    heist.BookmarkPosition[2] = 90000;
    heist.BookmarkTitle[2] = "The vault";
    // NoAudioAsk, LastPlayPosition and LastLang of record 2 are written as 0 in the file but left
    // at their defaults here, so the comparison holds only while those defaults are zero.
    // BookmarkCount stays at its default as well.
    MovieRecord& second = s.Movies[2];
    second.Movie = "Second Movie";
    second.ID = "SECOND";
    second.LastSub = 3;
    s.MovieCount = 2;
}

// The members are initialized in declaration order before SetUp, so the sandbox and its
// environment exist by the time SetUp fills expected and defaults.
class SettingsRoundTrip : public testing::Test {
  protected:
    SettingsSandbox sandbox;
    std::unique_ptr<LumoraSettings> expected = test::NewSettings();
    std::unique_ptr<LumoraSettings> defaults = test::NewSettings();
    std::unique_ptr<LumoraSettings> loaded = test::NewSettings();
    // These are the bytes the player would write for EveryKeyChangedLines, as CR LF lines in
    // Windows-1252.
    const QByteArray file = test::SettingsBytes(EveryKeyChangedLines());

    void SetUp() override {
        FillEveryKeyChanged(*expected, sandbox.env);
        // The loaded record must carry the path it was read from, so the expected record names the
        // program-folder file.
        expected->SettingsPath = sandbox.ProgramFile();
        SetDefaultSettings(*defaults, sandbox.env);
    }
};

// If some key's value equalled its default, the round trip could pass while loading ignored that
// key. This test rules that out by formatting each key through its Target and Type.
TEST_F(SettingsRoundTrip, TheFileChangesEveryKey) {
    for (const SettingsKey& key : SettingsKeys()) {
        SCOPED_TRACE(key.Name);
        EXPECT_NE(FormatValue(key.Target, key.Type, *expected),
                  FormatValue(key.Target, key.Type, *defaults));
    }
}

TEST_F(SettingsRoundTrip, LoadingFillsEveryFieldAndSavingWritesTheSameBytes) {
    // The file goes into the program folder, and the ReadPath check below expects LoadSettings to
    // read it from there.
    test::WriteBytes(sandbox.ProgramFile(), file);

    // Loading also saves, as result.Save shows. The assertion below stops the test if that save
    // failed, since the byte checks would then mean nothing.
    const SettingsLoadResult result = LoadSettings(*loaded, sandbox.env);

    EXPECT_EQ(result.ReadPath, sandbox.ProgramFile());
    ASSERT_TRUE(result.Save && result.Save->Saved) << result.Save->Error.toStdString();
    // The per-key check names any mismatching key through SCOPED_TRACE. The whole-record
    // comparison after it covers what keys do not list.
    for (const SettingsKey& key : SettingsKeys()) {
        SCOPED_TRACE(key.Name);
        EXPECT_EQ(FormatValue(key.Target, key.Type, *loaded),
                  FormatValue(key.Target, key.Type, *expected));
    }
    EXPECT_TRUE(*loaded == *expected) << "lists, key map, movie records or values in use differ";
    // The save made during loading rewrote the file byte for byte.
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), file);

    // An explicit save from the loaded record must reproduce the same bytes again.
    ASSERT_TRUE(SaveSettings(*loaded, sandbox.env).Saved);
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), file);
}

}  // namespace
}  // namespace lumora
