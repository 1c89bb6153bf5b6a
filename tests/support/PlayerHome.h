// A private home for one built player, as the end-to-end tests start it: its own program folder
// (where its settings go), runtime folder (where its channel lives) and configuration folder,
// and lumop run there as a user runs it. LUMOP_PATH names the built program.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace lumora::test {

// A private home for one player: its own program folder (where its settings go), runtime folder
// (where its channel lives) and configuration folder.
class PlayerHome {
  public:
    PlayerHome() {
        QDir root(dir_.path());
        root.mkpath("bin");
        root.mkpath("runtime");
        root.mkpath("config");
        QFile::setPermissions(root.filePath("runtime"), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        QFile::copy(QStringLiteral(LUMOP_PATH), program());
    }

    // Quits the player started by start(arguments), when it still runs.
    ~PlayerHome() {
        if (player_.state() == QProcess::NotRunning) return;
        run({"--remote", "quit"});
        if (!player_.waitForFinished(10000)) player_.kill();
        player_.waitForFinished();
    }

    QString program() const { return dir_.filePath("bin/lumop"); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString settingsFile() const { return dir_.filePath("bin/LUMOP.Ini"); }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir_.filePath("runtime"));
        env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        env.insert("HOME", dir_.path());
        return env;
    }

    void start(QProcess& player, const QStringList& arguments = {}) const {
        player.setProcessEnvironment(environment());
        player.setProcessChannelMode(QProcess::ForwardedChannels);
        player.start(program(), arguments);
    }

    // Starts the home's own player, which the home quits when it goes.
    void start(const QStringList& arguments = {}) {
        start(player_, arguments);
        QVERIFY(player_.waitForStarted());
    }
    QProcess& process() { return player_; }

    // Runs lumop with arguments to its end, in folder when given; returns its exit code and
    // output.
    int run(const QStringList& arguments, QByteArray* output = nullptr,
            QByteArray* errors = nullptr, const QString& folder = {}) const {
        QProcess process;
        process.setProcessEnvironment(environment());
        if (!folder.isEmpty()) process.setWorkingDirectory(folder);
        process.start(program(), arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        if (output) *output = process.readAllStandardOutput();
        if (errors) *errors = process.readAllStandardError();
        return process.exitCode();
    }

    QJsonObject state() const {
        QByteArray output;
        if (run({"--remote", "state"}, &output) != 0) return {};
        return QJsonDocument::fromJson(output).object();
    }

    void writeSettings(const QByteArray& text) const {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void writeFile(const QString& name, const QByteArray& text = {}) const {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString settingsText() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

  private:
    QTemporaryDir dir_;
    QProcess player_;
};

}  // namespace lumora::test
