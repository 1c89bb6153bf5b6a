/*
 * Checks that mount tables are parsed with their escapes, and that drive queries on folders that
 * are no mount points give empty answers.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/drives/Drives.h"

namespace lumora {
namespace {

TEST(Drives, MountTablesAreReadWithTheirEscapes) {
    // Comment lines, blank lines and lines with too few fields are dropped, leading spaces are
    // skipped, and \040 stands for a space.
    const QList<MountEntry> entries = ParseMountTable(
        "# /etc/fstab\n"
        "/dev/sr0 /media/My\\040Disc iso9660 ro,nosuid 0 0\n"
        "\n"
        "  /dev/sda1   /   ext4 rw 0 1\n"
        "broken line\n");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].Device, "/dev/sr0");
    EXPECT_EQ(entries[0].MountPoint, "/media/My Disc");
    EXPECT_EQ(entries[0].Type, "iso9660");
    EXPECT_EQ(entries[1].MountPoint, "/");
}

TEST(Drives, AFolderThatIsNoMountPointHoldsNoMedium) {
    QTemporaryDir dir;
    OpticalDrives drives;
    EXPECT_TRUE(drives.VolumeLabel(dir.path() + "/").isEmpty());
    EXPECT_TRUE(drives.VolumeLabel(QString()).isEmpty());
    // Doors of folders that are no drives are asked for and nothing happens.
    drives.OpenCdDoor(dir.path() + "/");
    drives.CloseCdDoor(dir.path() + "/");
    // The machine may have no optical mount; when it has one, the path ends in a slash.
    const QString first = FirstOpticalMountPoint();
    EXPECT_TRUE(first.isEmpty() || first.endsWith(u'/'));
}

}  // namespace
}  // namespace lumora
