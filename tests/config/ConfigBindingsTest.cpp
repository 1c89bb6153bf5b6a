// The configuration dialog's table: every control bound to one key of the settings file, the
// settings it edits each reached by one control, the numeric fallbacks and bounds, and filling
// and storing that give back what they were given.
#include <gtest/gtest.h>

#include <set>

#include "player/config/ConfigBindings.h"
#include "player/config/PictureLevels.h"
#include "player/settings/SettingsEnvironment.h"

namespace lumora {
namespace {

bool Exists(const QString&) { return true; }
bool Missing(const QString&) { return false; }

// Finds a binding by control name. An unknown name throws, so a renamed control fails the test
// instead of using some other row.
const ConfigBinding& Binding(const char* control) {
    for (const ConfigBinding& binding : ConfigBindings())
        if (QLatin1String(binding.Control) == QLatin1String(control)) return binding;
    throw std::logic_error(control);
}

// Settings as SetDefaultSettings makes them for an empty environment; the fill and store cases
// start here.
LumoraSettings Defaults() {
    LumoraSettings settings;
    SetDefaultSettings(settings, SettingsEnvironment{});
    return settings;
}

// Checks the table in both directions. Each control and switch name is used once, each key is
// bound once, and its type fits the control kind. Every key of the file is bound unless it is
// listed in notEdited.
TEST(ConfigBindings, EveryControlHasOneKeyOfFittingTypeAndEveryKeyOneControl) {
    std::set<QString> controls;
    std::set<const SettingsKey*> keys;
    for (const ConfigBinding& binding : ConfigBindings()) {
        // Keys are collected by address. The comparison with &key below works only because KeyOf
        // returns the entry of SettingsKeys() itself.
        const SettingsKey* key = KeyOf(binding);
        ASSERT_NE(key, nullptr) << binding.Control;
        EXPECT_TRUE(controls.insert(QString::fromLatin1(binding.Control)).second)
            << binding.Control;
        EXPECT_TRUE(keys.insert(key).second) << binding.Key;
        switch (binding.Kind) {
            case ControlKind::Check:
                EXPECT_EQ(key->Type, KeyType::Bool) << binding.Control;
                break;
            case ControlKind::Number:
            case ControlKind::Index:
                EXPECT_EQ(key->Type, KeyType::Int) << binding.Control;
                break;
            case ControlKind::Colour:
                EXPECT_EQ(key->Type, KeyType::Colour) << binding.Control;
                break;
            case ControlKind::Text:
            case ControlKind::ChosenFile:
                EXPECT_EQ(key->Type, KeyType::Text) << binding.Control;
                break;
            // An optional text has a second control, its switch, whose name must also be unused by
            // any other binding.
            case ControlKind::OptionalText:
                EXPECT_EQ(key->Type, KeyType::Text) << binding.Control;
                ASSERT_NE(binding.Switch, nullptr);
                EXPECT_TRUE(controls.insert(QString::fromLatin1(binding.Switch)).second);
                break;
        }
    }
    // The keys of the file the dialog does not edit through the table: kept by the player
    // itself, the key map and the lists, the font dialog's character set, our own serial device
    // and fullscreen hint, and the picture levels, which only the picture tab's Apply stores.
    const std::set<QString> notEdited = {
        "FileMode",       "FileRepeat",    "FileShuffle",    "FirstStart", "HatchClosed",
        "ControlBarLeft", "ControlBarTop", "Mute",           "Volume",     "Skin",
        "Charset",        "Device",        "FullscreenHint", "Brightness", "Contrast",
        "Saturation",     "Hue",           "PostProcess"};
    // Exactly one of the two must hold for each key. A key that is both bound and listed, or
    // neither, fails here.
    for (const SettingsKey& key : SettingsKeys()) {
        const bool edited = keys.count(&key) == 1;
        EXPECT_NE(edited, notEdited.count(QString::fromLatin1(key.Name)) == 1) << key.Name;
    }
}

struct NumberCase {
    const char* control;
    const char* text;
    int stored;
};

TEST(ConfigBindings, NumericFieldsTakeTheirFallbackAndKeepToTheirBounds) {
    // Empty text takes the field's fallback, a value past a bound is held to that bound, and
    // spaces around a number are ignored. For example, MinDelay empty gives 5 and 0 rises to 1,
    // and RemoteDelay 3000 falls to 2000 and -5 rises to 0. A 20-digit value gives 60, like 99,
    // instead of overflowing.
    const NumberCase cases[] = {
        {"edtMinDelay", "", 5},
        {"edtMinDelay", "0", 1},
        {"edtMinDelay", "3", 3},
        {"edtRemoteDelay", "3000", 2000},
        {"edtRemoteDelay", "0", 0},
        {"edtRemoteDelay", "", 750},
        {"edtRemoteDelay", "-5", 0},
        {"edtAutoStartMovie", "", 120},
        {"edtAutoStartMovie", "500", 120},
        {"edtHideControls", "", 3},
        {"edtHideControls", "99", 60},
        {"edtHideMouse", " 7 ", 7},
        {"edtJumpToChap", "", 1},
        {"edtOSDTime", "11", 10},
        {"edtOSDTime", "", 3},
        {"edtRemotePort", "9", 8},
        {"edtHideControls", "99999999999999999999", 60},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(NumberToStore(Binding(c.control), QString::fromLatin1(c.text)), c.stored)
            << c.control << " \"" << c.text << '"';
    // Text with letters is no number at all. The result is nullopt, not the fallback, which lets
    // the caller keep the old value.
    EXPECT_EQ(NumberToStore(Binding("edtMinDelay"), "abc"), std::nullopt);
    EXPECT_EQ(NumberToStore(Binding("edtRemoteDelay"), "5x"), std::nullopt);
}

// Non-default values in a text, an index, a two-dimensional check array and a colour array go
// through FillConfig and straight back through StoreConfig. No messages and equal settings show
// each binding reads and writes the same place.
TEST(ConfigBindings, FillingThenStoringChangesNothing) {
    LumoraSettings settings = Defaults();
    settings.CDDrive2 = "/media/cdrom1";
    settings.MovieSource = 3;
    settings.Kind = 1;
    settings.Display[4][2] = true;
    settings.DColor[3] = 0x123456;
    const LumoraSettings before = settings;
    EXPECT_TRUE(StoreConfig(FillConfig(settings, Exists), settings).isEmpty());
    EXPECT_TRUE(settings == before);
}

TEST(ConfigBindings, ValuesReachTheirKeys) {
    LumoraSettings settings = Defaults();
    ConfigValues values = FillConfig(settings, Exists);
    EXPECT_EQ(values.at("pgcSource"), QVariant(0));  // MovieSource 1 is the first tab
    values["chkAlwaysOnTop"] = true;
    values["edtHideControls"] = QString("12");
    // Tab indexes are stored one higher: pgcSource 2 becomes MovieSource 3, matching tab 0 for
    // MovieSource 1 above.
    values["pgcSource"] = 2;
    // The same offset holds for the combo: index 0 stores Kind 1.
    values["cmbRemoteKind"] = 0;
    values["rgrSubAlign"] = 2;
    // The digits after the control name pick the slots: shpSubColor5 reaches DColor[5], and
    // chkOSDDisplay72 reaches Display[7][2].
    values["shpSubColor5"] = 0x00ABCDEF;
    values["chkOSDDisplay72"] = true;
    values["edtQIAudio"] = QString("/films/a.mp3");
    EXPECT_TRUE(StoreConfig(values, settings).isEmpty());
    EXPECT_TRUE(settings.AlwaysOnTop);
    EXPECT_EQ(settings.HideControlsSec, 12);
    EXPECT_EQ(settings.MovieSource, 3);
    EXPECT_EQ(settings.Kind, 1);
    EXPECT_EQ(settings.Alignment, 2);
    EXPECT_EQ(settings.DColor[5], 0x00ABCDEF);
    EXPECT_TRUE(settings.Display[7][2]);
    EXPECT_EQ(settings.Audio, "/films/a.mp3");
}

// A field holding no number is skipped while the others are still stored. A single message names
// both the setting and the refused text.
TEST(ConfigBindings, TextThatIsNoNumberKeepsTheOldValueAndTellsTheUser) {
    LumoraSettings settings = Defaults();
    settings.MinDelay = 4;
    ConfigValues values = FillConfig(settings, Exists);
    values["edtMinDelay"] = QString("fast");
    values["edtHideMouse"] = QString("9");
    const QStringList messages = StoreConfig(values, settings);
    EXPECT_EQ(settings.MinDelay, 4);
    EXPECT_EQ(settings.HideMouseSec, 9);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("MinDelay")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("fast")) << messages[0].toStdString();
}

// drvCDDrive2 reaches CDDrive2 only while chkUseSecCD is ticked. When filling, the tick follows
// whether CDDrive2 holds a drive.
TEST(ConfigBindings, TheSecondDriveIsStoredOnlyWhileTicked) {
    LumoraSettings settings = Defaults();
    ConfigValues values = FillConfig(settings, Exists);
    EXPECT_EQ(values.at("chkUseSecCD"), QVariant(false));
    values["drvCDDrive2"] = QString("/media/cdrom1");
    StoreConfig(values, settings);
    EXPECT_EQ(settings.CDDrive2, "");
    values["chkUseSecCD"] = true;
    StoreConfig(values, settings);
    EXPECT_EQ(settings.CDDrive2, "/media/cdrom1");
    EXPECT_EQ(FillConfig(settings, Exists).at("chkUseSecCD"), QVariant(true));
}

// With Missing, the stored file is not found, so the field shows kNoFileChosen. Storing that
// placeholder keeps the old MoviePath, while a real path replaces it. With Exists, the field shows
// the path itself.
TEST(ConfigBindings, TheMovieFileFieldNeverStoresItsPlaceholder) {
    LumoraSettings settings = Defaults();
    settings.MoviePath = "/films/gone/LUMO.INI";
    ConfigValues values = FillConfig(settings, Missing);
    EXPECT_EQ(values.at("edtMovieDir"), QVariant(QString(kNoFileChosen)));
    StoreConfig(values, settings);
    EXPECT_EQ(settings.MoviePath, "/films/gone/LUMO.INI");
    values["edtMovieDir"] = QString("/films/new/LUMO.INI");
    StoreConfig(values, settings);
    EXPECT_EQ(settings.MoviePath, "/films/new/LUMO.INI");
    EXPECT_EQ(FillConfig(settings, Exists).at("edtMovieDir"), QVariant(settings.MoviePath));
}

// Levels out of range, as a hand-edited file may hold them, are kept to their ends.
TEST(PictureLevels, AreStoredWithinTheirRanges) {
    // Defaults are brightness 50 and post-processing 0. StorePicture holds -5 to 0, 101 to 100 and
    // post-processing 9 to its top of 4.
    LumoraSettings settings = Defaults();
    EXPECT_EQ(PictureOf(settings).Brightness, 50);
    EXPECT_EQ(PictureOf(settings).PostProcess, 0);
    StorePicture(settings, {-5, 101, 0, 100, 9});
    EXPECT_EQ(settings.Brightness, 0);
    EXPECT_EQ(settings.Contrast, 100);
    EXPECT_EQ(settings.Saturation, 0);
    EXPECT_EQ(settings.Hue, 100);
    EXPECT_EQ(settings.PostProcess, 4);
}

}  // namespace
}  // namespace lumora
