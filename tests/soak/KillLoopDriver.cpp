// kill_loop_driver ROUNDS DEMO_DISC: kills the player and the editor with SIGKILL at random
// moments, ROUNDS times each, and checks after every kill that nothing was damaged.
//
// The player runs in a private home on the demo disc. A round starts it (sometimes killing it
// within its first moments, while it loads and saves the settings), waits until it answers, drives
// it through discs handed over (each new one is saved into the recent list) and remote commands,
// sometimes asks it to quit (it saves on the way out) or hands it another disc just before, and
// kills it at a random moment. The settings file must then be one whole save: the file as it was,
// or a file that the player's own reading and writing gives back byte for byte, which keeps every
// movie record once written. The next round's start must answer again.
//
// The editor formats a large description in place ("discwright --format FILE") and is killed at
// a random moment of its run (the window follows the format's time as the machine's load
// changes); the file must then be byte-identical to the old or the new text.
//
// SOAK_SEED repeats a run. Exit status 0 when nothing was damaged, 1 otherwise.
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

#include "platform/system/TextFile.h"
#include "player/settings/SettingsEnvironment.h"
#include "player/settings/SettingsReader.h"
#include "player/settings/SettingsWriter.h"
#include "tests/support/PlayerHome.h"

namespace {

using lumora::test::PlayerHome;

// Commands that keep the player on its own windows (see the soak driver), mostly moves and plays.
const QList<int> kCommands = {1, 2, 3, 5, 7, 8, 13, 16, 17, 18, 28, 29, 30, 31, 32, 33, 49, 50};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int MovieRecords(const QByteArray& bytes) { return bytes.count("[BOOKMARKS="); }

// Why bytes are no whole settings file (empty when they are one): empty, or not what reading
// them and writing them again gives.
QString SettingsDamage(const QByteArray& bytes) {
    if (bytes.isEmpty()) return QStringLiteral("empty");
    lumora::LumoraSettings settings;
    lumora::SetDefaultSettings(settings, lumora::SettingsEnvironment{});
    lumora::ReadSettingsLines(settings, lumora::SplitTextLines(lumora::DecodeSystemText(bytes)));
    if (lumora::EncodeSettingsText(lumora::SettingsFileText(settings)) != bytes)
        return QStringLiteral("not one whole save");
    return QString();
}

// How long the player of home took to answer its state; -1 when it did not answer within a
// minute (a start on a loaded machine may wait on the media library for a while).
qint64 AnswerTime(const PlayerHome& home) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        if (!home.state().isEmpty()) return clock.elapsed();
        QThread::msleep(100);
    }
    return -1;
}

