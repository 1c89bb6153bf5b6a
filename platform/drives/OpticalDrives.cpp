/*
 * Implements the optical drives on Linux by reading the mount table and fstab as text. A root
 * folder is matched against the entries' mount points once its trailing slashes are dropped. Door
 * requests open the device behind the root and send a CD-ROM ioctl. A mounted optical disc is
 * handed to UDisks2 instead, and the ioctl is tried only when UDisks2 is unavailable. Failures
 * reach EjectFailed only on that UDisks2 path.
 */
#include <errno.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QStringList>
#include <cstring>
#include <optional>

#include "platform/drives/Drives.h"
#include "platform/drives/UDisksEject.h"

namespace lumora {
namespace {

// The mount table's fields escape blanks and the like as octal "\040".
QString Unescape(const QByteArray& field) {
    // Example: the field "My\040Disc" becomes "My Disc", because the three digits after the
    // backslash are read as octal 040, which is 32, a blank. A backslash without three valid octal
    // digits after it is kept as it is.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(static_cast<char>(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromLocal8Bit(out);
}

QList<MountEntry> ReadMountTable(const QString& path) {
    QFile file(path);
    // An unreadable table gives no entries, so callers see no drive rather than an error.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ParseMountTable(file.readAll());
}

QString WithoutSlash(QString path) {
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

bool IsOptical(const MountEntry& entry) {
    // canonicalFilePath is empty for a device path that does not exist; then the device name
    // cannot match "sr", and only the file system type decides.
    const QString device = QFileInfo(entry.Device).canonicalFilePath();
    return entry.Type == u"iso9660" || entry.Type == u"udf" ||
           QFileInfo(device).fileName().startsWith(u"sr");
}

std::optional<MountEntry> MountedAt(const QString& root) {
    const QString point = WithoutSlash(root);
    const QList<MountEntry> mounts = ReadMountTable(QStringLiteral("/proc/self/mounts"));
    // The search runs from the end: when several mounts stack on one point, the last line is the
    // one in effect.
    for (auto it = mounts.rbegin(); it != mounts.rend(); ++it)
        if (it->MountPoint == point) return *it;
    return std::nullopt;
}

// The device behind a drive's root: what is mounted there, else what fstab mounts there.
QString DeviceOf(const QString& root) {
    // The fstab fallback gives a device even for an empty drive with nothing mounted, so its door
    // can still be moved.
    if (const auto mounted = MountedAt(root)) return mounted->Device;
    const QString point = WithoutSlash(root);
    for (const MountEntry& entry : ReadMountTable(QStringLiteral("/etc/fstab")))
        if (entry.MountPoint == point) return entry.Device;
    return {};
}

// The ioctl on the device behind root; errno when it fails, 0 otherwise (also without a device).
int DoorRequest(const QString& root, unsigned long request) {
    const QString device = DeviceOf(root);
    // A device that is not an absolute path, such as an fstab UUID= entry or none at all, is not
    // opened: the request does nothing and reports 0.
    if (!device.startsWith(u'/')) return 0;
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return errno;
    // errno is taken before close, so close cannot overwrite it.
    const int error = ::ioctl(fd, request, 0) < 0 ? errno : 0;
    ::close(fd);
    return error;
}

}  // namespace

QList<MountEntry> ParseMountTable(const QByteArray& text) {
    QList<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        // simplified() turns tabs and runs of blanks into single blanks, so aligned fstab columns
        // split like the mount table. Lines with fewer than three fields, including blank ones,
        // and comment lines are skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3 || fields[0].startsWith('#')) continue;
        entries.append({Unescape(fields[0]), Unescape(fields[1]), QString::fromLatin1(fields[2])});
    }
    return entries;
}

QString OpticalDrives::VolumeLabel(const QString& root) {
    // Only a root that is itself a mount point gets a label; otherwise QStorageInfo would name the
    // volume that merely contains the folder.
    if (root.isEmpty() || !MountedAt(root)) return {};
    return QStorageInfo(root).name();
}

void OpticalDrives::OpenCdDoor(const QString& root) {
    const std::optional<MountEntry> mounted = root.isEmpty() ? std::nullopt : MountedAt(root);
    // A mounted disc is unmounted by UDisks2 first, as the desktop does; only an optical drive's,
    // never a hard disk's folder that stands for a drive.
    if (!mounted || !IsOptical(*mounted) || !mounted->Device.startsWith(u'/')) {
        // Fire and forget: the ioctl's error is dropped and EjectFailed is not called on this
        // path.
        DoorRequest(root, CDROMEJECT);
        return;
    }
    EjectThroughUDisks(mounted->Device,
                       [root, report = EjectFailed](UDisksOutcome outcome, const QString& reason) {
                           if (outcome == UDisksOutcome::Ejected) return;
                           QString why = reason;
                           if (outcome == UDisksOutcome::Unavailable) {
                               // The ioctl is tried only when UDisks2 is unavailable. A refusal
                               // (Failed) is reported with UDisks2's reason, and no ioctl is sent.
                               const int error = DoorRequest(root, CDROMEJECT);
                               if (error == 0) return;
                               why = error == EBUSY ? QStringLiteral(
                                                          "The disc is in use and nothing here can "
                                                          "unmount it (UDisks2 is not running).")
                                                    : QString::fromLocal8Bit(std::strerror(error));
                           }
                           if (report) report(root, why);
                       });
}

void OpticalDrives::CloseCdDoor(const QString& root) { DoorRequest(root, CDROMCLOSETRAY); }

// Example: a mount point "/media/cdrom" is returned as "/media/cdrom/"; entries whose mount point
// is not absolute, such as fstab's "none", are skipped.
QString FirstOpticalMountPoint() {
    // A drive with a medium is in the mount table; an empty one only in fstab.
    for (const QString& table : {QStringLiteral("/proc/self/mounts"), QStringLiteral("/etc/fstab")})
        for (const MountEntry& entry : ReadMountTable(table))
            if (IsOptical(entry) && entry.MountPoint.startsWith(u'/'))
                return entry.MountPoint.endsWith(u'/') ? entry.MountPoint : entry.MountPoint + u'/';
    return {};
}

}  // namespace lumora
