/*
 * Draws and drives the list popup. ShowList clamps the item count, lays the labels out from the
 * metrics for that count, elides their texts and shows the window at the pointer; HideList hides
 * it and clears the items. The form handles the mouse itself: a press in the title band drags the
 * window, moving over an item highlights it, and a release on one hides the list and reports the
 * item through Chosen. Keys in the number entry pass through eventFilter, which edits the number,
 * decides on Enter or Escape, or hands other keys to KeyPassed.
 */
#include "player/dialogs/TfrmChapterlist.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "common/ApplicationTitle.h"
#include "player/controlbar/KeyMap.h"
#include "player/dialogs/PopupShape.h"
#include "player/dialogs/PopupWindow.h"

namespace lumora {
namespace {

constexpr int kPointerLeft = 50;
const QString kWhite = QStringLiteral("color: white; background: transparent;");
const QString kYellow = QStringLiteral("color: yellow; background: transparent;");

void FillBand(QPainter& painter, const QRect& band, QColor top, QColor bottom) {
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.fillRect(band, fill);
}

}  // namespace

TfrmChapterlist::TfrmChapterlist(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lblTitle_(new QLabel(this)),
      label1_(new QLabel(QStringLiteral("Click in the list, or enter number here"), this)),
      edtChoice_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TfrmChapterlist"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    // Tracking lets mouseMoveEvent highlight items with no button held.
    setMouseTracking(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setAlignment(Qt::AlignCenter);
    lblTitle_->setStyleSheet(kWhite);
    QFont bold = lblTitle_->font();
    bold.setFamily(QStringLiteral("Arial"));
    bold.setBold(true);
    bold.setPointSize(11);
    lblTitle_->setFont(bold);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setStyleSheet(kWhite);
    edtChoice_->setObjectName(QStringLiteral("edtChoice"));
    edtChoice_->setStyleSheet(QStringLiteral(
        "color: white; background: #101018; border: 1px solid #9aa4d6; border-radius: 3px;"));
    edtChoice_->installEventFilter(this);
    // Presses on the title fall through to the form, which starts the drag there.
    for (QLabel* label : {lblTitle_, label1_})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int k = 1; k <= kMaxListItems; ++k) {
        auto* item = new QLabel(this);
        item->setObjectName(QStringLiteral("item%1").arg(k));
        item->setStyleSheet(kWhite);
        // The form finds the item under the pointer itself (and shows the hand over it), so
        // the labels only draw.
        item->setAttribute(Qt::WA_TransparentForMouseEvents);
        item->hide();
        // Label k lives at index k - 1. All kMaxListItems labels exist from the start, and only
        // their visibility follows the count.
        items_[static_cast<size_t>(k - 1)] = item;
    }
    LayOut();
}

QLabel* TfrmChapterlist::ItemLabel(int k) const {
    // Outside 1..kMaxListItems there is no label, which is how Highlight treats 0 as no item.
    return k >= 1 && k <= kMaxListItems ? items_[static_cast<size_t>(k - 1)] : nullptr;
}

void TfrmChapterlist::LayOut() {
    // The height depends on count_, so the mask is rebuilt every time the size changes.
    metrics_ = MetricsFor(count_);
    setFixedSize(kListWidth, metrics_.Height);
    setMask(PopupRegion(size()));
    lblTitle_->setGeometry(0, 0, kListWidth, kListTopHeight - 6);
    // foot is the top of the bottom band; the hint and the entry sit 6 pixels below it.
    const int foot = kListTopHeight + metrics_.MiddleHeight;
    label1_->setGeometry(kListItemLeft, foot + 6, 270, 24);
    edtChoice_->setGeometry(kListItemLeft + 280, foot + 6, 60, 24);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(metrics_.FontSize);
    for (int k = 1; k <= kMaxListItems; ++k) {
        QLabel* item = ItemLabel(k);
        item->setFont(font);
        item->setGeometry(ItemRect(k, metrics_));
    }
}

void TfrmChapterlist::ShowList(const ListContents& list) {
    // A list of 150 items, for example, shows only its first kMaxListItems; shorter lists are
    // taken as they are.
    count_ = static_cast<int>(std::min<qsizetype>(list.Items.size(), kMaxListItems));
    lblTitle_->setText(list.Title);
    // The layout comes before the texts, because eliding needs each label's final font and width.
    LayOut();
    for (int k = 1; k <= kMaxListItems; ++k) {
        QLabel* item = ItemLabel(k);
        // A text wider than its place ends in "…".
        const QString text = k <= count_ ? list.Items[k - 1] : QString();
        item->setText(item->fontMetrics().elidedText(text, Qt::ElideRight, item->width()));
        // The full text goes into the tooltip only when eliding changed it.
        item->setToolTip(item->text() == text ? QString() : text);
        item->setVisible(k <= count_);
    }
    Highlight(0);
    edtChoice_->clear();
    const QPoint pointer = QCursor::pos();
    move(PlaceListPopup(pointer, size(), ScreenAt(pointer)));
    // Reset before showing, so the watch counts only the activation that this showing gains.
    activation_.Reset();
    show();
    raise();
    activateWindow();
    // Focus in the entry routes key presses through eventFilter.
    edtChoice_->setFocus();
}

void TfrmChapterlist::HideList() {
    activation_.Reset();  // the activation lost on hiding is no second close
    dragging_ = false;
    hide();
    // The labels are cleared so that no text from this list lingers into the next one.
    for (int k = 1; k <= kMaxListItems; ++k) ItemLabel(k)->clear();
    Highlight(0);
}

void TfrmChapterlist::PointAtItem(int k) {
    if (k < 1 || k > count_) return;
    const QRect item = ItemRect(k, metrics_);
    // Places the pointer kPointerLeft - kListItemLeft pixels right of the item's left edge, at its
    // vertical centre, in screen coordinates.
    QCursor::setPos(
        mapToGlobal(QPoint(item.left() + kPointerLeft - kListItemLeft, item.center().y())));
    // The item is highlighted here directly, without waiting for a mouse move.
    Highlight(k);
}

QString TfrmChapterlist::EntryText() const { return edtChoice_->text(); }

void TfrmChapterlist::SetEntryText(const QString& text) { edtChoice_->setText(text); }

void TfrmChapterlist::Highlight(int k) {
    if (k == highlighted_) return;
    if (QLabel* old = ItemLabel(highlighted_)) old->setStyleSheet(kWhite);
    if (QLabel* now = ItemLabel(k)) now->setStyleSheet(kYellow);
    highlighted_ = k;
}

// Three pictures of our own: the title bar, the middle behind the items and the foot.
void TfrmChapterlist::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Black first, then three gradient bands; the mask clips the corners, and the edge is stroked
    // on top.
    painter.fillRect(rect(), Qt::black);
    const int foot = kListTopHeight + metrics_.MiddleHeight;
    FillBand(painter, QRect(0, 0, width(), kListTopHeight), QColor(0x4a, 0x50, 0x70),
             QColor(0x14, 0x16, 0x24));
    FillBand(painter, QRect(0, kListTopHeight, width(), metrics_.MiddleHeight),
             QColor(0x0c, 0x0d, 0x16), QColor(0x05, 0x05, 0x0a));
    FillBand(painter, QRect(0, foot, width(), kListBottomHeight), QColor(0x14, 0x16, 0x24),
             QColor(0x3a, 0x3f, 0x5c));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x9a, 0xa4, 0xd6), 2));
    painter.drawPath(PopupShape(size()));
}

