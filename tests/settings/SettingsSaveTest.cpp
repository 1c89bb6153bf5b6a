// Saving never loses the previous file: a save that cannot be completed leaves it as it was and
// says so, and the user hears of it once.
#include <gtest/gtest.h>

#include "player/settings/SettingsFile.h"
#include "player/settings/SettingsNotice.h"
#include "tests/settings/SettingsSandbox.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingMessages.h"

namespace lumora {
namespace {

using test::SettingsSandbox;

// Every test starts from defaults with Volume 3 and the program-folder path. The previous file
// holds Volume=9, so a completed save is always visible in the contents.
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

TEST_F(SettingsSaving, AFullDiskMidwayLeavesThePreviousFile) {
    test::WriteBytes(sandbox.ProgramFile(), previous);
    SettingsSaveResult result;
    {
        // The cap leaves room for the previous file plus 100 bytes, less than a full settings
        // file, so the write fails partway. It is held only for this block, so the retry below
        // runs without it.
        const test::FileSizeLimit limit(static_cast<rlim_t>(previous.size()) + 100);
        result = SaveSettings(*settings, sandbox.env);
    }
    EXPECT_FALSE(result.Saved);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_EQ(result.Path, sandbox.ProgramFile());
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), previous);
    // Only the settings file remains, so whatever the failed save wrote beside it was removed.
    EXPECT_EQ(SettingsSandbox::FilesIn(sandbox.env.ProgramDir), QStringList{kSettingsFileName})
        << "no half-written file is left behind";

    EXPECT_TRUE(SaveSettings(*settings, sandbox.env).Saved)
        << "with room again the save goes through";
}

// A folder sits where the file should be. The save fails and the folder survives. FilesIn lists
// files only, so the empty result shows that nothing else was created.
TEST_F(SettingsSaving, AFolderInPlaceOfTheFileIsReported) {
    QDir().mkpath(sandbox.ProgramFile());
    const SettingsSaveResult result = SaveSettings(*settings, sandbox.env);
    EXPECT_FALSE(result.Saved);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_TRUE(QFileInfo(sandbox.ProgramFile()).isDir());
    EXPECT_TRUE(SettingsSandbox::FilesIn(sandbox.env.ProgramDir).isEmpty());
}

