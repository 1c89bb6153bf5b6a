// Ejecting a disc that the desktop has mounted. While it is mounted the CD-ROM ioctl fails with
// EBUSY; UDisks2 (on the system bus) unmounts its file system for the user and then ejects the
// drive, as the desktop's own eject does. The calls never wait on the caller's thread: the
// outcome comes to a callback.
#pragma once

#include <QString>
#include <functional>

namespace lumora {

// UDisks2's object path of a block device: "/dev/sr0" is ".../block_devices/sr0"; characters
// other than ASCII letters and digits are written as "_" and two hex digits, as UDisks2 does.
QString UDisksBlockPath(const QString& device);

enum class UDisksOutcome {
    Ejected,
    Failed,       // UDisks2 refused; the reason says why
    Unavailable,  // no system bus, no UDisks2, or a device it does not know
};

// Unmounts the file system on device (when mounted), then ejects its drive; done gets the outcome
// and, when it failed, UDisks2's reason.
void EjectThroughUDisks(const QString& device,
                        std::function<void(UDisksOutcome, const QString& reason)> done);

}  // namespace lumora
