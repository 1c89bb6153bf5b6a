// Where the settings are looked for and where they are saved, with a program folder that takes
// files and with one that does not.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <cctype>
#include <string>

#include "player/settings/SettingsFile.h"
#include "player/settings/SettingsLocation.h"
#include "tests/settings/SettingsSandbox.h"

namespace lumora {
namespace {

using test::SettingsSandbox;

// Each file carries its own volume, so the settings show which file was read.
enum Where { kNowhere = 0, kProgram = 1, kConfig = 2, kRegistered = 3 };

// Settings bytes whose [LAYOUT] section holds only the given volume.
QByteArray FileWithVolume(int volume) {
    return test::SettingsBytes({"[LAYOUT]", QStringLiteral("Volume=%1").arg(volume)});
}

// Registry holds nothing, a path to a file that exists, or a path to a file that does not.
enum class Registry { None, NamesExistingFile, NamesMissingFile };

struct LocateCase {
    const char* name;
    bool writable;
    bool programFile;
    bool configFile;
    Registry registry;
    Where savedTo;
    Where readFrom;
};

// Each case gives writability, which files exist and what the registry names. It then gives where
// the settings must be saved and which file's volume must be read. A read-only program folder
// saves to the configuration folder unless the registry names a file that exists.
const LocateCase kCases[] = {
    {"writable, own file", true, true, false, Registry::None, kProgram, kProgram},
    {"writable, only the configuration folder's file: read, moved at the next save", true, false,
     true, Registry::None, kProgram, kConfig},
    {"writable, both files", true, true, true, Registry::None, kProgram, kProgram},
    {"writable, no file", true, false, false, Registry::NamesExistingFile, kProgram, kNowhere},
    {"read-only, the remembered file", false, true, true, Registry::NamesExistingFile, kRegistered,
     kRegistered},
    {"read-only, remembered file gone: the program folder's file is copied", false, true, false,
     Registry::NamesMissingFile, kConfig, kProgram},
    {"read-only, nothing remembered: the program folder's file is copied", false, true, false,
     Registry::None, kConfig, kProgram},
    {"read-only, the user's own file is not replaced by the program folder's", false, true, true,
     Registry::None, kConfig, kConfig},
    {"read-only, no file anywhere", false, false, false, Registry::None, kConfig, kNowhere},
};

// Test names carry the case's name; the parameter is printed as that name too.
void PrintTo(const LocateCase& c, std::ostream* out) { *out << c.name; }

class SettingsLocating : public testing::TestWithParam<LocateCase> {};

TEST_P(SettingsLocating, ReadsTheRightFileAndSavesToTheRightPlace) {
    const LocateCase& c = GetParam();
    SettingsSandbox sandbox;
    sandbox.env.ProgramDirWritable = c.writable;
    // The remembered file lives outside both the program and configuration folders, so a read from
    // it cannot be mistaken for either.
    const QString registered = sandbox.Path(QStringLiteral("elsewhere/LUMOP.Ini"));
    if (c.programFile) test::WriteBytes(sandbox.ProgramFile(), FileWithVolume(kProgram));
    if (c.configFile) test::WriteBytes(sandbox.ConfigFile(), FileWithVolume(kConfig));
    if (c.registry == Registry::NamesExistingFile)
        test::WriteBytes(registered, FileWithVolume(kRegistered));
    // Both registry cases store the path, but only NamesExistingFile writes a file there.
    if (c.registry != Registry::None) {
        QSettings registry(sandbox.env.RegistryFile, QSettings::IniFormat);
        registry.setValue(QLatin1String(kSettingsLocationKey), registered);
    }
    // Indexed by Where: kProgram gives 1, kConfig gives 2, kRegistered gives 3. kNowhere gives an
    // empty path.
    const QString paths[] = {QString(), sandbox.ProgramFile(), sandbox.ConfigFile(), registered};

    auto settings = test::NewSettings();
    const SettingsLoadResult result = LoadSettings(*settings, sandbox.env);

    EXPECT_EQ(settings->SettingsPath, paths[c.savedTo]);
    // With no file read, the volume is expected to be 11.
    EXPECT_EQ(settings->Volume, c.readFrom == kNowhere ? 11 : int(c.readFrom));
    // Save is checked before being read through. Loading itself must end with a successful save.
    ASSERT_TRUE(result.Save && result.Save->Saved);
    // After loading, the registry names the place the settings were saved to.
    EXPECT_EQ(QSettings(sandbox.env.RegistryFile, QSettings::IniFormat)
                  .value(QLatin1String(kSettingsLocationKey))
                  .toString(),
              paths[c.savedTo]);
    // The file saved at the end of loading holds what was read.
    auto reloaded = test::NewSettings();
    sandbox.env.ProgramDirWritable = c.writable;
    LoadSettings(*reloaded, sandbox.env);
    EXPECT_EQ(reloaded->SettingsPath, paths[c.savedTo]);
    EXPECT_EQ(reloaded->Volume, settings->Volume);
    // When the settings go elsewhere, the program folder's file stays byte for byte as written. It
    // is copied, not moved.
    if (c.programFile && c.savedTo != kProgram) {
        EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), FileWithVolume(kProgram));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLocating, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LocateCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(SettingsLocating, FindsTheProgramFoldersFileInAnyLetterCase) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "read-only");
        SettingsSandbox sandbox;
        sandbox.env.ProgramDirWritable = writable;
        // The name has different letter case from the one the sandbox expects, and it is still
        // found.
        const QString shipped = sandbox.env.ProgramDir + QStringLiteral("lumop.INI");
        test::WriteBytes(shipped, FileWithVolume(kProgram));

