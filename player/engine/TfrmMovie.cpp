/*
 * Builds the movie window and its children, and gives the engine its view of them: the video and
 * audio players, the menu picture with its mouse callbacks, the subtitle and OSD layers, the
 * countdown labels, a timed hint and a separate black cover window. Callbacks set by the engine
 * are kept in std::function members and called only when set. An event filter keeps the hint above
 * the layers that raise themselves, and resizeEvent places the hint and countdown again. Closing
 * is refused until AllowClose is called.
 */
#include "player/engine/TfrmMovie.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "platform/media/MediaControl.h"
#include "platform/media/MediaVideoWidget.h"
#include "platform/system/WindowStacking.h"
#include "player/engine/MediaMath.h"
#include "player/engine/MenuPictureWidget.h"
#include "player/engine/OsdLayer.h"
#include "player/engine/OutlinedLabel.h"
#include "player/engine/SubtitleOverlay.h"
#include "player/engine/WindowGeometry.h"

namespace lumora {
namespace {

// The hint's distance from the top of the window.
constexpr int kHintTop = 24;

}  // namespace

TfrmMovie::TfrmMovie(QWidget* parent)
    : QWidget(parent, Qt::Window),
      MPlayer_(new MediaControl(this, this)),
      APlayer_(new MediaControl(this, this)),
      imgMenu_(new MenuPictureWidget(this)),
      cmdDummy_(new QPushButton(this)),
      subtitles_(new SubtitleOverlay(this)),
      osd_(new lumora::OsdLayer(this)),
      lblCD1_(new OutlinedLabel(this)),
      lblCD2_(new OutlinedLabel(this)),
      lblHint_(new QLabel(this)),
      frmBlack_(std::make_unique<QWidget>(
          nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)) {
    setObjectName(QStringLiteral("TfrmMovie"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    SetCaptionText(QString());
    // The video widget starts hidden at 1×1 until SetVideoArea and ShowVideoArea place it.
    MPlayer_->VideoWidget()->setGeometry(0, 0, 1, 1);
    MPlayer_->VideoWidget()->hide();
    // The audio player's widget is kept hidden at 1×1.
    APlayer_->VideoWidget()->setGeometry(-5, 86, 1, 1);
    APlayer_->VideoWidget()->hide();
    imgMenu_->move(0, 0);
    imgMenu_->hide();
    // cmdDummy sits at -10,-10, out of the window's visible area, so it can take the focus without
    // being seen.
    cmdDummy_->setGeometry(-10, -10, 1, 1);
    // Mouse events on the menu picture go to the callbacks that SetMenuPictureMouse last stored;
    // before any are stored, they are dropped.
    connect(imgMenu_, &MenuPictureWidget::MouseUp, this, [this](int button, QPoint at) {
        if (menuPictureReleased_) menuPictureReleased_(button, at);
    });
    connect(imgMenu_, &MenuPictureWidget::MouseMove, this, [this](QPoint at) {
        if (menuPictureMoved_) menuPictureMoved_(at);
    });
    lblCD1_->setObjectName(QStringLiteral("lblCD1"));
    lblCD2_->setObjectName(QStringLiteral("lblCD2"));
    lblCD1_->setText(
        QStringLiteral("Initializing Overlay. Please do NOT press mouse buttons or "
                       "keys during the countdown..."));
    // Both countdown labels are white Arial 10 and stay hidden until ShowCountdown.
    for (QLabel* label : {lblCD1_, lblCD2_}) {
        QPalette white = label->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(white);
        label->setFont(QFont(QStringLiteral("Arial"), 10));
        label->hide();
    }
    lblHint_->setObjectName(QStringLiteral("lblHint"));
    lblHint_->setStyleSheet(QStringLiteral(
        "color: white; background: rgba(0, 0, 0, 170); border-radius: 6px; padding: 6px 12px;"));
    lblHint_->setFont(QFont(QStringLiteral("Arial"), 11));
    lblHint_->setCursor(Qt::PointingHandCursor);
    lblHint_->installEventFilter(this);
    // The layers raise themselves as they show; the hint stays above them.
    subtitles_->installEventFilter(this);
    osd_->installEventFilter(this);
    lblHint_->hide();
    // Single-shot, so each ShowHint hides the hint once, after its own time.
    tmrHint_.setSingleShot(true);
    connect(&tmrHint_, &QTimer::timeout, lblHint_, &QWidget::hide);
    frmBlack_->setObjectName(QStringLiteral("TfrmBlack"));
    frmBlack_->setPalette(black);
    frmBlack_->setAutoFillBackground(true);
    // Keys go to the window's key handling, never into the video.
    connect(MPlayer_, &MediaControl::Enter, cmdDummy_, [this] { cmdDummy_->setFocus(); });
}

TfrmMovie::~TfrmMovie() = default;

namespace {

// Where a window loading a file waits out of sight.
constexpr int kOutOfSightTop = 10000;

}  // namespace

QWidget& TfrmMovie::VideoArea() { return *MPlayer_->VideoWidget(); }

void TfrmMovie::SetVideoArea(const QRect& area) { VideoArea().setGeometry(area); }

QRect TfrmMovie::VideoAreaRect() const { return MPlayer_->VideoWidget()->geometry(); }

void TfrmMovie::ShowVideoArea(bool shown) { VideoArea().setVisible(shown); }

void TfrmMovie::ShowMenuPicture(bool shown) { imgMenu_->setVisible(shown); }

void TfrmMovie::ClearMenuPicture() { imgMenu_->SetPicture(QImage()); }

void TfrmMovie::SetMenuPicture(const QImage& picture) { imgMenu_->SetPicture(picture); }

void TfrmMovie::SetMenuPictureSize(QSize size) { imgMenu_->resize(size); }

QRect TfrmMovie::MenuPictureRect() const { return imgMenu_->geometry(); }

void TfrmMovie::SetMenuPictureHand(bool hand) { imgMenu_->SetHand(hand); }

void TfrmMovie::SetMenuPictureMouse(std::function<void(int, QPoint)> released,
                                    std::function<void(QPoint)> moved) {
    menuPictureReleased_ = std::move(released);
    menuPictureMoved_ = std::move(moved);
}

void TfrmMovie::MovePointerTo(QPoint point) { QCursor::setPos(mapToGlobal(point)); }

QPoint TfrmMovie::PointerPosition() const { return mapFromGlobal(QCursor::pos()); }

void TfrmMovie::PlaceAbove(const QRect& controlBarFrame, QSize picture) {
    resize(picture);
    // The window is shown before measuring, so that the frame size comes from the window as it is
    // actually shown.
    show();
    // The window frame is the window system's: measured, not assumed.
    const QSize frame = frameGeometry().size() - size();
    move(
        MovieWindowFrame(controlBarFrame, picture, frame, screen()->availableGeometry()).topLeft());
}

// x is kept and the top is moved 10000 pixels down.
void TfrmMovie::MoveOutOfSight() { move(x(), kOutOfSightTop); }

void TfrmMovie::SetCaptionText(const QString& text) {
    setWindowTitle(QString::fromLatin1(kMovieCaptionPrefix) + text);
}

SubtitleView& TfrmMovie::SubtitleLayer() { return *subtitles_; }

OsdView& TfrmMovie::OsdLayer() { return *osd_; }

QSize TfrmMovie::ScreenSize() const { return screen()->geometry().size(); }

// Going fullscreen sets the state and then the geometry to this window's whole screen; leaving
// fullscreen only clears the flag.
void TfrmMovie::SetFullscreen(bool fullscreen) {
    if (fullscreen) {
        setWindowState(windowState() | Qt::WindowFullScreen);
        setGeometry(screen()->geometry());
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    }
}

void TfrmMovie::SetMenuPictureArea(const QRect& area) { imgMenu_->setGeometry(area); }

void TfrmMovie::SetTopmost(bool topmost) { SetStaysOnTop(*this, topmost); }

void TfrmMovie::BringWindowToFront() { BringToFront(*this); }

void TfrmMovie::ShowCountdown(int secondsLeft) {
    // A negative count hides both labels.
    if (secondsLeft < 0) {
        lblCD1_->hide();
        lblCD2_->hide();
        return;
    }
    lblCD2_->setText(QString::number(secondsLeft));
    for (QLabel* label : {lblCD1_, lblCD2_}) {
        // Labels are resized to fit their text first, because PlaceCountdown works from their new
        // sizes and the window's size.
        label->adjustSize();
        label->show();
        label->raise();
    }
    const CountdownPlaces places = PlaceCountdown(size(), lblCD1_->size(), lblCD2_->size());
    lblCD1_->setGeometry(places.Text);
    lblCD2_->setGeometry(places.Seconds);
}

void TfrmMovie::CoverWithBlack(bool covered) {
    if (!covered) {
        frmBlack_->hide();
        return;
    }
    // The cover takes frameGeometry, which is the window including its frame, and is raised as a
    // top-level window of its own.
    frmBlack_->setGeometry(frameGeometry());
    frmBlack_->show();
    frmBlack_->raise();
}

void TfrmMovie::SetWindowClick(std::function<void()> clicked) {
    windowClicked_ = std::move(clicked);
}

void TfrmMovie::ShowHint(const QString& text, int milliseconds) {
    // The timer is stopped first so that an earlier hint's timeout cannot hide the new hint early;
    // empty text hides the hint at once.
    tmrHint_.stop();
    if (text.isEmpty()) {
        lblHint_->hide();
        return;
    }
    lblHint_->setText(text);
    lblHint_->adjustSize();
    // Centred horizontally, kHintTop pixels from the top.
    lblHint_->move((width() - lblHint_->width()) / 2, kHintTop);
    lblHint_->show();
    lblHint_->raise();
    tmrHint_.start(milliseconds);
}

void TfrmMovie::SetHintClick(std::function<void()> clicked) { hintClicked_ = std::move(clicked); }

bool TfrmMovie::eventFilter(QObject* watched, QEvent* event) {
    // The release is consumed, so a click on the hint does not also count as a window click.
    if (watched == lblHint_ && event->type() == QEvent::MouseButtonRelease) {
        if (hintClicked_) hintClicked_();
        return true;
    }
    // When the subtitle or OSD layer changes its stacking order, a visible hint is raised above it
    // again.
    if (watched != lblHint_ && event->type() == QEvent::ZOrderChange && lblHint_->isVisible())
        lblHint_->raise();
    return QWidget::eventFilter(watched, event);
}

// While closeAllowed_ is false, every close request is ignored.
void TfrmMovie::closeEvent(QCloseEvent* event) { event->setAccepted(closeAllowed_); }

void TfrmMovie::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release calls windowClicked_.
    if (event->button() == Qt::LeftButton && windowClicked_) windowClicked_();
}

void TfrmMovie::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (lblHint_->isVisible()) lblHint_->move((width() - lblHint_->width()) / 2, kHintTop);
    // Running ShowCountdown again with the seconds already shown places both labels for the new
    // size.
    if (lblCD2_->isVisible()) ShowCountdown(lblCD2_->text().toInt());
}

}  // namespace lumora
