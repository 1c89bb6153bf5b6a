// A disc that the desktop has mounted is unmounted and ejected through UDisks2, and a refusal
// comes back with UDisks2's reason; without UDisks2 the caller is told to open the door itself.
// Runs with a private bus as the system bus and fake_udisks on it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include "platform/drives/UDisksEject.h"

namespace lumora {
namespace {

struct Ejected {
    UDisksOutcome Outcome = UDisksOutcome::Ejected;
    QString Reason;
    bool Answered = false;
};

Ejected Eject(const QString& device) {
    Ejected result;
    QEventLoop loop;
    EjectThroughUDisks(device, [&](UDisksOutcome outcome, const QString& reason) {
        result = {outcome, reason, true};
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (!result.Answered) loop.exec();
    return result;
}

// fake_udisks in mode, on the bus until the end of the scope.
class FakeUDisks {
  public:
    explicit FakeUDisks(const QString& mode) {
        process_.start(QStringLiteral(FAKE_UDISKS_PATH), {mode});
        process_.waitForReadyRead(20000);
        calls_ = process_.readAllStandardOutput();
    }
    ~FakeUDisks() {
        process_.kill();
        process_.waitForFinished();
    }
    bool Ready() const { return calls_.startsWith("ready\n"); }
    // The calls it has had so far.
    QByteArray Calls() {
        process_.waitForReadyRead(300);
        calls_ += process_.readAllStandardOutput();
        return calls_.mid(6);
    }

  private:
    QProcess process_;
    QByteArray calls_;
};

TEST(UDisksEject, BlockDevicesAreNamedAsUDisks2NamesThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/sr0", "/org/freedesktop/UDisks2/block_devices/sr0"},
        {"/dev/sr1", "/org/freedesktop/UDisks2/block_devices/sr1"},
        {"/dev/dm-0", "/org/freedesktop/UDisks2/block_devices/dm_2d0"},
        {"/dev/my.cd_rom", "/org/freedesktop/UDisks2/block_devices/my_2ecd_5from"},
    };
    for (const auto& [device, path] : cases) EXPECT_EQ(UDisksBlockPath(device), path) << device;
}

TEST(UDisksEject, AMountedDiscIsUnmountedThenEjected) {
    FakeUDisks udisks(QStringLiteral("normal"));
    ASSERT_TRUE(udisks.Ready());
    const Ejected ejected = Eject(QStringLiteral("/dev/sr0"));
    ASSERT_TRUE(ejected.Answered);
    EXPECT_EQ(ejected.Outcome, UDisksOutcome::Ejected);
    EXPECT_EQ(udisks.Calls(), QByteArray("Unmount\nEject\n"));
}

TEST(UDisksEject, ADiscNoLongerMountedIsEjected) {
    FakeUDisks udisks(QStringLiteral("notmounted"));
    ASSERT_TRUE(udisks.Ready());
    EXPECT_EQ(Eject(QStringLiteral("/dev/sr0")).Outcome, UDisksOutcome::Ejected);
    EXPECT_EQ(udisks.Calls(), QByteArray("Unmount\nEject\n"));
}

TEST(UDisksEject, ARefusalSaysWhyAndLeavesTheDriveShut) {
    FakeUDisks udisks(QStringLiteral("busy"));
    ASSERT_TRUE(udisks.Ready());
    const Ejected ejected = Eject(QStringLiteral("/dev/sr0"));
    EXPECT_EQ(ejected.Outcome, UDisksOutcome::Failed);
    EXPECT_EQ(ejected.Reason, QString("Error unmounting /dev/sr0: target is busy"));
    EXPECT_EQ(udisks.Calls(), QByteArray("Unmount\n"));
}

TEST(UDisksEject, WithoutUDisks2TheCallerOpensTheDoorItself) {
    EXPECT_EQ(Eject(QStringLiteral("/dev/sr0")).Outcome, UDisksOutcome::Unavailable);
    FakeUDisks udisks(QStringLiteral("normal"));
    ASSERT_TRUE(udisks.Ready());
    // A device UDisks2 does not know.
    EXPECT_EQ(Eject(QStringLiteral("/dev/sr7")).Outcome, UDisksOutcome::Unavailable);
    EXPECT_EQ(udisks.Calls(), QByteArray());
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
