// Any byte stream from the remote's serial line, in chunks at any times and in any situation of
// the player: every action the receiver takes is one the player has (a command of the table, a
// cursor direction, a play mode), and a packet never acts twice within one chunk's bytes beyond
// what the chunk holds.
//
// Input: byte 0 the repeat delay (x 10 ms), byte 1 the situation's flags, then events of
// [gap in ms / 4][length 0..15 in the low bits][the data bytes].
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "player/commands/PlayerCommands.h"
#include "player/controlbar/RemoteReceiver.h"

namespace {

using namespace lumora;

class CheckingTarget : public RemoteTarget {
  public:
    RemoteSituation situation;
    int actions = 0;

    RemoteSituation Situation() const override { return situation; }
    void DispatchCommand(int n) override {
        if (n < 1 || n > kLastCommand) std::abort();
        ++actions;
    }
    void MenuCursor(RemoteCursor direction) override {
        if (direction < RemoteCursor::Up || direction > RemoteCursor::Select) std::abort();
        ++actions;
    }
    void SetPlayMode(int mode) override {
        if (mode != kRemotePauseMode && mode != kRemoteSlowMotion) std::abort();
        ++actions;
    }
    void StepFrameForward() override { ++actions; }
    void RewindButton() override { ++actions; }
    void ForwardButton() override { ++actions; }
    void CloseListPopup() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    CheckingTarget target;
    const uint8_t flags = data[1];
    target.situation = {(flags & 1) != 0,  (flags & 2) != 0,  (flags & 4) != 0,
                        (flags & 8) != 0,  (flags & 16) != 0, (flags & 32) != 0,
                        (flags & 64) != 0, (flags & 128) != 0};
    RemoteReceiver receiver(target);
    receiver.SetDelay(data[0] * 10);
    qint64 now = 0;
    size_t at = 2;
    while (at + 1 < size) {
        now += data[at] * 4;
        const size_t length = std::min<size_t>(data[at + 1] & 15, size - at - 2);
        const char* bytes = reinterpret_cast<const char*>(data + at + 2);
        const int before = target.actions;
        receiver.OnRemoteData(QByteArrayView(bytes, static_cast<qsizetype>(length)), now);
        // Three bytes make a packet, and a packet makes at most one action.
        if (target.actions - before > static_cast<int>(length / 3 + 1)) std::abort();
        at += 2 + length;
    }
    return 0;
}
