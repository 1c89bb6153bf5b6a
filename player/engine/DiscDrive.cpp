/*
 * Polls the primary CD drive on a timer once Start is called, starts an inserted movie disc a
 * single time, and opens or closes drive doors on request. A drive counts as holding a disc when
 * its volume label is non-empty. The session's DiscSeen flag marks a disc as handled, and only an
 * empty drive clears it, so the next insert counts again.
 */
#include "player/engine/DiscDrive.h"

#include <QFileInfo>

#include "common/DescriptionNames.h"
#include "platform/drives/Drives.h"
#include "player/disc/DiscReader.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/StateReport.h"

namespace lumora {
namespace {

constexpr int kCheckIntervalMs = 3000;

}  // namespace

DiscDrive::DiscDrive(PlayerContext& context, QObject* parent) : QObject(parent), context_(context) {
    tmrCheckCD_.setInterval(kCheckIntervalMs);
    connect(&tmrCheckCD_, &QTimer::timeout, this, &DiscDrive::CheckCdDrive);
    context_.State.AddRow(QStringLiteral("DiscSeen"), [this] { return context_.Session.DiscSeen; });
}

QString DiscDrive::Root(const QString& drive) {
    // Example: "D:" becomes "D:/", while "D:/" and an empty setting come back unchanged.
    if (drive.isEmpty() || drive.endsWith(u'/')) return drive;
    return drive + u'/';
}

QString DiscDrive::DescriptionPathIn(const QString& drive) const {
    const QString named = Root(drive) + QString::fromLatin1(names::kDiscFileName);
    const QString found = FindDescriptionFile(named);
    // When the search finds nothing, the path built from the drive root and the plain file name is
    // returned for the caller to test.
    return found.isEmpty() ? named : found;
}

bool DiscDrive::HasMedium(const QString& drive) const {
    return !drive.isEmpty() && !context_.CdDrives.VolumeLabel(Root(drive)).isEmpty();
}

void DiscDrive::OpenCdDoor(const QString& drive) {
    if (!drive.isEmpty()) context_.CdDrives.OpenCdDoor(Root(drive));
}

void DiscDrive::CloseCdDoor(const QString& drive) {
    if (!drive.isEmpty()) context_.CdDrives.CloseCdDoor(Root(drive));
}

void DiscDrive::EjectDiscs() {
    context_.Parts.Movie->CancelCdPrompt();
    if (context_.Session.State != PlayerState::Idle) context_.Parts.Modes->StopPlayback();
    OpenCdDoor(context_.Settings.CDDrive);
    if (!context_.Settings.CDDrive2.isEmpty()) OpenCdDoor(context_.Settings.CDDrive2);
}

void DiscDrive::CheckCdDrive() {
    PlayerSession& session = context_.Session;
    const LumoraSettings& settings = context_.Settings;
    if (!HasMedium(settings.CDDrive)) {
        session.DiscSeen = false;
        return;
    }
    // A disc already seen is not started again, even after playback has stopped.
    if (session.DiscSeen) return;
    session.DiscSeen = true;
    // Autoplay needs all of these: an idle player, disc mode, AutoPlay on, movies taken from the
    // drive, and a description file on the disc. Otherwise the disc is only marked as seen.
    if (session.State == PlayerState::Idle && settings.FileMode == kLumoMode && settings.AutoPlay &&
        settings.MovieSource == kSourceDrive &&
        QFileInfo(DescriptionPathIn(settings.CDDrive)).isFile())
        context_.Parts.Modes->PlayOrResume();
}

}  // namespace lumora
