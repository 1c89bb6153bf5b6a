// The remote channel's queue: requests run one after another in the order they came, never
// inside one another or while events are held back, except while a running one waits for the
// user.
#include <gtest/gtest.h>

#include <string>

#include "player/engine/RemoteQueue.h"

namespace lumora {
namespace {

// A player whose requests note when they start and end; one of them may submit others while it
// runs, as requests arrive while a command waits.
struct QueueRig {
    bool held = false;
    bool waitingForUser = false;
    std::string log;
    RemoteQueue queue{[this](bool busy) { return !held && (!busy || waitingForUser); }};

    std::function<void()> Request(char name, std::function<void()> during = {}) {
        return [this, name, during] {
            log += name;
            if (during) during();
            log += '.';
        };
    }
};

TEST(RemoteQueue, RequestsThatComeWhileOneRunsFollowItInOrder) {
    QueueRig rig;
    rig.queue.Submit(rig.Request('a', [&] {
        rig.queue.Submit(rig.Request('b'));
        rig.queue.Submit(rig.Request('c'));
    }));
    EXPECT_EQ(rig.log, "a.b.c.");
    EXPECT_FALSE(rig.queue.Waiting());
}

TEST(RemoteQueue, HeldEventsKeepEveryRequestWaitingUntilReleased) {
    QueueRig rig;
    rig.held = true;  // the language synchronisation waits
    rig.queue.Submit(rig.Request('a'));
    rig.waitingForUser = true;  // even a message does not let it through meanwhile
    rig.queue.Submit(rig.Request('b'));
    EXPECT_TRUE(rig.queue.Drain());
    EXPECT_EQ(rig.log, "");
    rig.waitingForUser = false;
    rig.held = false;
    EXPECT_FALSE(rig.queue.Drain());
    EXPECT_EQ(rig.log, "a.b.");

    // Held inside a request: the ones that come meanwhile run once it has ended.
    rig.queue.Submit(rig.Request('c', [&] {
        rig.held = true;
        rig.queue.Submit(rig.Request('d'));
        EXPECT_EQ(rig.log, "a.b.c");
        rig.held = false;
    }));
    EXPECT_EQ(rig.log, "a.b.c.d.");
    EXPECT_FALSE(rig.queue.Waiting());
}

TEST(RemoteQueue, ARequestWaitingForTheUserLetsTheNextOneRun) {
    QueueRig rig;
    rig.queue.Submit(rig.Request('a', [&] {
        rig.waitingForUser = true;  // a message or the CD prompt, which Stop may end
        rig.queue.Submit(rig.Request('s'));
        rig.waitingForUser = false;
    }));
    EXPECT_EQ(rig.log, "as..");
}

}  // namespace
}  // namespace lumora
