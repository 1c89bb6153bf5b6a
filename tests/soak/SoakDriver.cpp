// soak_driver MINUTES DEMO_DISC: starts the built player in a private home on the demo disc and
// drives it for MINUTES minutes as a restless user and a remote-control script would, through
// random player commands, menu cursor moves and selections, list choices, discs and playlists
// handed over, zoom, stop and play, with random pauses. After every step the player must answer
// "--remote state" within 2 s with a JSON object; once a minute its resident memory is sampled,
// and after the first five minutes its level may not grow by more than 5 %. At the end it must quit
// cleanly. SOAK_SEED repeats a run. Exit status 0 when it held, 1 otherwise.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "player/app/InstanceChannel.h"
#include "tests/support/PlayerHome.h"

namespace {

using lumora::test::PlayerHome;

// Every command of the table but those that leave the player waiting on a dialog of the desktop
// (23, Quick-INI's file choice), act on the machine (24, the CD door) or end the run (27).
const QList<int> kCommands = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                              15, 16, 17, 18, 19, 20, 21, 22, 25, 26, 28, 29, 30, 31,
                              32, 33, 34, 35, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
// What users do most: move in menus and lists, choose, play and stop.
const QList<int> kFrequent = {1, 7, 16, 17, 18, 28, 29, 30, 31, 32, 33, 49, 50};

// The resident memory moves by a few per cent with what the player shows at the moment of a
// sample (a movie's decoded pictures and cache, a menu's), so growth is judged on its level: the
// median of the last five one-minute samples. The base is the most the player took in its first
// five minutes, while it met the disc's menus, movies and lists for the first time.
constexpr qsizetype kLevelSamples = 5;

qint64 MemoryLevel(const QList<qint64>& samples) {
    QList<qint64> last = samples.mid(samples.size() - kLevelSamples);
    std::sort(last.begin(), last.end());
    return last[kLevelSamples / 2];
}

qint64 ResidentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

class Soak {
  public:
    Soak(PlayerHome& home, QString demo, quint32 seed)
        : home_(home), demo_(std::move(demo)), random_(seed) {}

    // One random step of a user or a script; what it did, for the report.
    QString Step() {
        const int dice = random_.bounded(100);
        if (dice < 50) return Command(kFrequent[random_.bounded(kFrequent.size())]);
        if (dice < 85) return Command(kCommands[random_.bounded(kCommands.size())]);
        if (dice < 93) return HandOver({demo_ + "/LUMO.INI"});
        if (dice < 97)
            return HandOver({demo_ + "/MOVIE/LUMO_CD1.AVI", demo_ + "/MOVIE/LUMO_CD2.AVI",
                             demo_ + "/MENU/music.mp3"});
        return HandOver({demo_ + "/extras/SRT.LUM"});
    }

    // The state within 2 s, as a JSON object; empty on failure. Asked on the player's own
    // channel, as `lumop --remote state` asks it, so that the time is the player's answer and
    // not the start-up of a second program on a busy machine.
    QJsonObject State() {
        QElapsedTimer answer;
        answer.start();
        const std::optional<QJsonObject> state =
            lumora::SendInstanceRequest(QJsonObject{{"request", "state"}}, kAnswerMs);
        slowest_ = std::max(slowest_, answer.elapsed());
        if (!state || answer.elapsed() > kAnswerMs) return {};
        return *state;
    }
    // The slowest answer since the last call, in milliseconds.
    qint64 TakeSlowest() { return std::exchange(slowest_, 0); }

    void Pause() { QThread::msleep(random_.bounded(400)); }

  private:
    QString Command(int number) {
        home_.run({"--remote", "command", QString::number(number)});
        return QStringLiteral("command %1").arg(number);
    }
    QString HandOver(const QStringList& arguments) {
        home_.run(arguments);
        return QStringLiteral("hand over ") + arguments.join(u' ');
    }

    static constexpr int kAnswerMs = 2000;
    PlayerHome& home_;
    QString demo_;
    QRandomGenerator random_;
    qint64 slowest_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || args[1].toDouble() <= 0) {
        std::fprintf(stderr, "usage: soak_driver MINUTES DEMO_DISC\n");
        return 64;
    }
    const double minutes = args[1].toDouble();
    const QString demo = QDir(args[2]).absolutePath();
    const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                             ? qEnvironmentVariable("SOAK_SEED").toUInt()
                             : QRandomGenerator::system()->generate();
    std::printf("soak: %.1f minutes, seed %u\n", minutes, seed);

    PlayerHome home;
    // The driver asks on the channel of the player it started.
    qputenv("XDG_RUNTIME_DIR", home.environment().value("XDG_RUNTIME_DIR").toLocal8Bit());
    home.start({demo + "/LUMO.INI"});
    Soak soak(home, demo, seed);
    QElapsedTimer clock;
    clock.start();
    while (soak.State().isEmpty() && clock.elapsed() < 30000) QThread::msleep(200);
    soak.TakeSlowest();  // start-up is not an answer
    const qint64 pid = home.process().processId();

    QList<qint64> samples;  // one a minute
    qint64 baseline = -1;
    int steps = 0;
    const qint64 end = static_cast<qint64>(minutes * 60000);
    while (clock.elapsed() < end) {
        const QString step = soak.Step();
        ++steps;
        const QJsonObject state = soak.State();
        if (state.isEmpty() || home.process().state() != QProcess::Running) {
            std::printf("soak: FAILED after %d steps: no answer within 2 s after %s\n", steps,
                        qPrintable(step));
            // Slow or stuck: how long the player took to answer at all, for whoever looks.
            QElapsedTimer late;
            late.start();
            const bool answered =
                home.process().state() == QProcess::Running &&
                lumora::SendInstanceRequest(QJsonObject{{"request", "state"}}, 30000).has_value();
            std::printf(
                "soak: %s\n",
                answered ? qPrintable(QStringLiteral("it answered %1 ms later").arg(late.elapsed()))
                         : "no answer within 30 s more");
            return 1;
        }
        if (clock.elapsed() >= (samples.size() + 1) * 60000LL) {
            samples.append(ResidentKiB(pid));
            const qint64 level = samples.size() >= kLevelSamples ? MemoryLevel(samples) : -1;
            std::printf(
                "soak: minute %lld, %d steps, %s, resident %lld KiB, level %lld KiB, "
                "slowest answer %lld ms\n",
                static_cast<long long>(samples.size()), steps,
                qPrintable(state.value("PlayerState").toString()),
                static_cast<long long>(samples.back()), static_cast<long long>(level),
                static_cast<long long>(soak.TakeSlowest()));
            std::fflush(stdout);
            if (samples.size() == kLevelSamples)
                baseline = *std::max_element(samples.begin(), samples.end());
            if (baseline > 0 && level > baseline * 105 / 100) {
                std::printf("soak: FAILED: resident memory grew from %lld to %lld KiB\n",
                            static_cast<long long>(baseline), static_cast<long long>(level));
                return 1;
            }
        }
        soak.Pause();
    }
    if (home.run({"--remote", "quit"}) != 0 || !home.process().waitForFinished(20000) ||
        home.process().exitStatus() != QProcess::NormalExit || home.process().exitCode() != 0) {
        std::printf("soak: FAILED: the player did not quit cleanly\n");
        return 1;
    }
    std::printf("soak: passed, %d steps, the player quit cleanly\n", steps);
    return 0;
}
