// CD drives as the player sees them: a drive is the folder its medium is mounted on (ending with
// "/"). A drive has a medium when its volume label is not empty; its door opens and closes on
// request, fire and forget.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace lumora {

class Drives {
  public:
    virtual ~Drives() = default;
    // The label of the medium mounted at root; empty when nothing is mounted there and also when
    // the medium has an empty label.
    virtual QString VolumeLabel(const QString& root) = 0;
    virtual void OpenCdDoor(const QString& root) = 0;
    virtual void CloseCdDoor(const QString& root) = 0;
};

// The machine's optical drives: labels of the media mounted at a root, doors through the
// CD-ROM ioctls on the device behind the root (from the mount table, else from fstab); a mounted
// disc is unmounted and ejected through UDisks2 (UDisksEject.h).
class OpticalDrives : public Drives {
  public:
    // Told when a mounted disc could not be ejected: the drive's root and why (the door of a
    // drive whose disc is not mounted opens as before, fire and forget).
    std::function<void(const QString& root, const QString& reason)> EjectFailed;

    QString VolumeLabel(const QString& root) override;
    void OpenCdDoor(const QString& root) override;
    void CloseCdDoor(const QString& root) override;
};

// Folders that stand for drives: a folder holds a medium while a label is set for it. Tests
// "insert" a disc by filling the folder and setting its label, and "eject" it by clearing the
// label; door requests are counted.
class FolderDrives : public Drives {
  public:
    void SetLabel(const QString& root, const QString& label) { labels_[root] = label; }
    QString VolumeLabel(const QString& root) override { return labels_.value(root); }
    void OpenCdDoor(const QString& root) override { ++opened_[root]; }
    void CloseCdDoor(const QString& root) override { ++closed_[root]; }
    int DoorsOpened(const QString& root) const { return opened_.value(root); }
    int DoorsClosed(const QString& root) const { return closed_.value(root); }

  private:
    QHash<QString, QString> labels_;
    QHash<QString, int> opened_;
    QHash<QString, int> closed_;
};

// One line of the mount table or of fstab: device, mount point, file system type.
struct MountEntry {
    QString Device;
    QString MountPoint;
    QString Type;
};

// The entries of a mount table's text; blanks and the like written as "\040" are read back.
QList<MountEntry> ParseMountTable(const QByteArray& text);

// The mount point (ending with "/") of the first optical drive: one that holds a medium, else one
// that fstab mounts; empty when there is none.
QString FirstOpticalMountPoint();

}  // namespace lumora
