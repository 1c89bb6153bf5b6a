// The player: owns the disc, the run-time record, the settings, the windows and the engine;
// starts up, acts on command lines and shuts down.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>

#include "common/ApplicationTitle.h"
#include "player/disc/DiscDescription.h"
#include "player/engine/PlayerSession.h"
#include "player/engine/RemoteQueue.h"
#include "player/engine/StateReport.h"
#include "player/settings/LumoraSettings.h"
#include "player/settings/SettingsEnvironment.h"
#include "player/settings/SettingsNotice.h"

namespace lumora {

class AudioPopupForms;
class TfrmAddBookmark;
class BarInput;
class FileDialogs;
class MediaAdapter;
class OpticalDrives;
class PlayerEngine;
class RemoteControl;
class ScreenSaverInhibitor;
class ConfigDialogView;
class ConfigurationRun;
class DeferredConfigDialog;
class DeferredListPopup;
class DeferredPlaylistEditor;
class TfrmControls;
class TfrmMessage;
class TfrmMovie;
struct PlayerContext;

class Player : public QObject {
    Q_OBJECT
  public:
    explicit Player(SettingsEnvironment environment, QObject* parent = nullptr);
    ~Player() override;

    // Start-up once every window exists: settings, then the command line.
    void InitialisePlayer(const QStringList& arguments, const QString& currentDir);

    // The arguments a second start handed over, and the folder it was started in.
    void ReceiveCommandLine(const QStringList& arguments, const QString& currentDir);

    // Acts on arguments as the first one selects (see CommandLine.h), then plays.
    void ProcessCommandLine(const QStringList& arguments, const QString& currentDir);

    // Runs player command n as a key would; true when its guard let it run.
    bool DispatchCommand(int n);

    // Clicks the control bar's button of that name (see HotElementName); false for no such one.
    bool ClickBarButton(const QString& name);

    // A request of the remote channel, run in its turn: after the requests before it have
    // finished and never inside the language synchronisation's wait.
    void QueueRemoteRequest(std::function<void()> request);

    // Stops, saves the settings and closes the windows, which ends the program.
    void ShutDown();

    // The live player as one JSON object, for --remote state.
    QJsonObject StateJson() const { return state_.Build(); }

    TfrmMessage& MessagePopup() { return *frmMessage_; }
    MediaAdapter& Media() { return *media_; }
    PlayerEngine& Engine() { return *engine_; }
    const LumoraSettings& Settings() const { return settings_; }

  signals:
    void ShutDownFinished();

  private:
    void AddStateRows();
    void SaveSettingsNow();
    void SaveSettingsAtExit();
    void ApplyAlwaysOnTop();
    void PlaceControlBar();
    // The configuration dialog with its skin and picture hooks, made when it first opens.
    std::unique_ptr<ConfigDialogView> MakeConfigDialog();

    SettingsEnvironment environment_;
    LumoraSettings settings_;
    PlayerSession session_;
    // The built-in skin takes the longest of start-up to draw (fonts, antialiased panels), so it
    // is drawn on a thread of its own while the player starts; the control bar takes it when it
    // first paints, and the control channel answers without waiting for it.
    std::future<void> defaultSkinDrawn_;
    std::unique_ptr<DiscDescription> disc_;
    StateReport state_;
    // Created once, the control bar first; shown and hidden, never destroyed before exit. The
    // list popup, the playlist editor and the configuration dialog are made on first use.
    std::unique_ptr<TfrmControls> frmControls_;
    std::unique_ptr<TfrmMovie> frmMovie_;
    std::unique_ptr<DeferredListPopup> frmChapterlist_;
    std::unique_ptr<TfrmMessage> frmMessage_;
    std::unique_ptr<MediaAdapter> media_;
    std::unique_ptr<FileDialogs> dialogs_;
    std::unique_ptr<OpticalDrives> drives_;
    std::unique_ptr<ScreenSaverInhibitor> screenSaver_;
    std::unique_ptr<AudioPopupForms> audioPopups_;
    std::unique_ptr<TfrmAddBookmark> frmAddBookmark_;
    std::unique_ptr<DeferredPlaylistEditor> frmPlaylist_;
    std::unique_ptr<PlayerContext> context_;
    std::unique_ptr<PlayerEngine> engine_;
    std::unique_ptr<BarInput> barInput_;
    std::unique_ptr<RemoteControl> remote_;
    std::unique_ptr<DeferredConfigDialog> frmConfig_;
    std::unique_ptr<ConfigurationRun> configuration_;
    SettingsFileNotice settingsNotice_;
    RemoteQueue remoteQueue_;
    QTimer remoteRetry_;
    QTimer memoryRelease_;
};

}  // namespace lumora
