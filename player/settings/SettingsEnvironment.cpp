/*
 * Gathers the machine facts that the settings defaults depend on. These are the program folder and
 * whether settings may be kept there, the user configuration folder, the file QSettings uses for
 * this application in user scope, and a CD root taken from the program's volume. Screen and
 * control bar sizes stay 0 here, and the control bar defaults are computed from them.
 */
#include "player/settings/SettingsEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "common/ApplicationTitle.h"
#include "platform/system/DiscPaths.h"
#include "platform/system/ProgramData.h"

namespace lumora {

bool IsFolderWritable(const QString& folder) {
    // Probes by creating the file; an existing file of that name is opened for writing and then
    // removed.
    QFile probe(QDir(folder).filePath(QStringLiteral("LUMOPCheck.TMP")));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    probe.remove();
    return true;
}

SettingsEnvironment CurrentSettingsEnvironment() {
    SettingsEnvironment environment;
    environment.ProgramDir = QCoreApplication::applicationDirPath() + u'/';
    // An installed program (<prefix>/bin beside <prefix>/share/lumora) keeps no settings in its
    // bin folder, even where that folder takes files.
    environment.ProgramDirWritable = InstalledDataDir(environment.ProgramDir).isEmpty() &&
                                     IsFolderWritable(environment.ProgramDir);
    environment.ConfigDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/lumora/");
    environment.RegistryFile =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"),
                  QString::fromLatin1(kApplicationTitle))
            .fileName();
    environment.DefaultCDRoot = VolumeRootOf(environment.ProgramDir);
    return environment;
}

int DefaultControlBarLeft(const SettingsEnvironment& environment) {
    // Example: screen 1024 wide, bar 400 wide: left = (1024 - 400) / 2 = 312.
    return (environment.ScreenWidth - environment.ControlBarWidth) / 2;
}

int DefaultControlBarTop(const SettingsEnvironment& environment) {
    return environment.ScreenHeight - environment.ControlBarHeight - 2;
}

}  // namespace lumora
