// The system asking the player to end (SIGTERM from a session that logs out or a service manager,
// SIGINT from Ctrl+C in the terminal, SIGHUP when the terminal closes) ends it as its exit
// command does, so the settings are saved. The handler only writes to a pipe; the event loop
// reads it. After the first such signal the defaults are back, so a second one ends the process
// at once.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace lumora {

class ShutdownSignals : public QObject {
    Q_OBJECT
  public:
    // One at a time per process.
    explicit ShutdownSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~ShutdownSignals() override;

  private:
    void Received();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lumora