// A folder that takes no new file: the file is rewritten in place, whether it was longer or
// shorter than the new contents or read-only, and its user can read and write it afterwards.
TEST_F(SettingsSaving, AReadOnlyFolderRewritesTheFileInPlace) {
    if (test::RunningAsRoot()) GTEST_SKIP() << "root writes into read-only folders";
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    struct Case {
        QByteArray before;
        QFileDevice::Permissions permissions;
    };
    const Case cases[] = {
        {previous, rw},
        {previous + QByteArray(20000, 'x'), rw},  // longer than the new contents
        {previous, QFileDevice::ReadOwner},
    };
    // Each case writes its own starting file. The folder is then made read and execute only, so no
    // new file can be created beside the old one. The permissions are restored right after the
    // save so that the next case and the temporary folder's removal can write.
    for (const Case& c : cases) {
        test::WriteBytes(sandbox.ProgramFile(), c.before);
        QFile::setPermissions(sandbox.ProgramFile(), c.permissions);
        QFile::setPermissions(sandbox.env.ProgramDir,
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const SettingsSaveResult result = SaveSettings(*settings, sandbox.env);
        QFile::setPermissions(sandbox.env.ProgramDir, rw | QFileDevice::ExeOwner);

        EXPECT_TRUE(result.Saved) << result.Error.toStdString();
        // Owner read and write must be set afterwards, including in the case that started
        // read-only.
        EXPECT_TRUE(QFileInfo(sandbox.ProgramFile()).permissions().testFlags(rw));
        const QByteArray now = test::ReadBytes(sandbox.ProgramFile());
        EXPECT_TRUE(now.contains("\r\nVolume=3\r\n"));
        // The 20000-byte case checks that the file was truncated to the new contents.
        EXPECT_FALSE(now.contains(QByteArray(100, 'x'))) << "cut to the new length";
        EXPECT_TRUE(now.endsWith("\r\n"));
        EXPECT_EQ(SettingsSandbox::FilesIn(sandbox.env.ProgramDir), QStringList{kSettingsFileName});
    }
}

// Rewriting in place on a full disk is reported, not taken for a save.
TEST_F(SettingsSaving, AReadOnlyFolderOnAFullDiskIsReported) {
    // The process cannot write into read-only folders, but root can, so the test would not
    // exercise this case.
    if (test::RunningAsRoot()) GTEST_SKIP() << "root writes into read-only folders";
    test::WriteBytes(sandbox.ProgramFile(), previous);
    QFile::setPermissions(sandbox.env.ProgramDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    SettingsSaveResult result;
    {
        // The cap again stops the write partway, this time while the file is rewritten in place.
        const test::FileSizeLimit limit(static_cast<rlim_t>(previous.size()) + 100);
        result = SaveSettings(*settings, sandbox.env);
    }
    QFile::setPermissions(sandbox.env.ProgramDir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.Saved);
    EXPECT_FALSE(result.Error.isEmpty());
    // Rewriting in place may leave a mix of old and new bytes, but never a file shorter than
    // before.
    EXPECT_GE(test::ReadBytes(sandbox.ProgramFile()).size(), previous.size())
        << "the old contents are written over, never emptied first";
}

// The folder stays writable here; only the file itself refuses writes.
TEST_F(SettingsSaving, AReadOnlyFileIsRewrittenAndStaysWritable) {
    test::WriteBytes(sandbox.ProgramFile(), previous);
    QFile::setPermissions(sandbox.ProgramFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    ASSERT_TRUE(SaveSettings(*settings, sandbox.env).Saved);

    EXPECT_TRUE(test::ReadBytes(sandbox.ProgramFile()).contains("\r\nVolume=3\r\n"));
    EXPECT_TRUE(QFileInfo(sandbox.ProgramFile()).permissions().testFlag(QFileDevice::WriteOwner));
    EXPECT_TRUE(QFileInfo(sandbox.ProgramFile()).permissions().testFlag(QFileDevice::ReadGroup))
        << "the file keeps its other permissions";
}

// The leftovers are the file name followed by a dot and six letters or digits. The kept files
// differ in suffix or length, including a seventh character, so they must survive the save.
TEST_F(SettingsSaving, LeftoversOfKilledSavesAreClearedByTheNextSave) {
    const QString file = sandbox.ProgramFile();
    const QStringList leftovers = {file + ".IFhOTj", file + ".a1B2c3"};
    const QStringList kept = {file + ".bak", file + ".IFhOTjx", file + ".old.txt"};
    for (const QString& name : leftovers + kept) test::WriteBytes(name, previous);

    ASSERT_TRUE(SaveSettings(*settings, sandbox.env).Saved);

    for (const QString& name : leftovers) EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
}

// Both the configuration folder and the folder above it are missing, so the save has to create the
// path.
TEST_F(SettingsSaving, TheConfigurationFolderIsCreatedWhenNeeded) {
    settings->SettingsPath = sandbox.ConfigFile();
    ASSERT_FALSE(QFileInfo::exists(sandbox.env.ConfigDir));
    EXPECT_TRUE(SaveSettings(*settings, sandbox.env).Saved);
    EXPECT_TRUE(QFileInfo(sandbox.ConfigFile()).isFile());
}

// A write-only file makes reading fail. Loading then keeps the defaults, whose Volume is 11, and
// makes no save of its own.
TEST_F(SettingsSaving, AnUnreadableFileIsNotSavedOver) {
    if (test::RunningAsRoot()) GTEST_SKIP() << "root reads any file";
    test::WriteBytes(sandbox.ProgramFile(), previous);
    QFile::setPermissions(sandbox.ProgramFile(), QFileDevice::WriteOwner);

    const QFileDevice::Permissions unreadable = QFileInfo(sandbox.ProgramFile()).permissions();
    auto loaded = test::NewSettings();
    const SettingsLoadResult result = LoadSettings(*loaded, sandbox.env);
    // The save at exit neither writes the defaults over it nor changes its permissions.
    const SettingsSaveResult atExit = SaveSettings(*loaded, sandbox.env);
    EXPECT_EQ(QFileInfo(sandbox.ProgramFile()).permissions(), unreadable);
    QFile::setPermissions(sandbox.ProgramFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    EXPECT_TRUE(result.ReadFailed);
    EXPECT_EQ(result.ReadPath, sandbox.ProgramFile());
    EXPECT_FALSE(result.Save.has_value());
    EXPECT_EQ(loaded->Volume, 11);
    EXPECT_FALSE(atExit.Saved);
    EXPECT_FALSE(atExit.Error.isEmpty());
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), previous);

    // Readable again while that run goes on, the file is still not replaced by its defaults.
    EXPECT_FALSE(SaveSettings(*loaded, sandbox.env).Saved);
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), previous);
}

// A file made unreadable after it was read is not saved over either.
TEST_F(SettingsSaving, AFileThatTurnedUnreadableIsNotSavedOver) {
    if (test::RunningAsRoot()) GTEST_SKIP() << "root reads any file";
    test::WriteBytes(sandbox.ProgramFile(), previous);
    QFile::setPermissions(sandbox.ProgramFile(), QFileDevice::WriteOwner);
    const SettingsSaveResult result = SaveSettings(*settings, sandbox.env);
    QFile::setPermissions(sandbox.ProgramFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(result.Saved);
    EXPECT_EQ(test::ReadBytes(sandbox.ProgramFile()), previous);
}

// A successful save at load shows nothing. A failure at load and the same failure at the next save
// show one message. After a success, the next failure shows the message again. Each message is
// compared as the whole text passed to the popup.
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

// A failed read is reported with its path and the note that defaults are in use.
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
