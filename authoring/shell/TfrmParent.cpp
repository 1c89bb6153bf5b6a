/*
 * Builds and runs the authoring frame. The constructor builds the menus and the Commands toolbar
 * from the command table, then the bottom status row and the video transport, and adds the picture
 * and video previews as fixed-size sub-windows side by side. Each sub-window carries a kind
 * property that decides which windows closing and quitting consider. Menu and toolbar actions go
 * through Run; transport buttons, the speed slider, the jump field and the position bar act on the
 * shared MediaTransport; and a 250 ms timer reads the transport back into the status fields.
 */
#include "authoring/shell/TfrmParent.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QToolBar>

#include "authoring/editor/TfrmEditor.h"
#include "authoring/previews/PreviewAreas.h"
#include "authoring/previews/TfrmPicture.h"
#include "authoring/previews/TfrmVideo.h"
#include "authoring/shell/MediaTransport.h"
#include "authoring/shell/TfrmChooseFile.h"
#include "authoring/shell/TfrmWizardHelp.h"
#include "authoring/shell/Tiling.h"
#include "authoring/wizard/PagesWizardLauncher.h"
#include "authoring/wizard/TfrmWizard.h"
#include "platform/media/MediaControl.h"
#include "player/dialogs/TfrmChooseDir.h"

namespace lumora {
namespace {

// Name of the dynamic property that each sub-window carries; KindOf reads it with toInt, so a
// window without it reads as 0, the preview kind.
constexpr char kWindowKind[] = "WindowKind";
constexpr int kPreviewKind = 0;
constexpr int kWizardKind = TfrmWizard::WindowKind;

int KindOf(const QMdiSubWindow* window) { return window->property(kWindowKind).toInt(); }

// Maps each transport button to a standard style icon; the trailing return covers values outside
// the enum.
QStyle::StandardPixmap IconOf(TransportButton button) {
    switch (button) {
        case TransportButton::FrameBack:
            return QStyle::SP_ArrowLeft;
        case TransportButton::FrameForward:
            return QStyle::SP_ArrowRight;
        case TransportButton::Play:
            return QStyle::SP_MediaPlay;
        case TransportButton::Pause:
            return QStyle::SP_MediaPause;
        case TransportButton::SecondBack:
            return QStyle::SP_MediaSeekBackward;
        case TransportButton::SecondForward:
            return QStyle::SP_MediaSeekForward;
        case TransportButton::TenSecondsBack:
            return QStyle::SP_MediaSkipBackward;
        case TransportButton::TenSecondsForward:
            return QStyle::SP_MediaSkipForward;
    }
    return QStyle::SP_MediaPlay;
}

// Builds a read-only, unfocusable field of fixed width, yellow on black, used for the status row's
// area, frame and time.
QLineEdit* StatusField(int width) {
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(width);
    field->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: black; }"));
    return field;
}

}  // namespace

// Member order matters: frmVideo_ is built before transport_, which binds to its media control.
// The previews start without a parent and are owned by the MDI area once AddChild adds them; the
// helper dialogs are parented to the frame.
TfrmParent::TfrmParent()
    : mdi_(new QMdiArea),
      frmPicture_(new TfrmPicture),
      frmVideo_(new TfrmVideo),
      frmWizardHelp_(new TfrmWizardHelp(this)),
      frmChooseDir_(new TfrmChooseDir(this)),
      frmChooseFile_(new TfrmChooseFile(this)),
      transport_(std::make_unique<MediaTransport>(frmVideo_->wmpVideo())) {
    setWindowTitle(QStringLiteral("Lumora Discwright v.1.1"));
    setCentralWidget(mdi_);
    mdi_->setBackground(palette().brush(QPalette::Dark));
    BuildMenus();
    BuildStatusRow();
    // The status row comes first: the toolbar break it adds puts the transport on a line of its
    // own in the bottom area.
    BuildTransport();
    AddChild(frmPicture_, kPreviewKind)->move(0, 0);
    // The video preview starts just to the right of the picture preview's window.
    AddChild(frmVideo_, kPreviewKind)->move(frmPicture_->parentWidget()->width(), 0);
    // Watches the picture's sub-window for resizes so that eventFilter can push the video preview
    // aside.
    frmPicture_->parentWidget()->installEventFilter(this);
    connect(&tmrClock_, &QTimer::timeout, this, &TfrmParent::Tick);
    tmrClock_.start(250);
}

