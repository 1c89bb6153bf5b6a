/*
 * Loads and saves the settings file. LoadSettings finds the file, fills the defaults, reads the
 * file's lines over them, copies the stored values into the in-use fields, pulls the control bar
 * back on screen, calls the apply hook and ends with a save unless the file was unreadable.
 * SaveSettings refuses when there is no path or the file could not be read. Otherwise it records
 * the path, prepares the folder and the owner permissions, and writes the whole text in one
 * replacement.
 */
#include "player/settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/system/AtomicFile.h"
#include "platform/system/TextFile.h"
#include "player/settings/SettingsLocation.h"
#include "player/settings/SettingsReader.h"
#include "player/settings/SettingsWriter.h"

namespace lumora {
namespace {

// A stored position is kept while the whole control bar fits on the screen.
void FitControlBarPosition(LumoraSettings& settings, const SettingsEnvironment& environment) {
    // Widened to 64 bits so that a large stored position cannot overflow the sum. Example: screen
    // 1024, bar 400, left 700: 1100 > 1024, so both coordinates go back to their defaults.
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

// A read-only file can be rewritten; the user can read and write the saved file.
void MakeOwnerReadWritable(const QString& path) {
    const QFileInfo info(path);
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (info.isFile() && (info.permissions() & owner) != owner)
        QFile::setPermissions(path, info.permissions() | owner);
}

// A file there that cannot be read now (made unreadable while the player ran) is not replaced
// either: its contents are unknown to this run.
bool ExistsUnreadable(const QString& path) {
    QFile file(path);
    return file.exists() && !file.open(QIODevice::ReadOnly);
}

}  // namespace

SettingsLoadResult LoadSettings(LumoraSettings& settings, const SettingsEnvironment& environment,
                                const SettingsApplyHook& apply) {
    const SettingsLocation location = LocateSettingsFile(environment);
    // Defaults are set before reading, so any key missing from the file keeps its default.
    SetDefaultSettings(settings, environment);
    settings.SettingsPath = location.SettingsPath;
    settings.SettingsUnreadable = false;

    SettingsLoadResult result;
    result.ReadPath = location.ReadPath;
    // No file found: the defaults stand, and the save at the end writes them to SettingsPath.
    if (!location.ReadPath.isEmpty()) {
        if (const std::optional<QStringList> lines = ReadTextFileLines(location.ReadPath))
            ReadSettingsLines(settings, *lines);
        else
            result.ReadFailed = settings.SettingsUnreadable = true;
    }

    // Taken after reading, so this run plays with the values read; the stored fields can then
    // change without touching these.
    settings.PanAndScanInUse = settings.PanAndScan;
    settings.TransparentInUse = settings.Transparent;
    FitControlBarPosition(settings, environment);
    if (apply) apply(settings);

    // An unreadable file is left alone and Save stays empty; SettingsUnreadable would make
    // SaveSettings refuse anyway.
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
    // ExistsUnreadable catches a file that became unreadable after loading.
    if (settings.SettingsUnreadable || ExistsUnreadable(result.Path)) {
        result.Error = QStringLiteral("The file could not be read, so it is not saved over");
        return result;
    }
    // The location is recorded before the write, so it stays recorded even when the write then
    // fails.
    RecordSettingsLocation(result.Path, environment);
    QDir().mkpath(QFileInfo(result.Path).absolutePath());
    MakeOwnerReadWritable(result.Path);
    result.Saved = WriteFileAtomically(result.Path, EncodeSettingsText(SettingsFileText(settings)),
                                       result.Error, WhenFolderIsClosed::RewriteInPlace);
    if (result.Saved) RemoveLeftoverSaves(result.Path);
    return result;
}

}  // namespace lumora