void TfrmChapterlist::mousePressEvent(QMouseEvent* event) {
    // Only a left press in the title band starts a drag; presses elsewhere do nothing until the
    // release.
    if (event->button() != Qt::LeftButton || event->position().y() >= kListTopHeight) return;
    dragging_ = true;
    dragFrom_ = event->globalPosition().toPoint();
}

void TfrmChapterlist::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        const QPoint now = event->globalPosition().toPoint();
        // dragFrom_ advances at each step, so each move shifts the window by how far the pointer
        // moved since the last event.
        move(pos() + now - dragFrom_);
        dragFrom_ = now;
        return;
    }
    // Without a drag, hovering highlights the item under the pointer, or none where ItemAt gives
    // 0.
    const int k = ItemAt(event->position().toPoint(), count_, metrics_);
    Highlight(k);
    setCursor(k > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The labels take no mouse, so the form shows the whole text of a cut one as its tip.
    setToolTip(k > 0 ? ItemLabel(k)->toolTip() : QString());
}

void TfrmChapterlist::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) {
        // Ending a drag chooses nothing, even when the pointer is over an item.
        dragging_ = false;
        return;
    }
    const int k = ItemAt(event->position().toPoint(), count_, metrics_);
    if (k < 1) return;
    // Hidden before Chosen runs, so the callback already sees ListVisible as false.
    HideList();
    if (Chosen) Chosen(k);
}

// Losing activation closes the popup without a choice.
void TfrmChapterlist::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A loss of activation closes the list without calling Chosen.
    if (activation_.Lost(*this, *event)) HideList();
}

// The number entry keeps digits, backspace, Enter and Escape; every other key goes on to the
// player's key handling when it is released. Enter and Escape act on their release, so the
// release never reaches the window that has the focus once the popup is gone.
bool TfrmChapterlist::eventFilter(QObject* watched, QEvent* event) {
    // Only key events on the entry are filtered; everything else goes to the base filter.
    if (watched != edtChoice_ ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const EntryKey kind = EntryKeyOf(key->key());
    const bool typing = kind == EntryKey::Digit || kind == EntryKey::Backspace;
    if (event->type() == QEvent::KeyPress && typing) {
        const QString typed = key->text();
        // The press is consumed, so the entry's own editing never runs. NumberEntry computes the
        // new text from the current text, the typed character (or a null QChar when the key gave
        // none) and count_.
        edtChoice_->setText(
            NumberEntry(edtChoice_->text(), kind, typed.isEmpty() ? QChar() : typed.front(), count_)
                .Text);
        return true;
    }
    // Consumed here: every press of a non-typing key, typing-key releases, and auto-repeated
    // releases, so a held key is passed on only once.
    if (event->type() != QEvent::KeyRelease || typing || key->isAutoRepeat()) return true;
    if (kind == EntryKey::Other) {
        if (KeyPassed) {
            // Computed once per process, since the platform does not change while it runs.
            static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
            const Qt::KeyboardModifiers modifiers =
                key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            KeyPassed(ScanCodeOfKeyEvent(key->nativeScanCode(), key->key(), x11),
                      key->key() == Qt::Key_F4, modifiers == Qt::AltModifier);
        }
        return true;
    }
    // This is Enter or Escape. The entry's text is evaluated without a new character, the list is
    // hidden, and Chosen is called only for a positive choice.
    const EntryStep step = NumberEntry(edtChoice_->text(), kind, QChar(), count_);
    HideList();
    if (step.Choice > 0 && Chosen) Chosen(step.Choice);
    return true;
}

}  // namespace lumora
