/*
 * Shows the message popup. ShowMessagePopup keeps the text in pending_, and FormShow parses it,
 * fits its size, centres the label and shows the window at the pointer. A click, or the loss of
 * activation, runs FormClick, which clears pending_ and hides the window; with wait, the caller
 * processes events until then.
 */
#include "player/dialogs/TfrmMessage.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "common/ApplicationTitle.h"
#include "player/dialogs/MessageText.h"
#include "player/dialogs/PopupShape.h"
#include "player/dialogs/PopupWindow.h"

namespace lumora {
namespace {

constexpr QSize kPopupSize(282, 142);
constexpr int kTextMargin = 8;

}  // namespace

TfrmMessage::TfrmMessage(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lblMessage_(new QLabel(this)) {
    setObjectName(QStringLiteral("TfrmMessage"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setFixedSize(kPopupSize);
    setMask(PopupRegion(kPopupSize));
    lblMessage_->setAlignment(Qt::AlignCenter);
    lblMessage_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Clicks on the text fall through to the form's mouseReleaseEvent.
    lblMessage_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TfrmMessage::ShowMessagePopup(const QString& text, bool wait) {
    pending_ = text;
    FormShow();
    if (!wait) return;
    // WaitForMoreEvents sleeps between events, so the loop blocks until the popup is hidden by any
    // path.
    QEventLoop loop;
    while (isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void TfrmMessage::FormShow() {
    const MessageText message = ParseMessageText(pending_);
    QFont font = lblMessage_->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setBold(true);
    // The text keeps its size where it fits; a message too large for the popup is set smaller
    // rather than cut off.
    const QSize room = rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin).size();
    font.setPointSize(FittingMessageSize(message.PointSize, room, [&](int size) {
        QFont sized = font;
        sized.setPointSize(size);
        // Each size is measured with the text's centred, multi-line layout, the same text the
        // label then shows.
        return QFontMetrics(sized).boundingRect(QRect(), Qt::AlignCenter, message.Text).size();
    }));
    lblMessage_->setFont(font);
    lblMessage_->setText(message.Text);
    lblMessage_->adjustSize();
    // adjustSize comes first so that the label fits the text and can be centred in the popup.
    lblMessage_->move((width() - lblMessage_->width()) / 2, (height() - lblMessage_->height()) / 2);

    const QPoint pointer = QCursor::pos();
    move(PlaceMessagePopup(pointer, size(), ScreenAt(pointer)));
    activation_.Reset();
    show();
    raise();
    activateWindow();
}

void TfrmMessage::FormClick() {
    pending_.clear();
    hide();
}

// This hides the popup without clearing pending_, unlike FormClick.
void TfrmMessage::ClosePopup() {
    activation_.Reset();  // the activation lost on hiding is no dismissal
    hide();
}

void TfrmMessage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPopupFace(painter, size(), QColor(0x3a, 0x3f, 0x5c), QColor(0x12, 0x14, 0x24),
                   QColor(0x9a, 0xa4, 0xd6));
}

// Releasing any button anywhere on the popup dismisses it.
void TfrmMessage::mouseReleaseEvent(QMouseEvent*) { FormClick(); }

// Losing activation dismisses the popup like a click on it.
void TfrmMessage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (activation_.Lost(*this, *event)) FormClick();
}

}  // namespace lumora
