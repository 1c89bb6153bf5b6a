/*
 * Runs remote requests in the order they arrive, as far as mayRun_ allows.
 */
#include "player/engine/RemoteQueue.h"

namespace lumora {

void RemoteQueue::Submit(std::function<void()> request) {
    waiting_.push_back(std::move(request));
    Drain();
}

bool RemoteQueue::Drain() {
    while (!waiting_.empty()) {
        if (!mayRun_(running_ > 0)) return true;
        // The request is taken off the queue before it runs, so a nested Drain from inside it does
        // not run it again.
        const std::function<void()> request = std::move(waiting_.front());
        waiting_.pop_front();
        ++running_;
        request();
        --running_;
    }
    return false;
}

}  // namespace lumora