void Kill(QProcess& process) {
    if (process.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished(20000);
}

class KillLoop {
  public:
    KillLoop(PlayerHome& home, const QString& demo, quint32 seed)
        : home_(home), random_(seed), discs_({demo + "/LUMO.INI", home.path("disc2/LUMO.INI")}) {
        // The same disc under another path: handing the two over in turn changes the recent list.
        QFile::link(demo, home.path("disc2"));
    }

    // One kill of the player; false after a damage, with the report printed.
    bool PlayerRound(int round) {
        const QByteArray before = ReadAll(home_.settingsFile());
        QProcess player;
        Start(player);
        const int dice = random_.bounded(100);
        if (dice < 25) {
            // While it starts: it reads the settings and saves them at once.
            QThread::msleep(random_.bounded(1500));
        } else {
            const qint64 answered = AnswerTime(home_);
            if (answered < 0) {
                Kill(player);
                std::printf("%s", ReadAll(home_.path("player.log")).right(3000).constData());
                return Report(round, "the player did not start normally");
            }
            ++starts_;
            slowestStartMs_ = std::max(slowestStartMs_, answered);
            const int steps = random_.bounded(6);
            for (int i = 0; i < steps; ++i) Step();
            if (dice < 45) {
                // While it shuts down: it saves on the way out.
                home_.run({"--remote", "quit"});
                QThread::msleep(random_.bounded(400));
            } else if (dice < 75) {
                // While it takes another disc: it saves the recent list at once.
                home_.run({discs_[random_.bounded(2)]});
                QThread::msleep(random_.bounded(150));
            } else {
                QThread::msleep(random_.bounded(400));
            }
        }
        Kill(player);
        ++kills_;
        const QByteArray after = ReadAll(home_.settingsFile());
        if (after != before) {
            ++changed_;
            const QString damage = SettingsDamage(after);
            if (!damage.isEmpty()) return Report(round, "settings file " + damage);
            if (MovieRecords(after) < records_) return Report(round, "a movie record was lost");
        }
        records_ = std::max(records_, MovieRecords(after));
        return true;
    }

    int kills() const { return kills_; }
    int changed() const { return changed_; }
    int starts() const { return starts_; }
    qint64 slowestStartMs() const { return slowestStartMs_; }

  private:
    void Start(QProcess& player) {
        player.setProcessEnvironment(home_.environment());
        player.setStandardOutputFile(QProcess::nullDevice());
        player.setStandardErrorFile(home_.path("player.log"));
        player.start(home_.program(), {discs_[random_.bounded(2)]});
        player.waitForStarted();
    }

    void Step() {
        if (random_.bounded(3) == 0)
            home_.run({discs_[random_.bounded(2)]});
        else
            home_.run({"--remote", "command",
                       QString::number(kCommands[random_.bounded(kCommands.size())])});
        QThread::msleep(random_.bounded(300));
    }

    static bool Report(int round, const QString& what) {
        std::printf("kill loop: FAILED in player round %d: %s\n", round, qPrintable(what));
        return false;
    }

    PlayerHome& home_;
    QRandomGenerator random_;
    QStringList discs_;
    int kills_ = 0;
    int changed_ = 0;  // kills after which the file was another save than before
    int starts_ = 0;   // starts that answered
    qint64 slowestStartMs_ = 0;
    int records_ = 0;  // the most movie records the file has held
};

// A description far larger than any disc's, written with its keys in lower case, so that the
// editor's format rewrites every line and takes a while.
QByteArray LargeDescription() {
    QByteArray text =
        "[Lumora Ini File]\r\n[main]\r\ntitle=Kill Loop\r\nid=KILLLOOP\r\n[menu]\r\n"
        "directory=.\r\n";
    for (int page = 1; page <= 500; ++page) {
        text += "[page=" + QByteArray::number(page) + "]\r\npicturefile=p.jpg\r\n";
        for (int selection = 1; selection <= 50; ++selection)
            text += "[selection=" + QByteArray::number(selection) +
                    "]\r\narea=10,10-100,40\r\naction=Play\r\n";
    }
    return text;
}

class EditorKills {
  public:
    EditorKills(const QString& folder, quint32 seed) : random_(seed) {
        path_ = folder + "/LUMO.INI";
        old_ = LargeDescription();
        WriteAll(path_, old_);
        QElapsedTimer clock;
        clock.start();
        Format(-1);
        runMs_ = std::max<qint64>(clock.elapsed(), 1);
        new_ = ReadAll(path_);
    }

    bool Valid() const { return !new_.isEmpty() && new_ != old_; }
    qint64 runMs() const { return runMs_; }  // the kill window's end, near the format's time

    // One kill of the editor while it formats the old text; false after a damage.
    bool Round(int round) {
        if (!WriteAll(path_, old_)) return Report(round, "the old text could not be restored");
        // The kill window follows the format's time as the load of the machine changes: it
        // shrinks when the format ended before the kill and grows when the kill came first.
        const bool finished =
            Format(static_cast<int>(random_.bounded(static_cast<int>(runMs_ * 11 / 10) + 1)));
        runMs_ = std::max<qint64>(finished ? runMs_ * 9 / 10 : runMs_ * 51 / 50 + 1, 1);
        const QByteArray after = ReadAll(path_);
        if (finished) ++finished_;
        if (after != old_ && after != new_)
            return Report(round, after.isEmpty() ? "the description is empty"
                                                 : "the description is neither old nor new");
        return true;
    }

    int finished() const { return finished_; }

  private:
    // Runs the format, killed after killMs (never when negative). True when it ended first.
    bool Format(int killMs) {
        QProcess editor;
        editor.setStandardOutputFile(QProcess::nullDevice());
        editor.setStandardErrorFile(QProcess::nullDevice());
        editor.start(QStringLiteral(DISCWRIGHT_PATH), {"--format", path_});
        editor.waitForStarted();
        if (killMs < 0 || editor.waitForFinished(killMs)) {
            editor.waitForFinished(120000);
            return true;
        }
        Kill(editor);
        return false;
    }

    static bool Report(int round, const char* what) {
        std::printf("kill loop: FAILED in editor round %d: %s\n", round, what);
        return false;
    }

    QRandomGenerator random_;
    QString path_;
    QByteArray old_;
    QByteArray new_;
    qint64 runMs_ = 0;
    int finished_ = 0;  // rounds whose format ended before its kill
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || args[1].toInt() <= 0) {
        std::fprintf(stderr, "usage: kill_loop_driver ROUNDS DEMO_DISC\n");
        return 64;
    }
    const int rounds = args[1].toInt();
    const QString demo = QDir(args[2]).absolutePath();
    const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                             ? qEnvironmentVariable("SOAK_SEED").toUInt()
                             : QRandomGenerator::system()->generate();
    std::printf("kill loop: %d rounds, seed %u\n", rounds, seed);
    std::fflush(stdout);

    PlayerHome home;
    KillLoop player(home, demo, seed);
    EditorKills editor(home.path(""), seed + 1);
    if (!editor.Valid()) {
        std::printf("kill loop: FAILED: the editor did not format the description\n");
        return 1;
    }
    for (int round = 1; round <= rounds; ++round) {
        if (!player.PlayerRound(round) || !editor.Round(round)) return 1;
        if (round % 50 == 0) {
            std::printf("kill loop: %d rounds\n", round);
            std::fflush(stdout);
        }
    }
    // The last kill too leaves a player that starts.
    QProcess last;
    home.start(last, {});
    const bool answers = AnswerTime(home) >= 0;
    home.run({"--remote", "quit"});
    if (!last.waitForFinished(20000)) Kill(last);
    if (!answers) {
        std::printf("kill loop: FAILED: the player did not start after the last kill\n");
        return 1;
    }
    std::printf(
        "kill loop: passed: %d player kills (%d after a new save, %d after a normal start, the "
        "slowest start answering after %lld ms), %d editor kills (%d more rounds ended before "
        "their kill; kill window %lld ms), 0 damaged files\n",
        player.kills(), player.changed(), player.starts(),
        static_cast<long long>(player.slowestStartMs()), rounds - editor.finished(),
        editor.finished(), static_cast<long long>(editor.runMs()));
    return 0;
}
