// The remote control's receiver fed byte by byte at chosen times: packets, repeats, the held
// keys' wait, the partial-packet clear, resynchronisation after stray bytes, the key codes that
// depend on what the player does, and the list popup.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "player/commands/PlayerCommands.h"
#include "player/controlbar/RemotePort.h"
#include "player/controlbar/RemoteReceiver.h"

namespace lumora {
namespace {

// Writes down every action with the time it came; the list popup opens with the chapter list
// command and closes when told.
class RecordingTarget : public RemoteTarget {
  public:
    // Returns the public situation field, so a test sets what the receiver sees before feeding
    // bytes, and the methods below may change it partway through one feed.
    RemoteSituation Situation() const override { return situation; }
    // Besides logging, the chapter list command marks the list popup as open, so later keys in the
    // same run see it open.
    void DispatchCommand(int n) override {
        Note(QStringLiteral("command %1").arg(n));
        if (n == static_cast<int>(Command::ChapterList)) situation.ListPopupVisible = true;
    }
    // The direction is logged as its integer value, so the expected strings carry numbers such as
    // "cursor 3" for the down key 147.
    void MenuCursor(RemoteCursor direction) override {
        Note(QStringLiteral("cursor %1").arg(static_cast<int>(direction)));
    }
    void SetPlayMode(int mode) override { Note(QStringLiteral("mode %1").arg(mode)); }
    void StepFrameForward() override { Note(QStringLiteral("step")); }
    void RewindButton() override { Note(QStringLiteral("rewind")); }
    void ForwardButton() override { Note(QStringLiteral("forward")); }
    // Logs and clears the popup flag; in the list case this note comes before the dispatched
    // command, which shows the receiver closes the popup first.
    void CloseListPopup() override {
        Note(QStringLiteral("close list"));
        situation.ListPopupVisible = false;
    }

    RemoteSituation situation;
    // The time written on each log line; Feeding sets it before each data event, so every action
    // carries the time of the bytes that caused it.
    qint64 now = 0;
    QStringList log;

