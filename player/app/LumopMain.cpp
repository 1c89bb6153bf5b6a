// lumop, the movie-disc player.
//
//   lumop [/AUTOPLAYCD | /QUICKINI /V:video /A:audio /S:subtitle | description | playlist | files]
//   lumop --remote state | quit | command N
//
// Only one player runs per user: a second start hands its command line to the running player and
// ends. --remote talks to the running player and prints its answer.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QJsonDocument>
#include <cstdio>

#include "player/app/InstanceChannel.h"
#include "player/engine/CommandLine.h"
#include "player/engine/Player.h"
#include "player/settings/SettingsEnvironment.h"

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitNoPlayer = 3;

int Usage() {
    std::fprintf(stderr,
                 "usage: lumop [arguments]\n       lumop --remote state | quit | command N\n");
    return kExitUsage;
}

// lumop --remote REQUEST: prints the running player's answer.
int RunRemote(const QStringList& words) {
    QJsonObject request{{"request", words.value(0)}};
    bool isNumber = false;
    if (words.size() == 2 && words[0] == u"command") {
        request.insert("command", words[1].toInt(&isNumber));
        if (!isNumber) return Usage();
    } else if (words.size() != 1 || (words[0] != u"state" && words[0] != u"quit")) {
        return Usage();
    }
    const std::optional<QJsonObject> reply = lumora::SendInstanceRequest(request);
    if (!reply) {
        std::fprintf(stderr, "lumop: no player is running\n");
        return kExitNoPlayer;
    }
    if (reply->contains("error")) {
        std::fprintf(stderr, "lumop: %s\n", qPrintable(reply->value("error").toString()));
        return 1;
    }
    std::printf("%s", QJsonDocument(*reply).toJson(QJsonDocument::Indented).constData());
    return 0;
}

// A player already runs: hand it the command line (when there is one and the program's folder
// takes files) and end.
bool HandOverToRunningPlayer(const QStringList& arguments) {
    const QStringList words = arguments.mid(1);
    QJsonObject request{{"request", "handover"},
                        {"commandLine", lumora::JoinCommandLine(arguments.value(0), words)},
                        {"currentDir", QDir::currentPath()}};
    if (words.isEmpty() || !lumora::IsFolderWritable(QCoreApplication::applicationDirPath()))
        request = QJsonObject{{"request", "ping"}};
    return lumora::SendInstanceRequest(request, 2000).has_value();
}

QJsonObject Answer(lumora::Player& player, const QJsonObject& request) {
    const QString kind = request.value("request").toString();
    if (kind == u"state") return player.StateJson();
    if (kind == u"handover" || kind == u"quit" || kind == u"ping" || kind == u"command")
        return {{"ok", true}};
    return {{"error", QStringLiteral("unknown request: ") + kind}};
}

// Requests that change the player run once their answer has gone out, so a sender never waits
// for a popup the request brings up.
void Act(lumora::Player& player, const QJsonObject& request) {
    const QString kind = request.value("request").toString();
    if (kind == u"handover")
        player.ReceiveCommandLine(request.value("commandLine").toString(),
                                  request.value("currentDir").toString());
    else if (kind == u"command")
        player.DispatchCommand(request.value("command").toInt());
    else if (kind == u"quit")
        player.ShutDown();
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    {
        QCoreApplication probe(argc, argv);
        if (arguments.value(1) == u"--remote") return RunRemote(arguments.mid(2));
        if (HandOverToRunningPlayer(arguments)) return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(lumora::kApplicationTitle));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont::insertSubstitution(QStringLiteral("OCR A Extended"), QStringLiteral("OCRA"));

    lumora::Player player(lumora::CurrentSettingsEnvironment());
    lumora::InstanceServer server(
        [&](const QJsonObject& request) { return Answer(player, request); });
    QObject::connect(
        &server, &lumora::InstanceServer::RequestAnswered, &player,
        [&](const QJsonObject& request) { Act(player, request); }, Qt::QueuedConnection);
    QObject::connect(&player, &lumora::Player::ShutDownFinished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!server.Listen()) {
        // Another player started at the same moment and won: hand over to it.
        return HandOverToRunningPlayer(arguments) ? 0 : 1;
    }
    player.InitialisePlayer(arguments.mid(1), QDir::currentPath());
    return app.exec();
}
