// The channel between a running player and later starts or scripts: a local socket only this
// user can reach, in the user's runtime folder. A request and its reply are one JSON object each,
// on one line.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <functional>
#include <optional>

class QLocalServer;

namespace lumora {

// The socket of this user's player.
QString InstanceChannelName();

// Sends one request to the running player and waits for its reply; nullopt when no player
// answers within timeoutMs.
std::optional<QJsonObject> SendInstanceRequest(const QJsonObject& request, int timeoutMs = 3000);

class InstanceServer : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<QJsonObject(const QJsonObject& request)>;

    InstanceServer(Handler handler, QObject* parent = nullptr);

    // Starts listening in place of any socket left behind; call it only while holding the
    // instance lock (SingleInstance.h). False when the channel cannot be opened.
    bool Listen();

    // Why Listen failed.
    QString ErrorString() const;

  signals:
    // Emitted after the reply to a request has been sent.
    void RequestAnswered(const QJsonObject& request);

  private:
    void Accept();

    Handler handler_;
    QLocalServer* server_;
};

}  // namespace lumora
