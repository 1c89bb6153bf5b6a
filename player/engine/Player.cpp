/*
 * Owns the player's parts and wires them together: the forms, the media adapter, the dialogs, the
 * drives and the screen-saver inhibitor are built first. The PlayerContext then takes references
 * to them, and the engine, bar input, remote control and configuration run are built on that
 * context. InitialisePlayer loads the settings, shows the bar, applies volume and picture, opens
 * the remote port, starts the engine and handles any command line. Remote requests go through a
 * queue that looks again every 20 ms while a request waits. ShutDown stops playback, cancels open
 * dialogs, saves the settings, closes both windows and emits ShutDownFinished, once.
 */
#include "player/engine/Player.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>

#include "common/PopupTexts.h"
#include "platform/drives/Drives.h"
#include "platform/media/MediaPlayer.h"
#include "platform/system/DiscPaths.h"
#include "platform/system/FreeMemory.h"
#include "platform/system/ScreenSaver.h"
#include "player/config/PictureLevels.h"
#include "player/config/TfrmConfig.h"
#include "player/controlbar/DefaultSkin.h"
#include "player/controlbar/SkinFiles.h"
#include "player/controlbar/TfrmControls.h"
#include "player/dialogs/AudioPopupForms.h"
#include "player/dialogs/TfrmAddBookmark.h"
#include "player/dialogs/TfrmChapterlist.h"
#include "player/dialogs/TfrmMessage.h"
#include "player/dialogs/TfrmPlaylist.h"
#include "player/engine/BarInput.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/CommandLine.h"
#include "player/engine/ConfigurationRun.h"
#include "player/engine/DeferredViews.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/FileDialogs.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MovieBookmarks.h"
#include "player/engine/PlayerContext.h"
#include "player/engine/PlayerEngine.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/RemoteControl.h"
#include "player/engine/SecondaryAudio.h"
#include "player/engine/TfrmMovie.h"
#include "player/settings/SettingsFile.h"

namespace lumora {
namespace {

// How often requests that wait their turn look again whether it has come.
constexpr int kRemoteRetryMs = 20;
// Dialogs that can stand open over each other at the end.
constexpr int kMaxNestedDialogs = 8;
// How often the memory the media threads freed is handed back to the system.
constexpr int kMemoryReleaseMs = 30000;

}  // namespace

// DefaultSkin runs on another thread while construction goes on, and defaultSkinDrawn_ holds its
// future. media_ gets references to session_, settings_, the disc, the movie window and the
// message form. Those members are used while still being built, so they must be constructed before
// media_, since members are built in declaration order.
Player::Player(SettingsEnvironment environment, QObject* parent)
    : QObject(parent),
      environment_(std::move(environment)),
      defaultSkinDrawn_(std::async(std::launch::async, [] { DefaultSkin(); })),
      disc_(std::make_unique<DiscDescription>()),
      frmControls_(std::make_unique<TfrmControls>()),
      frmMovie_(std::make_unique<TfrmMovie>()),
      frmChapterlist_(
          std::make_unique<DeferredListPopup>([] { return std::make_unique<TfrmChapterlist>(); })),
      frmMessage_(std::make_unique<TfrmMessage>()),
      media_(std::make_unique<MediaAdapter>(session_, settings_, *disc_, *frmMovie_, *frmMessage_)),
      dialogs_(std::make_unique<FileDialogs>()),
      drives_(std::make_unique<OpticalDrives>()),
      screenSaver_(std::make_unique<ScreenSaverInhibitor>()),
      audioPopups_(std::make_unique<AudioPopupForms>()),
      frmAddBookmark_(std::make_unique<TfrmAddBookmark>()),
      frmPlaylist_(std::make_unique<DeferredPlaylistEditor>(
          [] { return std::make_unique<TfrmPlaylist>(); })),
      settingsNotice_(*frmMessage_),
      remoteQueue_([this](bool busy) {
          // The queue asks this whether the next request may run. While events are held, none may.
          // Otherwise one may run when none is busy, or when the busy one is only waiting for the
          // user.
          if (session_.EventsHeld) return false;
          // A request that waits for the user (a message, the CD prompt, a dialog) lets the next
          // one run, as it lets keys act.
          return !busy || session_.CdPromptOpen || session_.AudioPopupOpen ||
                 frmMessage_->isVisible() || QApplication::activeModalWidget() != nullptr;
      }) {
    remoteRetry_.setSingleShot(true);
    remoteRetry_.setInterval(kRemoteRetryMs);
    connect(&remoteRetry_, &QTimer::timeout, this, [this] {
        // The retry fires again for as long as Drain reports true.
        if (remoteQueue_.Drain()) remoteRetry_.start();
    });
    memoryRelease_.setInterval(kMemoryReleaseMs);
    connect(&memoryRelease_, &QTimer::timeout, this, [] { ReleaseFreeMemory(); });
    memoryRelease_.start();
    frmControls_->setWindowTitle(QString::fromLatin1(kApplicationTitle));
    // Without a primary screen the environment keeps the screen size it was given.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        environment_.ScreenWidth = screen->geometry().width();
        environment_.ScreenHeight = screen->geometry().height();
    }
    environment_.ControlBarWidth = kControlBarWidth;
    environment_.ControlBarHeight = kControlBarHeight;
    // The default CD root is replaced only when an optical mount point is found.
    if (const QString optical = FirstOpticalMountPoint(); !optical.isEmpty())
        environment_.DefaultCDRoot = optical;
    media_->screenWidth = environment_.ScreenWidth;
    // A lambda, so the bar's frame is read at the time it is needed rather than now.
    media_->controlBarFrame = [this] { return frmControls_->frameGeometry(); };

