#include "player/app/InstanceChannel.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace lumora {
namespace {

constexpr qint64 kLargestRequest = 1 << 20;

QByteArray Encode(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QJsonObject> Decode(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

}  // namespace

// In the user's runtime folder: $XDG_RUNTIME_DIR, or a folder Qt makes for this user alone and
// checks is theirs, so no other user can put a socket of their own in the player's place.
QString InstanceChannelName() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/lumora-player");
}

std::optional<QJsonObject> SendInstanceRequest(const QJsonObject& request, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(InstanceChannelName());
    if (!socket.waitForConnected(timeoutMs)) return std::nullopt;
    socket.write(Encode(request));
    if (!socket.waitForBytesWritten(timeoutMs)) return std::nullopt;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) return std::nullopt;
    }
    return Decode(socket.readLine());
}

InstanceServer::InstanceServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

bool InstanceServer::Listen() {
    // Only the player holding the instance lock listens, so a socket found in the channel's place
    // was left by a player that died.
    const QString name = InstanceChannelName();
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

QString InstanceServer::ErrorString() const { return server_->errorString(); }

void InstanceServer::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLargestRequest) socket->abort();
                return;
            }
            const std::optional<QJsonObject> request = Decode(socket->readLine());
            const QJsonObject reply = request
                                          ? handler_(*request)
                                          : QJsonObject{{"error", QStringLiteral("not a request")}};
            socket->write(Encode(reply));
            socket->flush();
            socket->disconnectFromServer();
            if (request) emit RequestAnswered(*request);
        });
    }
}

}  // namespace lumora