TfrmParent::~TfrmParent() = default;

// Tags the window with its kind. Previews and wizards get a title bar with system menu, minimise
// and close only, with no maximise box, and a layout fixed to their content's size, so they cannot
// be resized by hand; editors keep the default sub-window flags.
QMdiSubWindow* TfrmParent::AddChild(QWidget* widget, int kind) {
    QMdiSubWindow* window = mdi_->addSubWindow(widget);
    window->setProperty(kWindowKind, kind);
    if (kind == kPreviewKind || kind == kWizardKind) {
        // System menu and minimise box only.
        window->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    window->show();
    return window;
}

// A new menu starts whenever a row's Menu differs from the previous row's, so a menu name that
// reappeared after another would produce a second menu of that name. Each action is stored in
// actions_ under its enumerator's value, which the array's 13 slots must cover.
void TfrmParent::BuildMenus() {
    QMenu* menu = nullptr;
    for (const ShellCommandInfo& info : ShellCommands()) {
        if (!menu || menu->title() != QLatin1String(info.Menu))
            menu = menuBar()->addMenu(QLatin1String(info.Menu));
        QAction* action = menu->addAction(QLatin1String(info.Caption));
        if (info.Shortcut) action->setShortcut(QKeySequence(QLatin1String(info.Shortcut)));
        if (info.Hint) action->setToolTip(QLatin1String(info.Hint));
        // Only checkable so that Tile can read its state; Run does nothing else for it.
        if (info.Command == ShellCommand::TileVertically) action->setCheckable(true);
        actions_[static_cast<size_t>(info.Command)] = action;
        connect(action, &QAction::triggered, this,
                [this, command = info.Command] { Run(command); });
    }
    QToolBar* commands = addToolBar(QStringLiteral("Commands"));
    commands->setObjectName(QStringLiteral("Commands"));
    commands->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Toolbar buttons are actions separate from the menu ones and show the hint as their text;
    // both kinds call Run with the same command.
    for (const std::optional<ShellCommand>& command : CommandsToolbar()) {
        if (!command) {
            commands->addSeparator();
            continue;
        }
        QAction* button = commands->addAction(QLatin1String(InfoOf(*command).Hint));
        button->setToolTip(QLatin1String(InfoOf(*command).Hint));
        connect(button, &QAction::triggered, this, [this, c = *command] { Run(c); });
    }
}

void TfrmParent::BuildTransport() {
    // Above the status row, which was placed first.
    QToolBar* controls = new QToolBar(QStringLiteral("Video Controls"));
    controls->setObjectName(QStringLiteral("Video Controls"));
    addToolBar(Qt::BottomToolBarArea, controls);
    // Each transport button passes its identity and the shared transport to PressTransportButton.
    for (const TransportButtonInfo& info : kTransportButtons) {
        QAction* button = controls->addAction(style()->standardIcon(IconOf(info.Button)),
                                              QLatin1String(info.Hint));
        connect(button, &QAction::triggered, this,
                [this, b = info.Button] { PressTransportButton(b, *transport_); });
    }
    controls->addSeparator();
    controls->addWidget(new QLabel(QStringLiteral(" Speed ")));
    auto* speed = new QSlider(Qt::Horizontal);
    // The slider runs in steps of 1 from 1 to 10 and starts at 10; every change goes to
    // SetTransportSpeed.
    speed->setRange(1, 10);
    speed->setValue(10);
    speed->setTickPosition(QSlider::TicksBelow);
    speed->setTickInterval(1);
    speed->setPageStep(1);
    speed->setFixedWidth(120);
    speed->setToolTip(QStringLiteral("Speed"));
    connect(speed, &QSlider::valueChanged, this,
            [this](int step) { SetTransportSpeed(step, *transport_); });
    controls->addWidget(speed);
    controls->addSeparator();
    controls->addWidget(new QLabel(QStringLiteral(" Jump to frame ")));
    jumpField_ = new QLineEdit;
    jumpField_->setFixedWidth(90);
    // Only digits can be typed, but an empty field is still acceptable, so Enter on it calls
    // JumpToFrame with empty text; the field is cleared first.
    jumpField_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), jumpField_));
    connect(jumpField_, &QLineEdit::returnPressed, this, [this] {
        const QString text = jumpField_->text();
        jumpField_->clear();
        JumpToFrame(text, *transport_);
    });
    controls->addWidget(jumpField_);
}

