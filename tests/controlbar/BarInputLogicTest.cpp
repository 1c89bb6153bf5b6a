// The control bar's pure logic: the ring hit test and the shuttle, the layout's hot elements,
// the key translation, the key map and its editing rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <Qt>
#include <cmath>

#include "player/commands/PlayerCommands.h"
#include "player/controlbar/AutoHide.h"
#include "player/controlbar/BarLayout.h"
#include "player/controlbar/ControlBarDisplay.h"
#include "player/controlbar/KeyMap.h"
#include "player/controlbar/RingHitTest.h"
#include "player/controlbar/SkinFiles.h"

namespace lumora {
namespace {

// The expected zones place the ring centre at (544,51), with y counted upward. (544,17) has radius
// 34, in the gap between 32 and 35, and gives None. (544,91) has radius 40 and lies Outside.
TEST(RingHitTest, ZonesAtTheirPoints) {
    struct Case {
        QPoint at;
        RingZone zone;
    };
    const Case cases[] = {
        {{544, 51}, RingZone::Play},    {{544, 80}, RingZone::Stop},
        {{544, 26}, RingZone::Pause},   {{520, 51}, RingZone::Back},
        {{568, 51}, RingZone::Next},    {{581, 40}, RingZone::Shuttle},
        {{500, 20}, RingZone::Outside}, {{588, 51}, RingZone::Outside},
        {{544, 91}, RingZone::Outside}, {{544, 85}, RingZone::None},  // lower shuttle half
        {{544, 67}, RingZone::Stop},    {{544, 17}, RingZone::None},  // between r 32 and 35
    };
    for (const Case& c : cases) {
        const RingHit hit = HitRing(c.at);
        EXPECT_EQ(hit.Zone, c.zone)
            << c.at.x() << "," << c.at.y() << " r " << hit.Radius << " angle " << hit.Angle;
    }
    const RingHit stop = HitRing({544, 80});
    // dx 0 becomes 1 and dy 29, so the radius is √842 ≈ 29.017 and the angle is straight down, ≈
    // 3π/2.
    EXPECT_NEAR(stop.Radius, 29, 0.02);  // a zero dx counts as 1
    EXPECT_NEAR(stop.Angle, 4.71, 0.04);
    const RingHit shuttle = HitRing({581, 40});
    // For (581,40), dx is 37 and dy is 11, so r = √1490 ≈ 38.60 and the angle is atan(11/37) ≈
    // 0.289, which falls in the 30 sector.
    EXPECT_NEAR(shuttle.Radius, 38.6, 0.05);
    EXPECT_NEAR(shuttle.Angle, 0.29, 0.01);
    EXPECT_EQ(shuttle.Speed, 30);
}

// The sectors run counter-clockwise from 30 through play to -30. Angles of 0.0 and 4.0 fall
// outside all of them.
TEST(RingHitTest, ShuttleSectorsGiveTheirSpeeds) {
    struct Case {
        double angle;
        int speed;
    };
    const Case cases[] = {
        {0.1, 30}, {0.5, 10},  {1.0, 2},   {1.5, kShuttlePlay}, {2.0, 1},           {2.5, 0},
        {2.9, -5}, {3.3, -10}, {3.6, -30}, {4.0, kShuttleNone}, {0.0, kShuttleNone}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShuttleSpeed(c.angle), c.speed) << c.angle;
        // The same through a point of the ring at that angle.
        const QPoint at(544 + static_cast<int>(std::lround(39 * std::cos(c.angle))),
                        51 - static_cast<int>(std::lround(39 * std::sin(c.angle))));
        const RingHit hit = HitRing(at);
        // Rounding to whole pixels shifts the angle, so the zone is checked only when the measured
        // angle stays within 0.03 of the case angle.
        if (c.speed != kShuttleNone && std::abs(hit.Angle - c.angle) < 0.03) {
            EXPECT_EQ(hit.Zone, RingZone::Shuttle) << c.angle;
            EXPECT_EQ(hit.Speed, c.speed) << c.angle;
        }
    }
}

// Each case gives a point, which buttons are available and whether the hatch is shown. The
// expected element shows an available button's image taking precedence over its shape, and
// elements under the hatch being skipped while it is shown.
TEST(BarLayout, HotElementsFollowAvailabilityAndTheHatch) {
    std::array<bool, kButtonCount> none{};
    std::array<bool, kButtonCount> all;
    all.fill(true);
    struct Case {
        QPoint at;
        const std::array<bool, kButtonCount>* available;
        bool hatch;
        const char* element;  // nullptr: falls through to the panel
    };
    const Case cases[] = {
        {{540, 70}, &all, false, "imgStopActive"},
        {{540, 70}, &none, false, nullptr},  // the stop image is not shown
        {{540, 50}, &none, false, "shpPlay"},
        {{320, 55}, &all, false, "imgMenuActive"},
        {{320, 55}, &all, true, nullptr},  // under the hatch
        {{430, 55}, &none, false, "shpQuickINI"},
        {{430, 55}, &none, true, nullptr},
        {{368, 46}, &all, true, "shpCloseHatch"},  // above the hatch
        {{360, 40}, &all, false, "shpCloseHatch2"},
        {{260, 43}, &none, false, "sphVolumeUp"},
        {{610, 10}, &none, false, "shpClose"},
        {{400, 20}, &none, false, "shpLogo"},
        {{100, 20}, &all, false, nullptr},
    };
    for (const Case& c : cases) {
        const HotElement* hot = HotElementAt(c.at, *c.available, c.hatch);
        if (!c.element) {
            // The streamed message is built only when the check fails, that is when hot is
            // non-null, so reading hot->Element there is not reached with null.
            EXPECT_EQ(hot, nullptr) << c.at.x() << "," << c.at.y() << " " << hot->Element;
        } else {
            ASSERT_NE(hot, nullptr) << c.at.x() << "," << c.at.y();
            EXPECT_STREQ(hot->Element, c.element);
        }
    }
}

TEST(BarLayout, PicturesInOrderAndEveryButtonInsideTheBar) {
    int index = 0;
    for (const PictureRow& row : BarPictures())
        EXPECT_EQ(static_cast<int>(row.Id), index++) << row.Element;
    EXPECT_EQ(index, kPictureCount);
    const QRect bar(0, 0, kBarWidth, kBarHeight);
    for (const HotElement& hot : HotElements()) EXPECT_TRUE(bar.contains(hot.Hot)) << hot.Element;
    int underHatch = 0;
    for (const HotElement& hot : HotElements()) underHatch += hot.UnderHatch;
    // Exactly 12 hot elements are marked as lying under the hatch.
    EXPECT_EQ(underHatch, 12);
    EXPECT_EQ(SpeedBallAt(6), QPoint(539, 8));
    // Ball 0 has no position and gives a null point.
    EXPECT_EQ(SpeedBallAt(0), QPoint());
}

// Each key gives its evdev code and its expected set-one code. Extended keys share the code of
// their keypad twin: PAGE UP 104 and keypad 9 both give 73. Right Ctrl 97 gives 29, and Super
// gives 0. An X11 key code is the evdev code plus 8.
TEST(KeyMap, LinuxKeysTranslateToTheirSetOneCodes) {
    struct Case {
        const char* key;
        int evdev;
        int scan;
    };
    const Case cases[] = {
        {"SPACE", 57, 57},     {"keypad 9", 73, 73},     {"PAGE UP", 104, 73},
        {"left Ctrl", 29, 29}, {"right Ctrl", 97, 29},   {"Up", 103, 72},
        {"keypad 8", 72, 72},  {"Left", 105, 75},        {"Right", 106, 77},
        {"Down", 108, 80},     {"PAGE DOWN", 109, 81},   {"Home", 102, 71},
        {"Delete", 111, 83},   {"keypad Enter", 96, 28}, {"right Alt", 100, 56},
        {"F12", 88, 88},       {"Super", 125, 0},        {"none", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScanCodeFromEvdev(c.evdev), c.scan) << c.key;
        EXPECT_EQ(ScanCodeOfKeyEvent(static_cast<unsigned>(c.evdev + 8), 0, true), c.scan)
            << c.key << " as an X11 key code";
    }
    // Without a native code the Qt key decides.
    EXPECT_EQ(ScanCodeOfKeyEvent(0, Qt::Key_Space, true), 57);
    // With the third argument false, the native code 65 is not used (as an X11 code it would be
    // SPACE), and Key_A gives 30.
    EXPECT_EQ(ScanCodeOfKeyEvent(65, Qt::Key_A, false), 30);
    EXPECT_EQ(ScanCodeFromQtKey(Qt::Key_PageUp), 73);
    EXPECT_EQ(ScanCodeFromQtKey(Qt::Key_F10), 68);
    EXPECT_EQ(ScanCodeFromQtKey(Qt::Key_F11), 87);
    EXPECT_EQ(ScanCodeFromQtKey(Qt::Key_Escape), 1);
}

// The table is indexed by command id and holds each command's default key. Slots not named by any
// row stay 0.
KeyMapTable DefaultKeyMap() {
    KeyMapTable map{};
    for (const CommandRow& row : PlayerCommands())
        map[static_cast<size_t>(row.Id)] = row.DefaultKey;
    return map;
}

TEST(KeyMap, ReleasedKeysFindTheirCommands) {
    const KeyMapTable map = DefaultKeyMap();
    EXPECT_EQ(CommandForScanCode(map, 57), 1);   // SPACE plays
    EXPECT_EQ(CommandForScanCode(map, 73), 19);  // keypad 9 and PAGE UP: frame advance
    EXPECT_EQ(CommandForScanCode(map, 29), 33);  // either Ctrl
    EXPECT_EQ(CommandForScanCode(map, 2), 49);   // the digit 1
    // Code 0 and F12 (88) have no default command and give 0.
    EXPECT_EQ(CommandForScanCode(map, 0), 0);
    EXPECT_EQ(CommandForScanCode(map, 88), 0);

    // A lookup returns the lowest-indexed command holding the code. A negative code never matches.
    KeyMapTable odd = map;
    odd[5] = -3;
    odd[6] = 200;  // above the named codes: still dispatches
    odd[7] = 57;   // a later entry with SPACE: the first one wins
    EXPECT_EQ(CommandForScanCode(odd, -3), 0);
    EXPECT_EQ(CommandForScanCode(odd, 200), 6);
    EXPECT_EQ(CommandForScanCode(odd, 57), 1);

    // With play bound to F4, the release with the fourth argument true asks to exit, while the
    // same release with it false yields neither an exit nor play.
    KeyMapTable withF4 = map;
    withF4[1] = kScanF4;
    const KeyUpAction altF4 = HandleKeyUp(withF4, kScanF4, true, true);
    EXPECT_TRUE(altF4.Exit);
    const KeyUpAction f4 = HandleKeyUp(withF4, kScanF4, true, false);
    EXPECT_FALSE(f4.Exit);
    EXPECT_EQ(f4.Command, 0);
    EXPECT_EQ(HandleKeyUp(map, 1, false, false).Command, 16);  // ESC stops
}

// KeyName names only the codes it knows and "-NONE-" for 0. Negative, unlisted or huge codes give
// an empty name.
TEST(KeyMap, NamesOnlyForKnownCodes) {
    EXPECT_EQ(KeyName(0), "-NONE-");
    EXPECT_EQ(KeyName(21), "Z Y");
    EXPECT_EQ(KeyName(12), QString::fromUtf8("ß -"));
    EXPECT_EQ(KeyName(57), "SPACE");
    EXPECT_EQ(KeyName(73), "PAGE UP");
    EXPECT_EQ(KeyName(88), "F12");
    for (int code : {-1, -1000, 41, 54, 84, 89, 255, 1 << 30}) EXPECT_EQ(KeyName(code), "") << code;
}

// KeyHolder reports which other command already holds a code. It returns 0 when the holder is the
// asking command itself or the code is 0. AssignKey takes the key from its holder.
TEST(KeyMap, AssigningATakenKeyMovesIt) {
    KeyMapTable map = DefaultKeyMap();
    const int stop = static_cast<int>(Command::Stop);
    EXPECT_EQ(KeyHolder(map, stop, 57), 1);  // SPACE belongs to Play
    EXPECT_EQ(KeyHolder(map, 1, 57), 0);     // not to another entry than Play's own
    AssignKey(map, stop, 57);
    EXPECT_EQ(map[static_cast<size_t>(stop)], 57);
    EXPECT_EQ(map[1], 0);
    EXPECT_EQ(CommandForScanCode(map, 57), stop);
    EXPECT_EQ(KeyHolder(map, 1, 0), 0);  // no key is held by nobody
}

// Counting both Feeds and AlsoFeeds, each picture must be fed by exactly one file. Only the mask's
// file is optional, and Controls.jpg is listed last.
TEST(SkinFiles, EveryPictureButTheMaskIsRequiredOnce) {
    std::array<int, kPictureCount> fed{};
    for (const SkinFile& file : SkinFiles()) {
        ++fed[static_cast<size_t>(file.Feeds)];
        if (file.AlsoFeeds != Picture::None) ++fed[static_cast<size_t>(file.AlsoFeeds)];
        EXPECT_EQ(file.Optional, file.Feeds == Picture::Mask) << file.Name;
    }
    for (int p = 0; p < kPictureCount; ++p)
        EXPECT_EQ(fed[static_cast<size_t>(p)], 1) << PictureAt(static_cast<Picture>(p)).Element;
    EXPECT_STREQ(SkinFiles().back().Name, "Controls.jpg");
}

// SkinsFolder appends "Skins/". A missing folder lists nothing. Entries come back sorted, files
// included, with ".git" left out.
TEST(SkinFiles, InstalledSkinsAreTheEntriesOfTheSkinsFolder) {
    QTemporaryDir program;
    const QString skins = SkinsFolder(program.path());
    EXPECT_EQ(skins, program.path() + "/Skins/");
    EXPECT_EQ(InstalledSkins(skins), QStringList());
    QDir(program.path()).mkpath("Skins/Warm");
    QDir(program.path()).mkpath("Skins/.git");
    QDir(program.path()).mkpath("Skins/Blue Steel");
    QFile file(skins + "README.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(InstalledSkins(skins), (QStringList{"Blue Steel", "README.txt", "Warm"}));
}

// Ticks of 50 ms until a step does something; -1 when nothing happens within limit ticks.
template <typename Done>
int TicksUntil(AutoHide& hide, const AutoHideInputs& in, Done done, int limit = 2000) {
    // Counting starts at 1, so the returned value equals the number of Tick calls made.
    for (int tick = 1; tick <= limit; ++tick)
        if (done(hide.Tick(in))) return tick;
    return -1;
}

TEST(AutoHide, BarHidesAfterItsSecondsOnlyWhilePlayingFullscreen) {
    AutoHideInputs in;
    in.Cursor = QPoint(300, 200);
    in.PlayingFullscreen = true;
    in.HideControls = true;
    in.HideControlsSec = 30;
    in.BarVisible = true;
    in.Screen = QSize(1280, 1024);
    auto hides = [](const AutoHideStep& step) { return step.HideBar; };
    AutoHide hide;
    // The first tick remembers the cursor; 600 more are 30 s, the 601st hides (30.05 s).
    EXPECT_EQ(TicksUntil(hide, in, hides), 1 + 601);

    AutoHideInputs menu = in;
    menu.PlayingFullscreen = false;  // a menu page or a window
    AutoHide never;
    // Outside fullscreen playback the bar is never hidden, even over the full 2000 ticks.
    EXPECT_EQ(TicksUntil(never, menu, hides), -1);

    // A move starts the count again.
    AutoHide moved;
    // 500 still ticks are 25 s, short of the 30 s needed. The moved cursor is then taken as a new
    // starting position.
    EXPECT_EQ(TicksUntil(moved, in, hides, 500), -1);
    in.Cursor = QPoint(301, 200);
    EXPECT_EQ(TicksUntil(moved, in, hides), 1 + 601);
}

// HideMouseSec 2 is 40 ticks of 50 ms after the first tick, so the 41st parks the pointer in the
// screen's last pixel, (1279,1023).
TEST(AutoHide, PointerParksAndComesBack) {
    AutoHideInputs in;
    in.Cursor = QPoint(300, 200);
    in.PlayingFullscreen = true;
    in.HideMouse = true;
    in.HideMouseSec = 2;
    in.Screen = QSize(1280, 1024);
    AutoHide hide;
    AutoHideStep step;
    int ticks = 0;
    // The cap of 100 ticks ends the loop if the pointer is never parked.
    while (!step.MoveCursor && ticks < 100) {
        step = hide.Tick(in);
        ++ticks;
    }
    EXPECT_EQ(ticks, 1 + 41);
    EXPECT_EQ(step.MoveCursor, QPoint(1279, 1023));
    EXPECT_TRUE(hide.Parked());
    // Resting where it was parked changes nothing more.
    in.Cursor = QPoint(1279, 1023);
    EXPECT_FALSE(hide.Tick(in).MoveCursor);
    // Moved: it goes back where it was before parking.
    in.Cursor = QPoint(1200, 1000);
    EXPECT_EQ(hide.Tick(in).MoveCursor, QPoint(300, 200));
    EXPECT_FALSE(hide.Parked());

    // With the list popup open the pointer is never parked.
    AutoHideInputs list = in;
    list.ListPopupVisible = true;
    AutoHide listOpen;
    // Every one of 200 ticks, far beyond the 41 needed above, must leave the pointer alone.
    for (int tick = 0; tick < 200; ++tick) EXPECT_FALSE(listOpen.Tick(list).MoveCursor);
}

}  // namespace
}  // namespace lumora
