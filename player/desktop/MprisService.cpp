/*
 * Exports the player on the session bus through two adaptors that are children of the service and
 * read its cached state. The cache is re-read by a one-second poll and 150 ms after each request.
 * Refresh compares the new state with the old one and sends PropertiesChanged for what differs.
 * Each request first re-reads the live state, so its commands are chosen from the player as it is
 * now. Position is the one property read live on every call.
 */
#include "player/desktop/MprisService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QUrl>

#include "common/ApplicationTitle.h"

namespace lumora {
namespace {

constexpr char kServiceName[] = "org.mpris.MediaPlayer2.lumop";
constexpr char kObjectPath[] = "/org/mpris/MediaPlayer2";
constexpr char kPlayerInterface[] = "org.mpris.MediaPlayer2.Player";
// How often the state is read for PropertiesChanged, and how soon after a request.
constexpr int kPollMs = 1000;
constexpr int kAfterRequestMs = 150;

}  // namespace

MprisService::MprisService(MprisPlayerLink link, QObject* parent)
    : QObject(parent), link_(std::move(link)) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &MprisService::Refresh);
}

bool MprisService::Register() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // Both adaptors become children of the service, which is what ExportAdaptors publishes at the
    // object path.
    new MprisRootAdaptor(*this);
    auto* player = new MprisPlayerAdaptor(*this);
    // Auto-relay is off in the player adaptor, so this connection is the only way Seeked reaches
    // the bus.
    connect(this, &MprisService::Seeked, player, &MprisPlayerAdaptor::Seeked);
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), this,
                            QDBusConnection::ExportAdaptors))
        return false;
    if (!bus.registerService(QString::fromLatin1(kServiceName))) {
        // When the bus name is taken, the object path is released again before failing.
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
        return false;
    }
    registered_ = true;
    // The cache is filled before polling starts, so the first poll signals only real changes.
    state_ = Live();
    poll_.start();
    return true;
}

void MprisService::Request(MprisRequest request) {
    state_ = Live();
    // Commands run in order through the link; a request with nothing to do sends none, but the
    // state is still refreshed.
    for (const int command : MprisCommands(request, state_)) link_.RunCommand(command);
    RefreshSoon();
}

void MprisService::SetVolume(double volume) {
    state_ = Live();
    for (const int command : MprisVolumeCommands(volume, state_)) link_.RunCommand(command);
    RefreshSoon();
}

void MprisService::SeekBy(qint64 offsetUs) {
    const MprisState state = Live();
    // The offset is added to the live position; a result before the start is clamped to 0 in
    // SeekTo.
    SeekTo(state.PositionUs() + offsetUs, state);
}

void MprisService::SetPosition(const QDBusObjectPath& trackId, qint64 positionUs) {
    const MprisState state = Live();
    // A position for a track that no longer plays is ignored.
    if (trackId.path() == state.TrackId) SeekTo(positionUs, state);
}

void MprisService::SeekTo(qint64 positionUs, const MprisState& state) {
    // Before the start is the start.
    const MprisSeek seek = MprisSeekTo(std::max<qint64>(positionUs, 0), state);
    // The Next request always maps to exactly one command, so front() is that command.
    if (seek.Next) link_.RunCommand(MprisCommands(MprisRequest::Next, state).front());
    if (seek.Frame) {
        link_.SeekFrame(*seek.Frame, state.LengthFrames);
        // Seeked reports the frame converted back to time, so at 25 fps frame 50 is announced as
        // 2,000,000 µs.
        emit Seeked(state.FramesToUs(*seek.Frame));
    }
    RefreshSoon();
}

void MprisService::OpenUri(const QString& uri) {
    const QUrl url(uri);
    // Only file URLs are opened; any other scheme is ignored without an error.
    if (url.isLocalFile()) link_.Open(url.toLocalFile());
}

QVariantMap MprisService::Metadata() const {
    QVariantMap metadata{{"mpris:trackid", QVariant::fromValue(QDBusObjectPath(state_.TrackId))}};
    // While nothing plays, the map holds only the track id.
    if (state_.TrackId == QLatin1String(kMprisNoTrack)) return metadata;
    if (!state_.Title.isEmpty()) metadata.insert("xesam:title", state_.Title);
    if (state_.TrackNumber > 0) metadata.insert("xesam:trackNumber", state_.TrackNumber);
    if (!state_.Url.isEmpty()) metadata.insert("xesam:url", state_.Url);
    // Length is sent as a 64-bit integer, matching the property type of mpris:length.
    if (state_.LengthFrames > 0) metadata.insert("mpris:length", qlonglong{state_.LengthUs()});
    return metadata;
}

void MprisService::Refresh() {
    const MprisState before = state_;
    state_ = Live();
    // Before Register succeeds the cache still refreshes, but nothing is signalled.
    if (!registered_) return;
    const QStringList changed = ChangedMprisProperties(before, state_);
    if (changed.isEmpty()) return;
    const MprisPlayerAdaptor* player = findChild<MprisPlayerAdaptor*>();
    QVariantMap values;
    // Each value is read through the adaptor's Qt property, so every name from
    // ChangedMprisProperties must match a Q_PROPERTY name.
    for (const QString& name : changed) values.insert(name, player->property(qPrintable(name)));
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The invalidated list is empty because every changed value is sent inline.
    signal << QString::fromLatin1(kPlayerInterface) << values << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

void MprisService::RefreshSoon() {
    // Each call schedules its own one-shot refresh, so quick requests can refresh more than once.
    QTimer::singleShot(kAfterRequestMs, this, &MprisService::Refresh);
}

MprisRootAdaptor::MprisRootAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {}

QString MprisRootAdaptor::Identity() const { return QString::fromLatin1(kApplicationTitle); }

QStringList MprisRootAdaptor::SupportedMimeTypes() const {
    return {QStringLiteral("application/x-lumora-description"),
            QStringLiteral("application/x-lumora-playlist"),
            QStringLiteral("audio/x-mpegurl"),
            QStringLiteral("video/x-msvideo"),
            QStringLiteral("video/mpeg"),
            QStringLiteral("video/mp4"),
            QStringLiteral("audio/mpeg")};
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {
    // Seeked is forwarded by the explicit connection made in Register.
    setAutoRelaySignals(false);
}

}  // namespace lumora