void TfrmParent::BuildStatusRow() {
    QToolBar* status = new QToolBar(QStringLiteral("Status"));
    status->setObjectName(QStringLiteral("Status"));
    addToolBar(Qt::BottomToolBarArea, status);
    positionBar_ = new QScrollBar(Qt::Horizontal);
    // The bar spans 0 to 1000. actionTriggered fires on user moves but not on setValue, so Tick's
    // updates never seek the media.
    positionBar_->setRange(0, 1000);
    positionBar_->setMinimumWidth(300);
    connect(positionBar_, &QScrollBar::actionTriggered, this,
            [this] { ScrollToBarPosition(positionBar_->sliderPosition(), *transport_); });
    status->addWidget(positionBar_);
    addToolBarBreak(Qt::BottomToolBarArea);
    areaField_ = StatusField(150);
    frameField_ = StatusField(90);
    timeField_ = StatusField(120);
    for (QLineEdit* field : {areaField_, frameField_, timeField_}) status->addWidget(field);
}

// A picture larger than the last pushes the video preview beside it aside rather than under it.
bool TfrmParent::eventFilter(QObject* watched, QEvent* event) {
    // Acts only when the video's top matches the picture's, the two overlap, and the video lies
    // right of the picture's left edge. For example, a picture at x 0 that grows from 320 to 720
    // wide gets a right edge of 719, so a video at x 320 moves to 720.
    QWidget* picture = frmPicture_->parentWidget();
    QWidget* video = frmVideo_->parentWidget();
    if (watched == picture && event->type() == QEvent::Resize && video->y() == picture->y() &&
        video->geometry().intersects(picture->geometry()) && video->x() > picture->x())
        video->move(picture->geometry().right() + 1, video->y());
    // The event is always passed on and never consumed.
    return QMainWindow::eventFilter(watched, event);
}

void TfrmParent::Tick() {
    // When ReadClock gives no reading, the bar, frame and time fields keep their last values.
    if (const std::optional<ClockReading> reading =
            ReadClock(*transport_, frmVideo_->FrameRate())) {
        // The bar is left alone while the user holds the slider, so a drag is not pulled back.
        if (!positionBar_->isSliderDown()) positionBar_->setValue(reading->Bar);
        frameField_->setText(QString::number(reading->Frame));
        timeField_->setText(reading->Time);
    }
    // The area field is refreshed on every tick, whatever the transport reads.
    areaField_->setText(AreaTextOf(frmVideo_->drawing().area()));
}

QAction* TfrmParent::action(ShellCommand command) const {
    return actions_[static_cast<size_t>(command)];
}

TfrmEditor* TfrmParent::ActiveEditor() const {
    QMdiSubWindow* window = mdi_->activeSubWindow();
    // qobject_cast yields nullptr when the active window holds a preview or a wizard.
    return window ? qobject_cast<TfrmEditor*>(window->widget()) : nullptr;
}

QList<TfrmEditor*> TfrmParent::Editors() const {
    QList<TfrmEditor*> editors;
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (auto* editor = qobject_cast<TfrmEditor*>(window->widget())) editors.append(editor);
    return editors;
}

TfrmEditor* TfrmParent::NewDescription() {
    auto* editor = new TfrmEditor(*frmVideo_, *frmPicture_);
    // The callback builds fresh services on each call rather than capturing one set.
    ConnectPagesWizards(*editor, [this] { return wizardServices(); });
    AddChild(editor, TfrmEditor::WindowKind);
    editor->InsertAllDefaults();
    return editor;
}

TfrmEditor* TfrmParent::OpenDescription(const QString& path) {
    auto* editor = new TfrmEditor(*frmVideo_, *frmPicture_);
    // On a failed load the editor is deleted before it is added to the MDI area, so no window is
    // left.
    if (!editor->LoadDescription(path)) {
        delete editor;
        return nullptr;
    }
    ConnectPagesWizards(*editor, [this] { return wizardServices(); });
    AddChild(editor, TfrmEditor::WindowKind);
    // The notes are shown only after the editor's window is visible.
    editor->ShowOpeningNotes();
    return editor;
}

