/*
 * Connects the control bar's signals and a key-up filter to the engine's commands, transport and
 * modes, and handles the bar's own actions, the tray icon and the auto-hide tick. The constructor
 * adds state rows and installs the context's AutoHideTick hook, and the destructor clears that
 * hook. tray_ exists only while the bar is hidden to the tray: HideToTray creates it and
 * ShowFromTray hands it to deleteLater.
 */
#include "player/engine/BarInput.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonValue>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QUrl>

#include "common/ApplicationTitle.h"
#include "common/PopupTexts.h"
#include "platform/system/ProgramData.h"
#include "player/controlbar/KeyMap.h"
#include "player/controlbar/KeyUpFilter.h"
#include "player/controlbar/RingHitTest.h"
#include "player/controlbar/TfrmControls.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerEngine.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/StateReport.h"

namespace lumora {
namespace {

constexpr char kDocumentation[] = "Docs/Documentation.HTML";

// The tray icon: the play ring of the bar, small.
QIcon TrayIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3f, 0xe0, 0xd0), 3));
    p.setBrush(QColor(0x1b, 0x1e, 0x25));
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe9, 0xf3, 0xff));
    p.drawPolygon(QPolygonF{{QPointF(12, 9), QPointF(12, 23), QPointF(23, 16)}});
    return QIcon(pixmap);
}

}  // namespace

BarInput::BarInput(PlayerContext& context, PlayerEngine& engine, TfrmControls& bar, QWidget& movie,
                   QWidget& message, QString programDir)
    : context_(context),
      engine_(engine),
      bar_(bar),
      programDir_(std::move(programDir)),
      keys_(std::make_unique<KeyUpFilter>()) {
    // Keys released in the bar, the movie window or the message window all reach HandleKeyUp.
    for (QObject* window : {static_cast<QObject*>(&bar), static_cast<QObject*>(&movie),
                            static_cast<QObject*>(&message)})
        keys_->Watch(window);
    connect(keys_.get(), &KeyUpFilter::KeyUp, this, &BarInput::HandleKeyUp);
    connect(&bar_, &TfrmControls::ButtonCommand, this,
            [this](int n) { engine_.Commands().RunButton(n); });
    connect(&bar_, &TfrmControls::WheelCommand, this,
            [this](int n) { engine_.Commands().DispatchCommand(n); });
    connect(&bar_, &TfrmControls::ButtonAction, this, &BarInput::RunAction);
    connect(&bar_, &TfrmControls::ShuttlePressed, this, &BarInput::Shuttle);
    Transport& transport = engine_.Shuttle();
    transport.SetTray(this);
    // The seek lambdas capture the engine's Transport itself and pass positions on with
    // kNavBarWidth as the bar's width.
    connect(&bar_, &TfrmControls::SeekPressed, this,
            [&transport](int x) { transport.BarPressed(x, kNavBarWidth); });
    connect(&bar_, &TfrmControls::SeekMoved, this,
            [&transport](int x) { transport.BarMoved(x, kNavBarWidth); });
    connect(&bar_, &TfrmControls::SeekReleased, &transport, &Transport::BarReleased);
    connect(&bar_, &TfrmControls::BarMoved, this, &BarInput::FollowBar);
    connect(&bar_, &TfrmControls::HatchToggled, this,
            [this](bool shown) { context_.Settings.HatchClosed = shown; });
    context_.State.AddRow(QStringLiteral("HatchClosed"), [this] { return bar_.HatchShown(); });
    context_.State.AddRow(QStringLiteral("Skin"), [this] { return bar_.SkinPath(); });
    // This row is true only while a tray icon exists.
    context_.State.AddRow(QStringLiteral("InTray"), [this] { return tray_ != nullptr; });
    context_.AutoHideTick = [this] { AutoHideTick(); };
}

// The hook is cleared so that the context's tick does not call into this object once it is gone.
BarInput::~BarInput() { context_.AutoHideTick = nullptr; }

void BarInput::ApplySettings() {
    LumoraSettings& settings = context_.Settings;
    // An empty or unloadable skin falls back to the default one. The next line stores the path the
    // bar actually loaded, so the settings name the skin in use.
    if (settings.Skin.isEmpty() || !bar_.LoadSkin(settings.Skin)) bar_.LoadDefaultSkin();
    settings.Skin = bar_.SkinPath();
    bar_.ShowHatch(settings.HatchClosed);
    bar_.SetTooltips(settings.Tooltips);
}