    // The context is built only once every part it refers to exists. Its callbacks save the
    // settings, shut the player down and switch the screen-saver inhibition.
    context_ = std::make_unique<PlayerContext>(
        PlayerContext{*disc_,
                      session_,
                      settings_,
                      *frmMessage_,
                      *media_,
                      *frmMovie_,
                      *frmControls_,
                      *dialogs_,
                      *drives_,
                      state_,
                      [this] { SaveSettingsNow(); },
                      [this] { ShutDown(); },
                      [this](bool inhibit) { screenSaver_->SetInhibited(inhibit); },
                      {},
                      {}});
    engine_ = std::make_unique<PlayerEngine>(*context_);
    // The popups and views are handed to the engine's parts after the engine is built.
    engine_->Audio().SetPopups(audioPopups_.get());
    engine_->Bookmarks().SetPopup(frmAddBookmark_.get());
    engine_->Playlist().SetEditor(frmPlaylist_.get());
    barInput_ = std::make_unique<BarInput>(*context_, *engine_, *frmControls_, *frmMovie_,
                                           *frmMessage_, environment_.ProgramDir);
    engine_->List().SetView(frmChapterlist_.get());
    remote_ = std::make_unique<RemoteControl>(*context_);
    // The configuration dialog is made by MakeConfigDialog only when it is first needed.
    frmConfig_ = std::make_unique<DeferredConfigDialog>([this] { return MakeConfigDialog(); });
    configuration_ = std::make_unique<ConfigurationRun>(
        *context_, *frmConfig_,
        ConfigurationRun::Hooks{[this] { return remote_->OpenRemote(); },
                                [this](bool on) { frmControls_->SetTooltips(on); }});
    connect(frmControls_.get(), &TfrmControls::ButtonAction, this, [this](BarAction action) {
        if (action == BarAction::Configuration) configuration_->OpenConfiguration();
    });
    // Key releases in the chapter list are handled as key releases on the control bar.
    frmChapterlist_->KeyPassed = [this](int scanCode, bool isF4, bool altOnly) {
        barInput_->HandleKeyUp(scanCode, isF4, altOnly);
    };
    AddStateRows();
    drives_->EjectFailed = [this](const QString& root, const QString& reason) {
        frmMessage_->ShowMessagePopup(PopupMessage(Popup::EjectFailure, {root, reason}), false);
    };
    connect(frmControls_.get(), &TfrmControls::FilesDropped, this,
            [this](const QStringList& paths) {
                // Each dropped path goes to DropFiles, in the order of the drop.
                for (const QString& path : paths) engine_->Modes().DropFiles(path);
            });
}

Player::~Player() = default;

std::unique_ptr<ConfigDialogView> Player::MakeConfigDialog() {
    auto dialog = std::make_unique<TfrmConfig>();
    dialog->SetSkinHooks({SkinsFolder(environment_.ProgramDir),
                          [this](const QString& folder) {
                              frmControls_->LoadSkin(folder);
                              settings_.Skin = frmControls_->SkinPath();
                          },
                          [this] {
                              frmControls_->LoadDefaultSkin();
                              settings_.Skin = frmControls_->SkinPath();
                          }});
    // mpv takes new picture levels on the picture it shows, so nothing is reloaded and the
    // position stays; the levels are kept at once, as a user who applied them expects.
    dialog->SetPictureHook([this](const PictureAdjustment& levels) {
        frmMovie_->MPlayer().SetPicture(levels);
        SaveSettingsNow();
    });
    return dialog;
}

