// The requests of the remote channel (commands, hand-overs, quit) run one after another, each
// once the one before has finished. A request that comes while another one runs, or while the
// player holds its events back (the language synchronisation's wait), waits its turn; one that
// comes while a running request waits for the user (a message, the CD prompt) runs then, as a
// key would, so that Stop or the select key can still end that wait.
#pragma once

#include <deque>
#include <functional>

namespace lumora {

class RemoteQueue {
  public:
    // Whether a request may run now; busy tells that another one is under way.
    using MayRun = std::function<bool(bool busy)>;
    explicit RemoteQueue(MayRun mayRun) : mayRun_(std::move(mayRun)) {}

    // Queues request behind the others and runs what may run now.
    void Submit(std::function<void()> request);
    // Runs the waiting requests in order for as long as they may run; true when some still wait
    // (the caller tries again later).
    bool Drain();

    bool Waiting() const { return !waiting_.empty(); }

  private:
    MayRun mayRun_;
    std::deque<std::function<void()>> waiting_;
    int running_ = 0;
};

}  // namespace lumora
