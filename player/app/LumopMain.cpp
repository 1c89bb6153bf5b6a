// lumop, the movie-disc player.
//
//   lumop [/AUTOPLAYCD | /QUICKINI /V:video /A:audio /S:subtitle | description | playlist | files]
//   lumop --remote state | quit | command N|NAME | button NAME
//   lumop --help | --version
//
// Only one player runs per user: a second start hands its command line to the running player and
// ends. --remote talks to the running player and prints its answer.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QJsonDocument>
#include <QTimer>
#include <cstdio>
#include <future>

#include "platform/system/ProgramData.h"
#include "player/app/HandOver.h"
#include "player/app/InstanceChannel.h"
#include "player/app/ShutdownSignals.h"
#include "player/app/SingleInstance.h"
#include "player/app/StartArguments.h"
#include "player/commands/PlayerCommands.h"
#include "player/controlbar/BarLayout.h"
#include "player/desktop/MediaKeys.h"
#include "player/desktop/MprisService.h"
#include "player/engine/Player.h"
#include "player/engine/PlayerEngine.h"
#include "player/engine/Transport.h"
#include "player/settings/SettingsEnvironment.h"

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitNoPlayer = 3;
constexpr int kExitNoAnswer = 75;  // a busy player did not take the command line; try again

constexpr char kUsage[] =
    "usage: lumop [/AUTOPLAYCD | /QUICKINI /V:video /A:audio /S:subtitle | description |\n"
    "              playlist | [--] files...]\n"
    "       lumop --remote state | quit | command N|NAME | button NAME\n"
    "       lumop --help | --version\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