// Each row reads its value at the moment the state is reported, not now.
void Player::AddStateRows() {
    state_.AddRow(QStringLiteral("FileMode"), [this] { return settings_.FileMode; });
    state_.AddRow(QStringLiteral("MovieSource"), [this] { return settings_.MovieSource; });
    state_.AddRow(QStringLiteral("MoviePath"), [this] { return settings_.MoviePath; });
    state_.AddRow(QStringLiteral("CDDrive"), [this] { return settings_.CDDrive; });
    state_.AddRow(QStringLiteral("QuickIni"), [this] {
        return QJsonObject{{"Video", settings_.Video},
                           {"Audio", settings_.Audio},
                           {"Subtitle", settings_.Subtitle}};
    });
    state_.AddRow(QStringLiteral("Playlist"), [this] {
        QJsonArray playlist;
        // The playlist and the recent list are 1-based: entries 1 to the count are reported and
        // index 0 is skipped. For a PlaylistCount of 3 the row holds entries 1, 2 and 3.
        for (int i = 1; i <= settings_.PlaylistCount; ++i)
            playlist.append(settings_.Playlist[static_cast<size_t>(i)]);
        return playlist;
    });
    state_.AddRow(QStringLiteral("Recent"), [this] {
        QJsonArray recent;
        for (int i = 1; i <= settings_.RecentCount; ++i)
            recent.append(settings_.Recent[static_cast<size_t>(i)]);
        return recent;
    });
    state_.AddRow(QStringLiteral("Volume"), [this] { return settings_.Volume; });
    state_.AddRow(QStringLiteral("Mute"), [this] { return settings_.Mute; });
    state_.AddRow(QStringLiteral("MessageVisible"), [this] { return frmMessage_->isVisible(); });
    state_.AddRow(QStringLiteral("MessageText"), [this] { return frmMessage_->PendingMessage(); });
    state_.AddRow(QStringLiteral("ControlBarTitle"),
                  [this] { return frmControls_->windowTitle(); });
    state_.AddRow(QStringLiteral("ControlBarVisible"),
                  [this] { return frmControls_->isVisible(); });
    state_.AddRow(QStringLiteral("ControlBarPosition"), [this] {
        return QJsonArray{frmControls_->x(), frmControls_->y()};
    });
    state_.AddRow(QStringLiteral("SettingsPath"), [this] { return settings_.SettingsPath; });
    state_.AddRow(QStringLiteral("ScreenSaverInhibited"),
                  [this] { return screenSaver_->Inhibited(); });
    state_.AddRow(QStringLiteral("Video"), [this] {
        MediaPlayer& video = frmMovie_->MPlayer();
        return QJsonObject{{"FileName", video.FileName()},
                           {"PlayState", video.PlayState()},
                           {"PositionFrames", static_cast<int>(video.CurrentPosition())},
                           {"LengthFrames", static_cast<int>(video.Duration())},
                           {"Rate", video.Rate()},
                           {"Volume", video.Volume()},
                           {"Mute", video.Mute()},
                           {"Width", video.ImageSourceWidth()},
                           {"Height", video.ImageSourceHeight()}};
    });
    state_.AddRow(QStringLiteral("Picture"), [this] {
        const PictureAdjustment shown = frmMovie_->MPlayer().Picture();
        return QJsonObject{{"Brightness", shown.Brightness},
                           {"Contrast", shown.Contrast},
                           {"Saturation", shown.Saturation},
                           {"Hue", shown.Hue},
                           {"PostProcess", shown.PostProcess}};
    });
    state_.AddRow(QStringLiteral("MovieWindow"), [this] {
        return QJsonObject{{"Visible", frmMovie_->isVisible()},
                           {"Title", frmMovie_->windowTitle()},
                           {"Geometry", QJsonArray{frmMovie_->x(), frmMovie_->y(),
                                                   frmMovie_->width(), frmMovie_->height()}}};
    });
    state_.AddRow(QStringLiteral("ResolutionText"),
                  [this] { return media_->Info().ResolutionText; });
}

void Player::InitialisePlayer(const QStringList& arguments, const QString& currentDir) {
    frmControls_->setWindowTitle(QString::fromLatin1(kControlBarTitle));
    // The session is reset, and file mode and volume get their defaults, before LoadSettings
    // overwrites what the settings file holds. Its callback places the windows before the bar is
    // shown.
    session_ = PlayerSession{};
    settings_.FileMode = kLumoMode;
    settings_.Volume = kMaxVolumeLevel;
    const SettingsLoadResult loaded =
        LoadSettings(settings_, environment_, [this](LumoraSettings&) {
            ApplyAlwaysOnTop();
            PlaceControlBar();
        });
    frmControls_->show();
    barInput_->ApplySettings();
    settingsNotice_.AfterLoad(loaded);
    // With autoplay at startup off, a disc already inserted counts as seen.
    session_.DiscSeen = !settings_.AutoPlayStartup;
    media_->ApplyVolume(frmMovie_->MPlayer());
    media_->ApplyVolume(frmMovie_->APlayer());
    frmMovie_->MPlayer().SetPicture(PictureOf(settings_));
    session_.CurrentItem = 0;
    // A serial port that does not open only brings a popup, and start-up goes on.
    if (!remote_->OpenRemote())
        frmMessage_->ShowMessagePopup(PopupMessage(Popup::SerialPortUnopened), false);
    engine_->Start();
    if (!arguments.isEmpty()) ProcessCommandLine(arguments, currentDir);
}