void BarInput::HandleKeyUp(int scanCode, bool isF4, bool altOnly) {
    // The qualified name calls the free function that maps the key through the KeyMap, not this
    // member.
    const KeyUpAction action =
        lumora::HandleKeyUp(context_.Settings.KeyMap, scanCode, isF4, altOnly);
    if (action.Exit) {
        // When ShutDown is not set, the exit key does nothing, and no command is dispatched
        // either.
        if (context_.ShutDown) context_.ShutDown();
        return;
    }
    engine_.Commands().DispatchCommand(action.Command);
}

void BarInput::RunAction(BarAction action) {
    switch (action) {
        case BarAction::Documentation:
            OpenDocumentation();
            return;
        case BarAction::Minimise:
            engine_.Shuttle().MinimiseToTray();
            return;
        case BarAction::About:
            QMessageBox::about(&bar_, QStringLiteral("About Lumora Player"),
                               QStringLiteral("<b>Lumora Player</b><br>A player for movie discs "
                                              "and media files."));
            return;
        // The configuration dialog comes with its own part; the bar toggles its hatch itself.
        case BarAction::Configuration:
        case BarAction::Hatch:
        case BarAction::RunCommand:
            return;
    }
}

void BarInput::Shuttle(int speed) {
    if (speed == kShuttlePlay) {
        // Play is ignored unless the state orders after Menu.
        if (context_.Session.State > PlayerState::Menu) engine_.Modes().PlayOrResume();
        return;
    }
    engine_.Shuttle().SetPlayMode(speed);
}

void BarInput::FollowBar() {
    const PlayerSession& session = context_.Session;
    // The movie window follows the bar only in windowed video playback, with AttachMovieWindow on
    // and something loaded.
    if (!session.Fullscreen && !session.AudioOnly && context_.Settings.AttachMovieWindow &&
        session.State != PlayerState::Idle)
        context_.Media.PlaceMovieWindow();
}

void BarInput::OpenDocumentation() {
    const QString path = ProgramDataPath(programDir_, QString::fromLatin1(kDocumentation));
    // A missing documentation file gives the popup instead of an attempt to open it.
    if (QFileInfo::exists(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    else
        context_.Popup.ShowMessagePopup(PopupMessage(Popup::DocumentationMissing), false);
}

void BarInput::HideToTray() {
    // Without a system tray the bar is only minimised, and tray_ stays null, so InTray reports
    // false.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        bar_.showMinimized();
        return;
    }
    bar_.hide();
    // Assigning a new icon destroys any earlier one held in tray_.
    tray_ = std::make_unique<QSystemTrayIcon>(TrayIcon());
    tray_->setToolTip(QString::fromLatin1(kApplicationTitle));
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) engine_.Shuttle().RestoreFromTray();
            });
    tray_->show();
}

void BarInput::ShowFromTray(bool fullscreen) {
    // A fullscreen restore leaves the bar hidden; the icon is released from tray_ before
    // deleteLater, so tray_ is null at once.
    if (!fullscreen) bar_.show();
    // Called from the icon's own signal: it goes once that signal is done.
    if (tray_) tray_.release()->deleteLater();
}

void BarInput::AutoHideTick() {
    const LumoraSettings& settings = context_.Settings;
    // With both hidings off, autoHide_ is not ticked at all.
    if (!settings.HideMouse && !settings.HideControls) return;
    AutoHideInputs in;
    in.Cursor = QCursor::pos();
    // Fullscreen only counts as playing when the state orders after Menu.
    in.PlayingFullscreen =
        context_.Session.State > PlayerState::Menu && context_.Session.Fullscreen;
    in.HideControls = settings.HideControls;
    in.HideControlsSec = settings.HideControlsSec;
    in.HideMouse = settings.HideMouse;
    in.HideMouseSec = settings.HideMouseSec;
    in.BarVisible = bar_.isVisible();
    in.ListPopupVisible = engine_.List().Visible();
    // Without a primary screen, in.Screen keeps its default value.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) in.Screen = screen->size();
    // autoHide_ decides what to do; this method only hides the bar and moves the cursor as told.
    const AutoHideStep step = autoHide_.Tick(in);
    if (step.HideBar) bar_.hide();
    if (step.MoveCursor) QCursor::setPos(*step.MoveCursor);
}

}  // namespace lumora
