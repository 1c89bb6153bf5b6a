// The player on the session bus as org.mpris.MediaPlayer2.lumop, so the desktop's media
// controls, its media keys and tools such as playerctl drive it: the root and Player interfaces
// of MPRIS, with PropertiesChanged when what they show changes. A thin layer: the values and the
// commands come from MprisLogic; the player is reached only through the link, whose commands
// run in turn as those of the remote channel do.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <functional>

#include "player/desktop/MprisLogic.h"

namespace lumora {

struct MprisPlayerLink {
    std::function<QJsonObject()> State;  // the --remote state object
    std::function<void(int)> RunCommand;
    std::function<void(int frame, int lengthFrames)> SeekFrame;
    std::function<void(const QString& path)> Open;  // as a second start's command line
    std::function<void()> Quit;
};

class MprisService : public QObject {
    Q_OBJECT
  public:
    explicit MprisService(MprisPlayerLink link, QObject* parent = nullptr);

    // Takes the bus name and exports the interfaces; false, and nothing else happens, without a
    // session bus or when the name is taken.
    bool Register();

    // A request of the media controls or a media key, on the state as it is now.
    void Request(MprisRequest request);
    void SetVolume(double volume);
    void SeekBy(qint64 offsetUs);
    void SetPosition(const QDBusObjectPath& trackId, qint64 positionUs);
    void OpenUri(const QString& uri);
    void Quit() { link_.Quit(); }

    // The state as last read, and read anew (for the position, which is never signalled).
    const MprisState& Current() const { return state_; }
    MprisState Live() const { return MprisStateOf(link_.State()); }
    QVariantMap Metadata() const;

  signals:
    void Seeked(qlonglong positionUs);

  private:
    // Reads the state and signals the properties that changed.
    void Refresh();
    void RefreshSoon();
    void SeekTo(qint64 positionUs, const MprisState& state);

    MprisPlayerLink link_;
    MprisState state_;
    QTimer poll_;
    bool registered_ = false;
};

// org.mpris.MediaPlayer2
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)
  public:
    explicit MprisRootAdaptor(MprisService& service);
    bool CanQuit() const { return true; }
    bool CanRaise() const { return false; }
    bool HasTrackList() const { return false; }
    QString Identity() const;
    QString DesktopEntry() const { return QStringLiteral("org.lumora.lumop"); }
    QStringList SupportedUriSchemes() const { return {QStringLiteral("file")}; }
    QStringList SupportedMimeTypes() const;

  public slots:
    void Raise() {}
    void Quit() { service_.Quit(); }

  private:
    MprisService& service_;
};

// org.mpris.MediaPlayer2.Player
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate WRITE SetRate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume WRITE SetVolume)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(double MinimumRate READ Rate)
    Q_PROPERTY(double MaximumRate READ Rate)
    Q_PROPERTY(bool CanGoNext READ CanGoNext)
    Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
    Q_PROPERTY(bool CanPlay READ CanPlay)
    Q_PROPERTY(bool CanPause READ CanPause)
    Q_PROPERTY(bool CanSeek READ CanSeek)
    Q_PROPERTY(bool CanControl READ CanControl)
  public:
    explicit MprisPlayerAdaptor(MprisService& service);
    QString PlaybackStatus() const { return service_.Current().PlaybackStatus; }
    // Slow and quick play are the player's own modes; to the desktop it plays at 1.
    double Rate() const { return 1.0; }
    void SetRate(double) {}
    QVariantMap Metadata() const { return service_.Metadata(); }
    double Volume() const { return service_.Current().Volume(); }
    void SetVolume(double volume) { service_.SetVolume(volume); }
    qlonglong Position() const { return service_.Live().PositionUs(); }
    bool CanGoNext() const { return service_.Current().CanGoNext; }
    bool CanGoPrevious() const { return service_.Current().CanGoPrevious; }
    bool CanPlay() const { return service_.Current().CanPlay; }
    bool CanPause() const { return service_.Current().CanPause; }
    bool CanSeek() const { return service_.Current().CanSeek; }
    bool CanControl() const { return true; }

  public slots:
    void Next() { service_.Request(MprisRequest::Next); }
    void Previous() { service_.Request(MprisRequest::Previous); }
    void Pause() { service_.Request(MprisRequest::Pause); }
    void PlayPause() { service_.Request(MprisRequest::PlayPause); }
    void Stop() { service_.Request(MprisRequest::Stop); }
    void Play() { service_.Request(MprisRequest::Play); }
    void Seek(qlonglong Offset) { service_.SeekBy(Offset); }
    void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
        service_.SetPosition(TrackId, Position);
    }
    void OpenUri(const QString& Uri) { service_.OpenUri(Uri); }

  signals:
    void Seeked(qlonglong Position);

  private:
    MprisService& service_;
};

}  // namespace lumora
