// The CD drives as the engine uses them: the 3-second disc check that starts an inserted movie
// disc once, the doors, and where a disc's description lies on a drive.
#pragma once

#include <QObject>
#include <QTimer>

#include "player/engine/PlayerContext.h"

namespace lumora {

class DiscDrive : public QObject {
    Q_OBJECT
  public:
    explicit DiscDrive(PlayerContext& context, QObject* parent = nullptr);

    // A drive setting as a folder ending with "/" (empty stays empty).
    static QString Root(const QString& drive);
    // The description at the root of the disc in that drive (found in any letter case).
    QString DescriptionPathIn(const QString& drive) const;
    bool HasMedium(const QString& drive) const;

    void OpenCdDoor(const QString& drive);
    void CloseCdDoor(const QString& drive);
    // The EjectCD command: stops what plays and opens the primary and the secondary drive.
    void EjectDiscs();
    // The disc check, every 3 seconds.
    void CheckCdDrive();

    void Start() { tmrCheckCD_.start(); }

  private:
    PlayerContext& context_;
    QTimer tmrCheckCD_;
};

}  // namespace lumora
