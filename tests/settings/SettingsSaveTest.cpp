// Saving never loses the previous file: a save that cannot be completed leaves it as it was and
// says so, and the user hears of it once.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "player/settings/SettingsFile.h"
#include "player/settings/SettingsNotice.h"
#include "tests/settings/SettingsSandbox.h"
#include "tests/support/RecordingMessages.h"

namespace lumora {
namespace {

using test::SettingsSandbox;

class SettingsSaving : public testing::Test {
  protected:
    void SetUp() override {
        SetDefaultSettings(*settings, sandbox.env);
        settings->SettingsPath = sandbox.ProgramFile();
        settings->Volume = 3;
    }

    SettingsSandbox sandbox;
    std::unique_ptr<LumoraSettings> settings = test::NewSettings();
    const QByteArray previous = test::SettingsBytes({"[LAYOUT]", "Volume=9"});
};

// Files may grow to limit bytes while it lives; a longer write fails as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SettingsSaving, AFullDiskMidwayLeavesThePreviousFile) {
    test::WriteBytes(sandbox.ProgramFile(), previous);
    SettingsSaveResult result;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(previous.size()) + 100);
        result = SaveSettings(*settings, sandbox.env);
    }
    EXPECT_FALSE(result.Saved);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_EQ(result.Path, sandbox.ProgramFile());
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), previous);
    EXPECT_EQ(SettingsSandbox::FilesIn(sandbox.env.ProgramDir), QStringList{kSettingsFileName})
        << "no half-written file is left behind";

    EXPECT_TRUE(SaveSettings(*settings, sandbox.env).Saved)
        << "with room again the save goes through";
}

TEST_F(SettingsSaving, AFolderInPlaceOfTheFileIsReported) {
    QDir().mkpath(sandbox.ProgramFile());
    const SettingsSaveResult result = SaveSettings(*settings, sandbox.env);
    EXPECT_FALSE(result.Saved);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_TRUE(QFileInfo(sandbox.ProgramFile()).isDir());
    EXPECT_TRUE(SettingsSandbox::FilesIn(sandbox.env.ProgramDir).isEmpty());
}

TEST_F(SettingsSaving, AReadOnlyFolderIsReportedAndTheFileKept) {
    if (test::RunningAsRoot()) GTEST_SKIP() << "root writes into read-only folders";
    test::WriteBytes(sandbox.ProgramFile(), previous);
    QFile::setPermissions(sandbox.env.ProgramDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const SettingsSaveResult result = SaveSettings(*settings, sandbox.env);
    QFile::setPermissions(sandbox.env.ProgramDir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.Saved);
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), previous);
}

TEST_F(SettingsSaving, AReadOnlyFileIsRewrittenAndStaysWritable) {
    test::WriteBytes(sandbox.ProgramFile(), previous);
    QFile::setPermissions(sandbox.ProgramFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    ASSERT_TRUE(SaveSettings(*settings, sandbox.env).Saved);

    EXPECT_TRUE(test::ReadBytes(sandbox.ProgramFile()).contains("\r\nVolume=3\r\n"));
    EXPECT_TRUE(QFileInfo(sandbox.ProgramFile()).permissions().testFlag(QFileDevice::WriteOwner));
    EXPECT_TRUE(QFileInfo(sandbox.ProgramFile()).permissions().testFlag(QFileDevice::ReadGroup))
        << "the file keeps its other permissions";
}

TEST_F(SettingsSaving, LeftoversOfKilledSavesAreClearedByTheNextSave) {
    const QString file = sandbox.ProgramFile();
    const QStringList leftovers = {file + ".IFhOTj", file + ".a1B2c3"};
    const QStringList kept = {file + ".bak", file + ".IFhOTjx", file + ".old.txt"};
    for (const QString& name : leftovers + kept) test::WriteBytes(name, previous);

    ASSERT_TRUE(SaveSettings(*settings, sandbox.env).Saved);

    for (const QString& name : leftovers) EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
}

TEST_F(SettingsSaving, TheConfigurationFolderIsCreatedWhenNeeded) {
    settings->SettingsPath = sandbox.ConfigFile();
    ASSERT_FALSE(QFileInfo::exists(sandbox.env.ConfigDir));
    EXPECT_TRUE(SaveSettings(*settings, sandbox.env).Saved);
    EXPECT_TRUE(QFileInfo(sandbox.ConfigFile()).isFile());
}

TEST_F(SettingsSaving, AnUnreadableFileIsNotSavedOver) {
    if (test::RunningAsRoot()) GTEST_SKIP() << "root reads any file";
    test::WriteBytes(sandbox.ProgramFile(), previous);
    QFile::setPermissions(sandbox.ProgramFile(), QFileDevice::WriteOwner);

    auto loaded = test::NewSettings();
    const SettingsLoadResult result = LoadSettings(*loaded, sandbox.env);
    QFile::setPermissions(sandbox.ProgramFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    EXPECT_TRUE(result.ReadFailed);
    EXPECT_EQ(result.ReadPath, sandbox.ProgramFile());
    EXPECT_FALSE(result.Save.has_value());
    EXPECT_EQ(loaded->Volume, 11);
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), previous);
}

TEST(SettingsNotice, ASaveFailureIsShownOnceUntilASaveSucceeds) {
    test::RecordingMessages popup;
    SettingsFileNotice notice(popup);
    const SettingsSaveResult failed{false, QStringLiteral("/opt/lumora/LUMOP.Ini"),
                                    QStringLiteral("Permission denied")};
    const SettingsSaveResult saved{true, QStringLiteral("/opt/lumora/LUMOP.Ini"), QString()};
    const QString text =
        QStringLiteral("12 Unable to save settings file|/opt/lumora/LUMOP.Ini|Permission denied");

    SettingsLoadResult load;
    load.Save = saved;
    notice.AfterLoad(load);
    EXPECT_TRUE(popup.texts.isEmpty());

    load.Save = failed;
    notice.AfterLoad(load);
    notice.AfterSave(failed);
    EXPECT_EQ(popup.texts, QStringList{text});

    notice.AfterSave(saved);
    notice.AfterSave(failed);
    EXPECT_EQ(popup.texts, QStringList({text, text}));
}

TEST(SettingsNotice, AnUnreadableFileIsShown) {
    test::RecordingMessages popup;
    SettingsFileNotice notice(popup);
    SettingsLoadResult load;
    load.ReadPath = QStringLiteral("/home/u/LUMOP.Ini");
    load.ReadFailed = true;

    notice.AfterLoad(load);

    EXPECT_EQ(popup.texts, QStringList{QStringLiteral(
                               "12 Unable to read settings file|/home/u/LUMOP.Ini|Using default "
                               "settings")});
}

}  // namespace
}  // namespace lumora
