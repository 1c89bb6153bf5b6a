/*
 * Turns SIGTERM, SIGINT and SIGHUP into one call of onSignal_ on the event loop: the handler
 * writes a byte to a pipe, and a notifier on the read end calls Received, which drains it, stops
 * watching and restores the default handlers first.
 */
#include "player/app/ShutdownSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace lumora {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int pipeFds[2] = {-1, -1};

void WriteToPipe(int) {
    // The write may change errno under the code the signal interrupted.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
    errno = saved;
}

void SetHandlers(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

ShutdownSignals::ShutdownSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    // Without a pipe no handler is set and notifier_ stays null, so the destructor does nothing.
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownSignals::Received);
    SetHandlers(WriteToPipe);
}

ShutdownSignals::~ShutdownSignals() {
    if (!notifier_) return;
    SetHandlers(SIG_DFL);
    delete notifier_;
    for (int& fd : pipeFds) {
        ::close(fd);
        fd = -1;
    }
}

void ShutdownSignals::Received() {
    char bytes[16];
    // The read end is nonblocking, so draining stops at empty rather than waiting.
    while (::read(pipeFds[0], bytes, sizeof bytes) > 0) {
    }
    notifier_->setEnabled(false);
    SetHandlers(SIG_DFL);
    onSignal_();
}

}  // namespace lumora