// The movie window first, then the control bar; neither is shown yet.
void Player::ApplyAlwaysOnTop() {
    frmMovie_->SetTopmost(settings_.AlwaysOnTop);
    frmControls_->SetTopmost(settings_.AlwaysOnTop);
}

void Player::PlaceControlBar() {
    frmControls_->move(settings_.ControlBarLeft, settings_.ControlBarTop);
}

void Player::ReceiveCommandLine(const QStringList& arguments, const QString& currentDir) {
    // An empty command line leaves the running playback alone. Any other stops it and brings the
    // bar forward first.
    if (arguments.isEmpty()) return;
    engine_->Modes().StopPlayback();
    frmControls_->BringBarToFront();
    ProcessCommandLine(arguments, currentDir);
}

void Player::ProcessCommandLine(const QStringList& arguments, const QString& currentDir) {
    CommandLineContext context;
    context.ProgramDir = environment_.ProgramDir;
    context.ProgramVolume = VolumeRootOf(environment_.ProgramDir);
    // CurrentDir always ends in a slash, and writability is checked on the folder that holds the
    // path.
    context.CurrentDir = currentDir.endsWith(u'/') ? currentDir : currentDir + u'/';
    context.IsFolderWritable = [](const QString& path) {
        return IsFolderWritable(QFileInfo(path).absolutePath());
    };
    const CommandLineResult result =
        lumora::ProcessCommandLine(arguments, settings_, session_.CurrentItem, context);
    // A problem is shown without stopping the rest: a refresh and a play still happen when the
    // result asks for them.
    if (!result.Problem.isEmpty()) frmMessage_->ShowMessagePopup(result.Problem, false);
    if (result.Refresh) {
        engine_->Display().RefreshButtons();
        engine_->Display().RefreshIndicators();
    }
    if (result.Play) engine_->Modes().PlayOrResume();
}

bool Player::DispatchCommand(int n) { return engine_->Commands().DispatchCommand(n); }

bool Player::ClickBarButton(const QString& name) {
    const HotElement* hot = FindHotElementNamed(name);
    // False when no hot element has that name.
    if (!hot) return false;
    frmControls_->ClickButton(*hot);
    return true;
}

void Player::QueueRemoteRequest(std::function<void()> request) {
    remoteQueue_.Submit(std::move(request));
    // The retry timer starts only when the request was left waiting.
    if (remoteQueue_.Waiting()) remoteRetry_.start();
}

void Player::SaveSettingsNow() { settingsNotice_.AfterSave(SaveSettings(settings_, environment_)); }

void Player::SaveSettingsAtExit() {
    // The bar's position is taken at exit, so that it is saved with the rest.
    settings_.ControlBarLeft = frmControls_->x();
    settings_.ControlBarTop = frmControls_->y();
    const SettingsSaveResult saved = SaveSettings(settings_, environment_);
    // The popup would vanish with the program, so a failure here goes to the terminal.
    if (!saved.Saved)
        qWarning("lumop: the settings could not be saved to %s: %s", qPrintable(saved.Path),
                 qPrintable(saved.Error));
}

void Player::ShutDown() {
    // A second call returns here, so shutting down runs once. The flag is set only after
    // StopPlayback.
    if (session_.ExitRequested) return;
    engine_->Modes().StopPlayback();
    session_.ExitRequested = true;
    // A dialog left open (the add-bookmark popup, the playlist editor, the configuration
    // dialog, a file dialog over one of them) would keep its own event loop running past the
    // end: each is answered as Cancel, innermost first.
    for (int open = 0; open < kMaxNestedDialogs; ++open) {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) break;
        dialog->reject();
    }
    frmMessage_->ClosePopup();
    SaveSettingsAtExit();
    remote_->CloseRemote();
    screenSaver_->SetInhibited(false);
    // Each window is allowed to close before close() is called on it.
    frmMovie_->AllowClose();
    frmMovie_->close();
    frmControls_->AllowClose();
    frmControls_->close();
    emit ShutDownFinished();
}

}  // namespace lumora
