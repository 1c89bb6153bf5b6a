#include "player/settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/system/TextFile.h"
#include "player/settings/AtomicFile.h"
#include "player/settings/SettingsLocation.h"
#include "player/settings/SettingsReader.h"
#include "player/settings/SettingsWriter.h"

namespace lumora {
namespace {

// A stored position is kept while the whole control bar fits on the screen.
void FitControlBarPosition(LumoraSettings& settings, const SettingsEnvironment& environment) {
    const bool fits = qint64(environment.ScreenWidth) >=
                          qint64(environment.ControlBarWidth) + settings.ControlBarLeft &&
                      qint64(environment.ScreenHeight) >=
                          qint64(environment.ControlBarHeight) + settings.ControlBarTop;
    if (fits) return;
    settings.ControlBarLeft = DefaultControlBarLeft(environment);
    settings.ControlBarTop = DefaultControlBarTop(environment);
}

// A failure here leaves the location unrecorded; the file itself is still saved.
void RecordSettingsLocation(const QString& path, const SettingsEnvironment& environment) {
    if (environment.RegistryFile.isEmpty()) return;
    QSettings registry(environment.RegistryFile, QSettings::IniFormat);
    registry.setValue(QLatin1String(kSettingsLocationKey), path);
    registry.sync();
}

void MakeOwnerWritable(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile() && !info.permissions().testFlag(QFileDevice::WriteOwner))
        QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner);
}

}  // namespace

SettingsLoadResult LoadSettings(LumoraSettings& settings, const SettingsEnvironment& environment,
                                const SettingsApplyHook& apply) {
    const SettingsLocation location = LocateSettingsFile(environment);
    SetDefaultSettings(settings, environment);
    settings.SettingsPath = location.SettingsPath;

    SettingsLoadResult result;
    result.ReadPath = location.ReadPath;
    if (!location.ReadPath.isEmpty()) {
        if (const std::optional<QStringList> lines = ReadTextFileLines(location.ReadPath))
            ReadSettingsLines(settings, *lines);
        else
            result.ReadFailed = true;
    }

    settings.PanAndScanInUse = settings.PanAndScan;
    settings.TransparentInUse = settings.Transparent;
    FitControlBarPosition(settings, environment);
    if (apply) apply(settings);

    if (!result.ReadFailed) result.Save = SaveSettings(settings, environment);
    return result;
}

SettingsSaveResult SaveSettings(const LumoraSettings& settings,
                                const SettingsEnvironment& environment) {
    SettingsSaveResult result;
    result.Path = settings.SettingsPath;
    if (result.Path.isEmpty()) {
        result.Error = QStringLiteral("No settings file");
        return result;
    }
    RecordSettingsLocation(result.Path, environment);
    QDir().mkpath(QFileInfo(result.Path).absolutePath());
    MakeOwnerWritable(result.Path);
    result.Saved = WriteFileAtomically(result.Path, EncodeSettingsText(SettingsFileText(settings)),
                                       result.Error);
    return result;
}

}  // namespace lumora