// lumop --remote REQUEST: prints the running player's answer. A command goes by its number or
// its name as the running player's command table has it; a button by its name on the control bar.
int RunRemote(const QStringList& words) {
    QJsonObject request{{"request", words.value(0)}};
    if (words.size() == 2 && words[0] == u"command") {
        request.insert("command", words[1]);
    } else if (words.size() == 2 && words[0] == u"button") {
        request.insert("button", words[1]);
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

// What a second start hands the running player: its command line, when it has one and the
// program's folder takes files or the program is an installed one (whose folder is read-only by
// design, unlike a player started from a CD); otherwise it only ends.
std::optional<QJsonObject> HandOverFor(const QStringList& arguments) {
    const QString programDir = QCoreApplication::applicationDirPath();
    if (arguments.isEmpty() ||
        (lumora::InstalledDataDir(programDir).isEmpty() && !lumora::IsFolderWritable(programDir)))
        return std::nullopt;
    return lumora::HandOverRequest({arguments, QDir::currentPath()});
}

// Becomes the player (true), or hands the command line to the running one and ends with status.
bool BecomePlayer(lumora::InstanceLock& lock, const QStringList& arguments, int& status) {
    switch (lumora::BecomePlayerOrHandOver(lock, HandOverFor(arguments))) {
        case lumora::StartRole::Player:
            return true;
        case lumora::StartRole::HandedOver:
            status = 0;
            return false;
        case lumora::StartRole::GaveUp:
            std::fprintf(stderr,
                         "lumop: the running player has not taken the command line within %d "
                         "seconds; it may be busy, try again\n",
                         lumora::kHandOverPatienceMs / 1000);
            status = kExitNoAnswer;
            return false;
        case lumora::StartRole::NoLock:
            std::fprintf(stderr, "lumop: the instance lock %s cannot be opened: %s\n",
                         qPrintable(lumora::InstanceLockPath()), qPrintable(lock.Error()));
            status = 1;
            return false;
    }
    return false;
}

// The command a request names by number or name; nullptr when the table has none of that.
const lumora::CommandRow* CommandOf(const QJsonObject& request) {
    const QJsonValue value = request.value("command");
    if (value.isDouble()) return lumora::FindCommand(value.toInt());
    bool isNumber = false;
    const int number = value.toString().toInt(&isNumber);
    return isNumber ? lumora::FindCommand(number) : lumora::FindCommandNamed(value.toString());
}

QJsonObject Answer(lumora::Player& player, const QJsonObject& request) {
    const QString kind = request.value("request").toString();
    if (kind == u"state") return player.StateJson();
    if (kind == u"command" && !CommandOf(request))
        return {{"error", QStringLiteral("no player command ") +
                              request.value("command").toVariant().toString()}};
    if (kind == u"button" && !lumora::FindHotElementNamed(request.value("button").toString()))
        return {{"error",
                 QStringLiteral("no control bar button ") + request.value("button").toString()}};
    if (kind == u"handover" || kind == u"quit" || kind == u"command" || kind == u"button")
        return {{"ok", true}};
    return {{"error", QStringLiteral("unknown request: ") + kind}};
}

// Requests that change the player run once their answer has gone out, so a sender never waits
// for a popup the request brings up, and one after another in the order they came.
void Act(lumora::Player& player, const QJsonObject& request) {
    const QString kind = request.value("request").toString();
    if (kind == u"handover") {
        const lumora::HandedOverCommandLine handed = lumora::HandedOverArguments(request);
        player.QueueRemoteRequest(
            [&player, handed] { player.ReceiveCommandLine(handed.Arguments, handed.CurrentDir); });
    } else if (kind == u"command") {
        if (const lumora::CommandRow* command = CommandOf(request)) {
            const int n = static_cast<int>(command->Id);
            player.QueueRemoteRequest([&player, n] { player.DispatchCommand(n); });
        }
    } else if (kind == u"button") {
        const QString name = request.value("button").toString();
        player.QueueRemoteRequest([&player, name] { player.ClickBarButton(name); });
    } else if (kind == u"quit")
        player.QueueRemoteRequest([&player] { player.ShutDown(); });
}

// The desktop's media controls reach the player as the remote channel does: each request runs
// in its turn.
lumora::MprisPlayerLink MprisLinkTo(lumora::Player& player) {
    return {
        [&player] { return player.StateJson(); },
        [&player](int n) {
            player.QueueRemoteRequest([&player, n] { player.DispatchCommand(n); });
        },
        [&player](int frame, int length) {
            player.QueueRemoteRequest([&player, frame, length] {
                player.Engine().Shuttle().SeekToBarPosition(frame, length);
            });
        },
        [&player](const QString& path) {
            player.QueueRemoteRequest(
                [&player, path] { player.ReceiveCommandLine({path}, QDir::currentPath()); });
        },
        [&player] { player.QueueRemoteRequest([&player] { player.ShutDown(); }); },
    };
}

}  // namespace

int main(int argc, char** argv) {
    QStringList words;
    for (int i = 1; i < argc; ++i) words.append(QString::fromLocal8Bit(argv[i]));
    const lumora::StartRequest start = lumora::ParseStartArguments(words);
    switch (start.What) {
        case lumora::StartRequest::Kind::Help:
            std::fputs(kUsage, stdout);
            return 0;
        case lumora::StartRequest::Kind::Version:
            std::printf("lumop %s\n", LUMORA_VERSION);
            return 0;
        case lumora::StartRequest::Kind::Usage:
            std::fprintf(stderr, "lumop: %s\n", qPrintable(start.Problem));
            return Usage();
        case lumora::StartRequest::Kind::Remote:
        case lumora::StartRequest::Kind::Play:
            break;
    }
    lumora::InstanceLock lock;
    {
        QCoreApplication probe(argc, argv);
        if (start.What == lumora::StartRequest::Kind::Remote) return RunRemote(start.Arguments);
        int status = 0;
        if (!BecomePlayer(lock, start.Arguments, status)) return status;
    }

    // Reading the font configuration takes a few milliseconds that the first text would wait
    // for; it is read while the window system connects.
    std::future<FcBool> fontsRead = std::async(std::launch::async, FcInit);
    QApplication app(argc, argv);
    fontsRead.wait();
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
        std::fprintf(stderr, "lumop: the control channel %s cannot be opened: %s\n",
                     qPrintable(lumora::InstanceChannelName()), qPrintable(server.ErrorString()));
        return 1;
    }
    const lumora::ShutdownSignals endOnSignal([&] { player.ShutDown(); });
    player.InitialisePlayer(start.Arguments, QDir::currentPath());
    lumora::MprisService mpris(MprisLinkTo(player));
    const lumora::MediaKeys mediaKeys([&mpris](lumora::MprisRequest r) { mpris.Request(r); });
    // On the bus once the windows are up, so that start-up does not wait for it; without a
    // session bus the player simply goes without.
    QTimer::singleShot(0, &mpris, &lumora::MprisService::Register);
    return app.exec();
}