  private:
    void Note(const QString& what) { log.append(QString::number(now) + ": " + what); }
};

// One data event: At is the millisecond time handed to OnRemoteData, Bytes the raw values, each
// stored in the buffer as a char.
struct Feed {
    qint64 At;
    std::vector<int> Bytes;
};

// The same packet every period ms from first to last.
std::vector<Feed> Held(int code, qint64 first, qint64 last, qint64 period) {
    std::vector<Feed> feeds;
    // The last time is included when the step lands on it: Held(162, 0, 1100, 100) gives 12
    // packets at 0, 100, ..., 1100.
    for (qint64 at = first; at <= last; at += period) feeds.push_back({at, {131, code, code}});
    return feeds;
}

// The actions, one "time: action" after the other.
std::string Feeding(RecordingTarget& target, const std::vector<Feed>& feeds, int delay) {
    // A fresh receiver on each call, so no held key or partial packet carries between cases; the
    // target and its log are the caller's.
    RemoteReceiver receiver(target);
    receiver.SetDelay(delay);
    for (const Feed& feed : feeds) {
        QByteArray bytes;
        for (int b : feed.Bytes) bytes.append(static_cast<char>(b));
        // Set before OnRemoteData so that notes made during the call are stamped with this event's
        // time.
        target.now = feed.At;
        receiver.OnRemoteData(bytes, feed.At);
    }
    // Joined with " | ", the same way the expected lists are joined at the comparison, so a
    // mismatch shows both logs whole.
    return target.log.join(" | ").toStdString();
}

// Menu: LUMO mode with neither Idle nor SomethingPlays set.
RemoteSituation Menu() {
    RemoteSituation s;
    s.LumoMode = true;
    return s;
}
// The lumo flag chooses between the LUMO and FILE meanings of keys 145 and 190 in the state cases.
RemoteSituation Idle(bool lumo = true) {
    RemoteSituation s;
    s.Idle = true;
    s.LumoMode = lumo;
    return s;
}
// NormalRate holds only for a rate of exactly 1; paused clears VideoPlaying and sets VideoPaused.
RemoteSituation Playing(double rate = 1, bool paused = false, bool winding = false) {
    RemoteSituation s;
    s.SomethingPlays = true;
    s.LumoMode = true;
    s.VideoPlaying = !paused;
    s.VideoPaused = paused;
    s.NormalRate = rate == 1;
    s.Winding = winding;
    return s;
}
RemoteSituation WithList(RemoteSituation s) {
    s.ListPopupVisible = true;
    return s;
}

struct Case {
    const char* Name;
    RemoteSituation Situation;
    int Delay;
    std::vector<Feed> Feeds;
    QStringList Expected;
};

// Worked example for the first case: volume up held every 100 ms with a 750 ms delay acts at 0,
// ignores 100 to 700, and acts from 800 on, the first packet past the delay, then at every packet.
TEST(RemoteReceiver, PacketsRepeatsAndTheHeldKeysWait) {
    const std::vector<Case> cases = {
        {"volume up held every 100 ms: once, then after the delay with every packet",
         Playing(),
         750,
         Held(162, 0, 1100, 100),
         {"0: command 2", "800: command 2", "900: command 2", "1000: command 2",
          "1100: command 2"}},
        {"volume down let go and pressed again acts at once",
         Playing(),
         750,
         {{0, {131, 166, 166}}, {100, {131, 166, 166}}, {400, {131, 166, 166}}},
         {"0: command 3", "400: command 3"}},
        {"a delay of 0 waits 1 ms: every packet of a held key acts",
         Playing(),
         0,
         Held(162, 0, 300, 100),
         {"0: command 2", "100: command 2", "200: command 2", "300: command 2"}},
        {"stop twice 100 ms apart stops once",
         Playing(),
         750,
         {{0, {131, 155, 155}}, {100, {131, 155, 155}}},
         {"0: command 16"}},
        {"stop twice 300 ms apart stops twice",
         Playing(),
         750,
         {{0, {131, 155, 155}}, {300, {131, 155, 155}}},
         {"0: command 16", "300: command 16"}},
        {"a packet whose code bytes differ is dropped whole",
         Playing(),
         750,
         {{0, {131, 155, 154}}, {500, {131, 155, 155}}},
         {"500: command 16"}},
        {"a packet split over data events",
         Playing(),
         750,
         {{0, {131}}, {20, {155}}, {40, {155}}},
         {"40: command 16"}},
        {"two packets in one data event: the second is a repeat",
         Playing(),
         750,
         {{0, {131, 155, 155, 131, 160, 160}}},
         {"0: command 16"}},
        {"a stray start byte, a pause, then a packet",
         Playing(),
         750,
         {{0, {131}}, {1100, {131, 155, 155}}},
         {"1100: command 16"}},
        {"a stray byte, a pause, then a packet",
         Playing(),
         750,
         {{0, {7}}, {1100, {131, 155, 155}}},
         {"1100: command 16"}},
        {"a stray byte with no pause: dropped at once",
         Playing(),
         750,
         {{0, {7}}, {10, {131, 155, 155}}, {400, {155, 0, 131, 160, 160}}},
         {"10: command 16", "400: command 17"}},
        {"a packet that lost its start byte does not shift the next one",
         Playing(),
         750,
         {{0, {155, 155, 131, 155, 155}}},
         {"0: command 16"}},
        {"the 1 s clear drops a packet it cuts",
         Playing(),
         750,
         {{0, {131, 155, 155}}, {990, {131}}, {1010, {161, 161}}, {1300, {131, 161, 161}}},
         {"0: command 16", "1300: command 18"}},
        {"a code outside the table does nothing",
         Playing(),
         750,
         {{0, {131, 200, 200}}, {300, {131, 170, 170}}, {600, {131, 0, 0, 0}}},
         {}},
        {"a cursor key: the first press moves at once, held it waits the delay",
         Menu(),
         300,
         Held(147, 0, 500, 100),
         {"0: cursor 3", "300: cursor 3", "400: cursor 3", "500: cursor 3"}},
        {"a cursor key let go and pressed again moves at once",
         Menu(),
         750,
         {{0, {131, 190, 190}}, {100, {131, 190, 190}}, {400, {131, 145, 145}}},
         {"0: cursor 2", "400: cursor 4"}},
        {"activate acts once for a held key", Menu(), 750, Held(146, 0, 900, 100), {"0: cursor 5"}},
        {"rewind and forward act once for a held key",
         Playing(),
         750,
         [] {
             // Rewind held from 0 to 200 acts once; forward at 500 comes 300 ms after the last
             // rewind packet, so it counts as a new press, and its packet at 600 is a repeat that
             // does nothing.
             std::vector<Feed> feeds = Held(158, 0, 200, 100);
             feeds.push_back({500, {131, 159, 159}});
             feeds.push_back({600, {131, 159, 159}});
             return feeds;
         }(),
         {"0: rewind", "500: forward"}},
        {"slow/step acts on every packet",
         Playing(),
         750,
         Held(156, 0, 200, 100),
         {"0: mode 1", "100: mode 1", "200: mode 1"}},
        {"with the list popup open: chapter list closes it first, digit 0 and return reach it",
         WithList(Playing()),
         750,
         {{0, {131, 149, 149}}, {300, {131, 25, 25}}, {600, {131, 33, 33}}},
         {"0: close list", "0: command 7", "300: command 48", "600: command 28"}},
        {"with the list popup open the volume leaves it open",
         WithList(Playing()),
         750,
         {{0, {131, 162, 162}}},
         {"0: command 2"}},
    };
    for (const Case& c : cases) {
        // A fresh target per case, so the log and the popup flag start empty and as the case sets
        // them.
        RecordingTarget target;
        target.situation = c.Situation;
        EXPECT_EQ(Feeding(target, c.Feeds, c.Delay), c.Expected.join(" | ").toStdString())
            << c.Name;
    }
}

// One packet at time 0 with a 750 ms delay, so only each key's first-press meaning is checked; an
// empty Expected means the key must log nothing.
TEST(RemoteReceiver, CodesThatDependOnWhatThePlayerDoes) {
    struct StateCase {
        const char* Name;
        int Code;
        RemoteSituation Situation;
        QString Expected;
    };
    const StateCase cases[] = {
        {"idle: file mode switch", 143, Idle(), "command 25"},
        {"idle with the list open: up", 143, WithList(Idle()), "cursor 1"},
        {"menu: up", 143, Menu(), "cursor 1"},
        {"idle: source switch", 147, Idle(), "command 26"},
        {"playing: down", 147, Playing(), "cursor 3"},
        {"LUMO mode: left", 145, Idle(true), "cursor 4"},
        {"FILE mode: repeat", 145, Idle(false), "command 14"},
        {"LUMO mode: right", 190, Idle(true), "cursor 2"},
        {"FILE mode: shuffle", 190, Idle(false), "command 13"},
        {"playing at normal speed: pause", 154, Playing(), "command 15"},
        {"playing slowly: play", 154, Playing(0.5), "command 1"},
        {"paused: play", 154, Playing(1, true), "command 1"},
        {"idle: play", 154, Idle(), "command 1"},
        {"playing: slow motion", 156, Playing(), "mode 1"},
        {"playing slowly: pause", 156, Playing(0.5), "mode 0"},
        {"paused: one frame on", 156, Playing(1, true), "step"},
        {"paused while winding: slow motion", 156, Playing(1, true, true), "mode 1"},
        {"idle: nothing", 156, Idle(), ""},
        {"menu: nothing", 156, Menu(), ""},
    };
    for (const StateCase& c : cases) {
        RecordingTarget target;
        target.situation = c.Situation;
        const std::string expected = c.Expected.isEmpty() ? "" : "0: " + c.Expected.toStdString();
        EXPECT_EQ(Feeding(target, {{0, {131, c.Code, c.Code}}}, 750), expected) << c.Name;
    }
}

// The key table must not list a code twice, and every row kind that dispatches a command must name
// one that FindCommand knows.
TEST(RemoteKeys, EveryCodeOnceAndEveryCommandReal) {
    std::set<int> codes;
    for (const RemoteKeyRow& row : RemoteKeys()) {
        EXPECT_TRUE(codes.insert(row.Code).second) << row.Code;
        if (row.Kind == RemoteKeyKind::Command || row.Kind == RemoteKeyKind::IdleCommand ||
            row.Kind == RemoteKeyKind::ModeCommand) {
            EXPECT_NE(FindCommand(row.CommandNumber), nullptr) << row.Code;
        }
    }
    // The remote's digit keys give every digit command once.
    std::set<int> digits;
    // Counts the distinct command numbers from Digit0 to Digit9 that the table reaches; 10 means
    // all ten appear.
    for (const RemoteKeyRow& row : RemoteKeys())
        if (row.CommandNumber >= static_cast<int>(Command::Digit0) &&
            row.CommandNumber <= static_cast<int>(Command::Digit9))
            digits.insert(row.CommandNumber);
    EXPECT_EQ(digits.size(), 10u);
}

TEST(RemoteReceiver, ResetForgetsAPartialPacketAndTheHeldKey) {
    RecordingTarget target;
    target.situation = Playing();
    RemoteReceiver receiver(target);
    receiver.SetDelay(750);
    // The bytes are the start byte 131 and volume up 162 twice: one whole packet, which acts at 0
    // and leaves the key held.
    receiver.OnRemoteData(QByteArray("\x83\xa2\xa2", 3), 0);
    EXPECT_TRUE(receiver.RemoteCursorLock());
    // Only the start byte and one code byte arrive, leaving a partial packet pending.
    receiver.OnRemoteData(QByteArray("\x83\xa2", 2), 100);
    receiver.Reset();
    EXPECT_FALSE(receiver.RemoteCursorLock());
    target.now = 120;
    // Only 120 ms after the first packet, well within the delay, so this acts only because Reset
    // forgot the held key, and it reads as a whole packet only because the pending partial bytes
    // were dropped.
    receiver.OnRemoteData(QByteArray("\x83\xa2\xa2", 3), 120);
    EXPECT_EQ(target.log.join(" | ").toStdString(), "0: command 2 | 120: command 2");
}

TEST(RemotePort, DeviceOfTheSettings) {
    // Port numbers 1 to 8 name /dev/ttyS0 to /dev/ttyS7, 0 and 9 give an empty path, and a
    // non-empty device string is used as it stands.
    EXPECT_EQ(RemoteDevicePath(1, ""), "/dev/ttyS0");
    EXPECT_EQ(RemoteDevicePath(2, ""), "/dev/ttyS1");
    EXPECT_EQ(RemoteDevicePath(8, ""), "/dev/ttyS7");
    EXPECT_EQ(RemoteDevicePath(0, ""), "");
    EXPECT_EQ(RemoteDevicePath(9, ""), "");
    EXPECT_EQ(RemoteDevicePath(2, "/dev/ttyUSB0"), "/dev/ttyUSB0");
}

}  // namespace
}  // namespace lumora
