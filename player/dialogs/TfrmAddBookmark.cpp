/*
 * Builds the add-bookmark dialog and runs it modally at the pointer. AskBookmarkTitle fills in the
 * position, clears entered_, and after exec returns the title only when keyPressEvent saw Enter.
 * Escape rejects, and closeEvent refuses every other close, so entered_ is the only sign that a
 * title was given.
 */
#include "player/dialogs/TfrmAddBookmark.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "player/dialogs/PopupShape.h"
#include "player/dialogs/PopupWindow.h"
#include "player/engine/PopupPlace.h"

namespace lumora {
namespace {

constexpr QSize kClientSize(281, 141);
constexpr int kPointerGap = 5;

// This only centres the text; the white colour comes from the dialog's style sheet.
QLabel* WhiteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TfrmAddBookmark::TfrmAddBookmark(QWidget* parent)
    : QDialog(parent),
      lblBookmarkPosition_(WhiteLabel(QString(), this)),
      edtBookmarkTitle_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TfrmAddBookmark"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(kClientSize);
    // The mask cuts the fixed-size window to the same rounded shape that paintEvent draws.
    setMask(PopupRegion(kClientSize));
    // The object names caption and position tie the underline and bold rules to those two labels.
    setStyleSheet(QStringLiteral(
        "QLabel { color: white; } QLabel#caption { text-decoration: underline; font-weight: bold; }"
        "QLabel#position { font-weight: bold; }"
        "QLineEdit { color: white; background: #202040; border: 1px solid #8090c0;"
        " padding: 2px; }"));
    auto* caption = WhiteLabel(QStringLiteral("Add Bookmark"), this);
    caption->setObjectName(QStringLiteral("caption"));
    lblBookmarkPosition_->setObjectName(QStringLiteral("position"));
    edtBookmarkTitle_->setMaxLength(kTitleLength);
    // A ";" would begin a comment in the settings file, and the title would come back cut.
    edtBookmarkTitle_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), this));
    edtBookmarkTitle_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 10, 28, 16);
    layout->setSpacing(2);
    layout->addWidget(caption);
    layout->addWidget(WhiteLabel(QStringLiteral("At Movie Position:"), this));
    layout->addWidget(lblBookmarkPosition_);
    layout->addWidget(WhiteLabel(QStringLiteral("Enter Title for this Bookmark:"), this));
    layout->addWidget(edtBookmarkTitle_);
}

std::optional<QString> TfrmAddBookmark::AskBookmarkTitle(const QString& positionText) {
    lblBookmarkPosition_->setText(positionText);
    // Selecting the previous title lets typing replace it.
    edtBookmarkTitle_->selectAll();
    edtBookmarkTitle_->setFocus();
    const QPoint pointer = QCursor::pos();
    move(PlacePopupAtPointer(pointer, kClientSize, ScreenAt(pointer), kPointerGap));
    // Cleared before each run, so an Enter from an earlier run does not count for this one.
    entered_ = false;
    exec();
    if (!entered_) return std::nullopt;
    // The title may be empty, since the validator accepts an empty text.
    return edtBookmarkTitle_->text();
}

void TfrmAddBookmark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPopupFace(painter, size(), QColor(0x3a, 0x4c, 0x7c), QColor(0x10, 0x18, 0x30),
                   QColor(0x90, 0xa8, 0xe0));
}

void TfrmAddBookmark::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Set before accept so that AskBookmarkTitle sees it once exec returns.
            entered_ = true;
            accept();
            return;
        case Qt::Key_Escape:
            reject();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

// A close request is ignored outright, so exec keeps running until Enter or Escape.
void TfrmAddBookmark::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace lumora
