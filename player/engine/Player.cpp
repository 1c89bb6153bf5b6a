#include "player/engine/Player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>

#include "platform/media/MediaControl.h"
#include "platform/system/DiscPaths.h"
#include "player/controlbar/TfrmControls.h"
#include "player/dialogs/TfrmMessage.h"
#include "player/engine/CommandLine.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/TfrmMovie.h"
#include "player/settings/SettingsFile.h"

namespace lumora {
namespace {

const char* StateName(PlayerState state) {
    static const char* const kNames[] = {"Idle", "Menu", "MainMovie", "FilePlayback", "Special"};
    return kNames[static_cast<int>(state)];
}

}  // namespace

Player::Player(SettingsEnvironment environment, QObject* parent)
    : QObject(parent),
      environment_(std::move(environment)),
      disc_(std::make_unique<DiscDescription>()),
      frmControls_(std::make_unique<TfrmControls>()),
      frmMovie_(std::make_unique<TfrmMovie>()),
      frmMessage_(std::make_unique<TfrmMessage>()),
      media_(std::make_unique<MediaAdapter>(session_, settings_, *disc_, *frmMovie_, *frmMessage_)),
      settingsNotice_(*frmMessage_) {
    frmControls_->setWindowTitle(QString::fromLatin1(kApplicationTitle));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        environment_.ScreenWidth = screen->geometry().width();
        environment_.ScreenHeight = screen->geometry().height();
    }
    environment_.ControlBarWidth = kControlBarWidth;
    environment_.ControlBarHeight = kControlBarHeight;
    media_->screenWidth = environment_.ScreenWidth;
    media_->controlBarFrame = [this] { return frmControls_->frameGeometry(); };
}

Player::~Player() = default;

void Player::InitialisePlayer(const QStringList& arguments, const QString& currentDir) {
    frmControls_->setWindowTitle(QString::fromLatin1(kControlBarTitle));
    session_ = PlayerSession{};
    settings_.FileMode = 1;
    settings_.Volume = kMaxVolumeLevel;
    const SettingsLoadResult loaded =
        LoadSettings(settings_, environment_, [this](LumoraSettings&) {
            ApplyAlwaysOnTop();
            PlaceControlBar();
        });
    frmControls_->show();
    settingsNotice_.AfterLoad(loaded);
    media_->ApplyVolume(frmMovie_->MPlayer());
    media_->ApplyVolume(frmMovie_->APlayer());
    session_.CurrentItem = 0;
    if (!arguments.isEmpty()) ProcessCommandLine(arguments, currentDir);
}

// The movie window first, then the control bar; neither is shown yet.
void Player::ApplyAlwaysOnTop() {
    frmMovie_->setWindowFlag(Qt::WindowStaysOnTopHint, settings_.AlwaysOnTop);
    frmControls_->setWindowFlag(Qt::WindowStaysOnTopHint, settings_.AlwaysOnTop);
}

void Player::PlaceControlBar() {
    frmControls_->move(settings_.ControlBarLeft, settings_.ControlBarTop);
}

void Player::ReceiveCommandLine(const QStringList& arguments, const QString& currentDir) {
    if (arguments.isEmpty()) return;
    StopPlayback();
    frmControls_->show();
    frmControls_->raise();
    frmControls_->activateWindow();
    ProcessCommandLine(arguments, currentDir);
}

void Player::ProcessCommandLine(const QStringList& arguments, const QString& currentDir) {
    CommandLineContext context;
    context.ProgramDir = environment_.ProgramDir;
    context.ProgramVolume = VolumeRootOf(environment_.ProgramDir);
    context.CurrentDir = currentDir.endsWith(u'/') ? currentDir : currentDir + u'/';
    context.IsFolderWritable = [](const QString& path) {
        return IsFolderWritable(QFileInfo(path).absolutePath());
    };
    const CommandLineResult result =
        lumora::ProcessCommandLine(arguments, settings_, session_.CurrentItem, context);
    if (!result.Problem.isEmpty()) frmMessage_->ShowMessagePopup(result.Problem, false);
    // Playback itself starts here once the engine can play; the selection above is kept.
}

void Player::StopPlayback() {
    session_.State = PlayerState::Idle;
    session_.CurrentItem = 0;
    frmMessage_->HideByCaller();
    media_->UnloadMedia();
    frmMovie_->hide();
    ClearDiscDescription(*disc_);
}

void Player::SaveSettingsAtExit() {
    settings_.ControlBarLeft = frmControls_->x();
    settings_.ControlBarTop = frmControls_->y();
    const SettingsSaveResult saved = SaveSettings(settings_, environment_);
    // The popup would vanish with the program, so a failure here goes to the terminal.
    if (!saved.Saved)
        qWarning("lumop: the settings could not be saved to %s: %s", qPrintable(saved.Path),
                 qPrintable(saved.Error));
}

void Player::ShutDown() {
    if (session_.State != PlayerState::Idle) StopPlayback();
    frmMessage_->HideByCaller();
    SaveSettingsAtExit();
    frmMovie_->AllowClose();
    frmMovie_->close();
    frmControls_->AllowClose();
    frmControls_->close();
    emit ShutDownFinished();
}

QJsonObject Player::StateJson() const {
    MediaControl& video = frmMovie_->MPlayer();
    QJsonArray playlist;
    for (int i = 1; i <= settings_.PlaylistCount; ++i)
        playlist.append(settings_.Playlist[static_cast<size_t>(i)]);
    return {
        {"PlayerState", QString::fromLatin1(StateName(session_.State))},
        {"FileMode", settings_.FileMode},
        {"MovieSource", settings_.MovieSource},
        {"MoviePath", settings_.MoviePath},
        {"CDDrive", settings_.CDDrive},
        {"QuickIni", QJsonObject{{"Video", settings_.Video},
                                 {"Audio", settings_.Audio},
                                 {"Subtitle", settings_.Subtitle}}},
        {"CurrentItem", session_.CurrentItem},
        {"Playlist", playlist},
        {"Volume", settings_.Volume},
        {"Mute", settings_.Mute},
        {"MessageVisible", frmMessage_->isVisible()},
        {"MessageText", frmMessage_->PendingMessage()},
        {"ControlBarTitle", frmControls_->windowTitle()},
        {"ControlBarVisible", frmControls_->isVisible()},
        {"ControlBarPosition", QJsonArray{frmControls_->x(), frmControls_->y()}},
        {"SettingsPath", settings_.SettingsPath},
        {"FrameRate", session_.FrameRate},
        {"AudioOnly", session_.AudioOnly},
        {"Video", QJsonObject{{"FileName", video.FileName()},
                              {"PlayState", video.PlayState()},
                              {"PositionFrames", static_cast<int>(video.CurrentPosition())},
                              {"LengthFrames", static_cast<int>(video.Duration())},
                              {"Rate", video.Rate()},
                              {"Volume", video.Volume()},
                              {"Mute", video.Mute()},
                              {"Width", video.ImageSourceWidth()},
                              {"Height", video.ImageSourceHeight()}}},
        {"MovieWindow",
         QJsonObject{{"Visible", frmMovie_->isVisible()},
                     {"Title", frmMovie_->windowTitle()},
                     {"Geometry", QJsonArray{frmMovie_->x(), frmMovie_->y(), frmMovie_->width(),
                                             frmMovie_->height()}}}},
        {"ResolutionText", media_->Info().ResolutionText},
    };
}

}  // namespace lumora