        const SettingsLocation location = LocateSettingsFile(sandbox.env);

        EXPECT_EQ(location.SettingsPath, writable ? shipped : sandbox.ConfigFile());
        EXPECT_EQ(location.ReadPath, location.SettingsPath);
        // Reading from the saving path, even in a read-only program folder, shows the shipped file
        // has already been copied there.
        EXPECT_EQ(test::ReadBytes(location.ReadPath), FileWithVolume(kProgram));
    }
}

TEST(SettingsLocating, TheProbeCreatesAndRemovesItsFile) {
    SettingsSandbox sandbox;
    EXPECT_TRUE(IsFolderWritable(sandbox.env.ProgramDir));
    // The writability probe leaves no file behind.
    EXPECT_TRUE(SettingsSandbox::FilesIn(sandbox.env.ProgramDir).isEmpty());
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(IsFolderWritable(sandbox.Path(QStringLiteral("no such folder"))));
}

TEST(SettingsLocating, TheProbeFindsAReadOnlyFolder) {
    // Root is not held back by permission bits, so the check cannot fail for root.
    if (test::RunningAsRoot()) GTEST_SKIP() << "root writes into read-only folders";
    SettingsSandbox sandbox;
    QFile::setPermissions(sandbox.env.ProgramDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(IsFolderWritable(sandbox.env.ProgramDir));
    // The owner gets write access back before the sandbox goes out of scope.
    QFile::setPermissions(sandbox.env.ProgramDir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(SettingsLocating, TheRunningProgramsEnvironment) {
    SettingsSandbox sandbox;
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    const QString xdg = sandbox.Path(QStringLiteral("xdg"));
    QDir().mkpath(xdg);
    // The configuration folder is pointed into the sandbox, so ConfigDir and RegistryFile can be
    // checked against a known path.
    qputenv("XDG_CONFIG_HOME", xdg.toUtf8());
    // QCoreApplication keeps references to argc and argv, so both must outlive app.
    // applicationDirPath needs an application object to exist.
    int argc = 1;
    char program[] = "settings_tests";
    char* argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);

    const SettingsEnvironment env = CurrentSettingsEnvironment();

    EXPECT_EQ(env.ProgramDir, QCoreApplication::applicationDirPath() + u'/');
    EXPECT_EQ(env.ProgramDirWritable, IsFolderWritable(env.ProgramDir));
    EXPECT_EQ(env.ConfigDir, xdg + QStringLiteral("/lumora/"));
    EXPECT_TRUE(env.RegistryFile.startsWith(xdg + u'/')) << env.RegistryFile.toStdString();
    EXPECT_TRUE(env.DefaultCDRoot.endsWith(u'/'));
    qputenv("XDG_CONFIG_HOME", savedXdg);
}

}  // namespace
}  // namespace lumora
