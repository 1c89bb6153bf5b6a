// A scratch machine for settings tests: a program folder, a configuration folder and a location
// file under one temporary folder, and a screen the default control bar fits on.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/system/TextFile.h"
#include "player/settings/LumoraSettings.h"
#include "player/settings/SettingsEnvironment.h"

namespace lumora::test {

inline bool RunningAsRoot() { return geteuid() == 0; }

// The file as the player writes it: lines joined by CR LF, with a final CR LF, in Windows-1252.
inline QByteArray SettingsBytes(const QStringList& lines) {
    return EncodeWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The settings record is large; tests keep it on the heap.
inline std::unique_ptr<LumoraSettings> NewSettings() { return std::make_unique<LumoraSettings>(); }

class SettingsSandbox {
  public:
    SettingsSandbox() {
        env.ProgramDir = dir_.path() + QStringLiteral("/program/");
        env.ProgramDirWritable = true;
        env.ConfigDir = dir_.path() + QStringLiteral("/config/lumora/");
        env.RegistryFile = dir_.path() + QStringLiteral("/config/Orvane/Lumora Player.conf");
        env.DefaultCDRoot = QStringLiteral("/media/cdrom0/");
        env.ScreenWidth = 1280;
        env.ScreenHeight = 1024;
        env.ControlBarWidth = 500;
        env.ControlBarHeight = 150;
        QDir().mkpath(env.ProgramDir);
    }

    QString ProgramFile() const { return env.ProgramDir + QLatin1String(kSettingsFileName); }
    QString ConfigFile() const { return env.ConfigDir + QLatin1String(kSettingsFileName); }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Names of the files in folder, hidden ones too (a temporary file left behind shows here).
    static QStringList FilesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    SettingsEnvironment env;

  private:
    QTemporaryDir dir_;
};

}  // namespace lumora::test