WizardServices TfrmParent::wizardServices() {
    // The services refer to the frame's own previews and dialogs, so every wizard shares them. The
    // factory opens a bare editor window in this frame without loading a file or inserting
    // defaults.
    return {*frmVideo_, *frmPicture_, *frmChooseDir_, *frmChooseFile_, *frmWizardHelp_, [this] {
                auto* editor = new TfrmEditor(*frmVideo_, *frmPicture_);
                AddChild(editor, TfrmEditor::WindowKind);
                return editor;
            }};
}

TfrmWizard* TfrmParent::OpenWizard() {
    auto* wizard = new TfrmWizard(wizardServices());
    QMdiSubWindow* window = AddChild(wizard, kWizardKind);
    // Centres the window by moving its frame's centre onto the viewport's centre; for example, a
    // 400x300 window in a 1000x700 viewport lands at (300, 200).
    QRect place = window->frameGeometry();
    place.moveCenter(mdi_->viewport()->rect().center());
    window->move(place.topLeft());
    return wizard;
}

QString TfrmParent::AskOpen(int filter) {
    QStringList filters;
    for (const char* f : kOpenFilters) filters.append(QLatin1String(f));
    // filter counts from 1 into kOpenFilters; all three filters are offered with the given one
    // preselected, and the result is empty when the dialog is cancelled.
    QString selected = filters[filter - 1];
    return QFileDialog::getOpenFileName(this, QStringLiteral("Open"), QString(),
                                        filters.join(QStringLiteral(";;")), &selected);
}

void TfrmParent::Run(ShellCommand command) {
    // Save, Save As, Close and Parse act only when the active window is an editor; with a preview
    // or wizard active they do nothing.
    TfrmEditor* editor = ActiveEditor();
    switch (command) {
        case ShellCommand::New:
            NewDescription();
            return;
        case ShellCommand::Wizard:
            OpenWizard();
            return;
        case ShellCommand::Open:
            if (const QString path = AskOpen(1); !path.isEmpty()) OpenDescription(path);
            return;
        case ShellCommand::Save:
            if (editor) editor->Save();
            return;
        case ShellCommand::SaveAs:
            if (editor) editor->SaveAs();
            return;
        case ShellCommand::Close:
            if (editor) mdi_->activeSubWindow()->close();
            return;
        case ShellCommand::Quit:
            close();
            return;
        case ShellCommand::ParseFile:
            if (editor) editor->ParseDescription();
            return;
        case ShellCommand::OpenVideoFile:
            if (const QString path = AskOpen(2); !path.isEmpty()) frmVideo_->OpenVideo(path);
            return;
        case ShellCommand::OpenPictureFile:
            if (const QString path = AskOpen(3); !path.isEmpty()) frmPicture_->LoadPicture(path);
            return;
        case ShellCommand::Tile:
            Tile();
            return;
        case ShellCommand::Cascade:
            mdi_->cascadeSubWindows();
            return;
        case ShellCommand::TileVertically:
            return;  // the check mark alone
    }
}

// Side by side with "Tile vertically" checked, else one above the other. The previews keep the
// size of their video or picture and only move.
void TfrmParent::Tile() {
    // Minimised and hidden windows are left out and stay where they are; TilePlaces gets the count
    // of the rest, the viewport and the orientation.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (!window->isMinimized() && !window->isHidden()) windows.append(window);
    if (windows.isEmpty()) return;
    const QList<QRect> places =
        TilePlaces(static_cast<int>(windows.size()), mdi_->viewport()->rect(),
                   action(ShellCommand::TileVertically)->isChecked());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // Restores a maximised or minimised window before placing it, so the new geometry applies.
        windows[i]->showNormal();
        windows[i]->setGeometry(places[i]);
    }
}

// Quitting asks every editor and wizard to close (each runs its own close check); the frame stays
// open while any of them is still there.
void TfrmParent::closeEvent(QCloseEvent* event) {
    // Only editors and wizards are asked to close; the preview windows stay.
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        const int kind = KindOf(window);
        if (kind == TfrmEditor::WindowKind || kind == kWizardKind) window->close();
    }
    // Runs pending deferred deletions, so windows that accepted closing and were queued for
    // deletion leave subWindowList before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int open = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (KindOf(window) != kPreviewKind && !window->isHidden()) ++open;
    if (open > 0) {
        event->ignore();
        return;
    }
    // Unloads the video by clearing its file name before the frame accepts closing.
    frmVideo_->wmpVideo().SetFileName(QString());
    event->accept();
}

}  // namespace lumora
