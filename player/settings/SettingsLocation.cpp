#include "player/settings/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/system/DiscPaths.h"

namespace lumora {
namespace {

bool IsExistingFile(const QString& path) { return QFileInfo(path).isFile(); }

// The settings file in folder, whatever the letter case of its name (a file copied from Windows
// may be called LUMOP.INI); empty when there is none.
QString SettingsFileIn(const QString& folder) {
    const QString path = FindExistingPath(folder + QLatin1String(kSettingsFileName));
    return IsExistingFile(path) ? path : QString();
}

QString RegisteredSettingsPath(const SettingsEnvironment& environment) {
    if (environment.RegistryFile.isEmpty() || !IsExistingFile(environment.RegistryFile)) return {};
    const QSettings registry(environment.RegistryFile, QSettings::IniFormat);
    return registry.value(QLatin1String(kSettingsLocationKey)).toString();
}

bool CopyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

}  // namespace

SettingsLocation LocateSettingsFile(const SettingsEnvironment& environment) {
    const QString besideProgram = SettingsFileIn(environment.ProgramDir);
    const QString inConfig = SettingsFileIn(environment.ConfigDir);
    if (environment.ProgramDirWritable) {
        const QString path = besideProgram.isEmpty()
                                 ? environment.ProgramDir + QLatin1String(kSettingsFileName)
                                 : besideProgram;
        return {path, besideProgram.isEmpty() ? inConfig : besideProgram};
    }
    const QString registered = RegisteredSettingsPath(environment);
    if (IsExistingFile(registered)) return {registered, registered};
    // The user's own file in the configuration folder is never replaced by the program folder's.
    if (!inConfig.isEmpty()) return {inConfig, inConfig};
    const QString path = environment.ConfigDir + QLatin1String(kSettingsFileName);
    if (!besideProgram.isEmpty() && CopyInto(besideProgram, path)) return {path, path};
    return {path, {}};
}

}  // namespace lumora
