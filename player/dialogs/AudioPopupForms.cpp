/*
 * Two modal, frameless popups, shaped by PopupRegion and placed at the pointer: one asks whether
 * to copy a language's audio data and then copies it, the other asks whether to delete the copies.
 * Each Run resets the popup's labels and state, blocks in exec and reports what happened. The copy
 * runs synchronously inside cmdYesClick, and its progress callback pumps events so that Cancel or
 * Escape can set a flag that stops the copy. In the always mode a one-shot timer presses Yes once
 * the event loop runs.
 */
#include "player/dialogs/AudioPopupForms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "player/dialogs/PopupShape.h"
#include "player/dialogs/PopupWindow.h"
#include "player/engine/PopupPlace.h"

namespace lumora {
namespace {

constexpr QSize kPopupSize(300, 160);
constexpr int kProgressRange = 230;

// The rounded shape, a dark face with white text, and the place at the pointer.
void ShapeAndPlace(QDialog& popup) {
    popup.setFixedSize(kPopupSize);
    popup.setMask(PopupRegion(kPopupSize));
    const QPoint pointer = QCursor::pos();
    // The popup is placed relative to the pointer on the screen under it.
    popup.move(PlacePopupAtPointer(pointer, kPopupSize, ScreenAt(pointer)));
}

void Style(QDialog& popup) {
    popup.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    popup.setModal(true);
    popup.setStyleSheet(
        QStringLiteral("QDialog { background: #1c2a4a; } QLabel, QCheckBox { color: white; }"
                       "QLabel#language { font-weight: bold; }"));
}

QLabel* Centred(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TfrmAudioCopy::TfrmAudioCopy(QWidget* parent)
    : QDialog(parent),
      lblTop_(Centred(this)),
      lblLanguage_(Centred(this)),
      lblBottom_(Centred(this)),
      cmdYes_(new QPushButton(QStringLiteral("Yes"), this)),
      cmdNo_(new QPushButton(QStringLiteral("No"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      chkNoAsk_(new QCheckBox(QStringLiteral("Don't ask me again for this movie"), this)),
      Progress_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("TfrmAudioCopy"));
    Style(*this);
    lblLanguage_->setObjectName(QStringLiteral("language"));
    Progress_->setRange(0, kProgressRange);
    Progress_->setTextVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdYes_, cmdNo_, cmdCancel_}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 14, 24, 14);
    for (QWidget* line : {static_cast<QWidget*>(lblTop_), static_cast<QWidget*>(lblLanguage_),
                          static_cast<QWidget*>(lblBottom_), static_cast<QWidget*>(Progress_)})
        layout->addWidget(line);
    layout->addLayout(buttons);
    layout->addWidget(chkNoAsk_, 0, Qt::AlignHCenter);
    connect(cmdYes_, &QPushButton::clicked, this, &TfrmAudioCopy::cmdYesClick);
    connect(cmdNo_, &QPushButton::clicked, this, &TfrmAudioCopy::cmdNoClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &TfrmAudioCopy::cmdCancelClick);
}

AudioCopyAnswer TfrmAudioCopy::Run(const AudioCopyRequest& request) {
    request_ = request;
    // Clears the previous run's answer and flags, so a reused popup starts undecided.
    answer_ = {};
    copyCancelled_ = false;
    copying_ = false;
    lblTop_->setText(QStringLiteral("Copy Audio Data for"));
    lblLanguage_->setText(request.LanguageName.toUpper());
    lblBottom_->setText(QStringLiteral("to the Harddrive ?"));
    cmdYes_->setVisible(true);
    cmdNo_->setVisible(true);
    cmdCancel_->setVisible(false);
    Progress_->setVisible(false);
    Progress_->setValue(0);
    chkNoAsk_->setChecked(false);
    ShapeAndPlace(*this);
    // tmrCopy: always copying acts as Yes once the popup shows.
    if (request.Mode == kAudioAlways) QTimer::singleShot(1, this, &TfrmAudioCopy::cmdYesClick);
    exec();
    return answer_;
}

void TfrmAudioCopy::cmdYesClick() {
    // Ignores a second Yes during a copy and a timer firing after the popup has closed.
    if (copying_ || !isVisible()) return;
    copying_ = true;
    lblTop_->setText(QStringLiteral("Copying Audio Data for"));
    lblBottom_->setText(QStringLiteral("Please wait..."));
    cmdYes_->setVisible(false);
    cmdNo_->setVisible(false);
    cmdCancel_->setVisible(true);
    Progress_->setVisible(true);
    // Lets the new labels and the progress bar paint before the blocking copy starts.
    QCoreApplication::processEvents();
    const AudioCopyResult result =
        CopyAudioFile(request_.Source, request_.Target, [this](qint64 done, qint64 total) {
            Progress_->setValue(CopyProgress(done, total));
            QCoreApplication::processEvents();
            // Returning false asks the copy to stop; the flag is set by cmdCancelClick during an
            // earlier processEvents.
            return !copyCancelled_;
        });
    using Outcome = AudioCopyAnswer::Outcome;
    // Any result other than Copied or Cancelled is reported as Failed.
    answer_.Result = result == AudioCopyResult::Copied      ? Outcome::Copied
                     : result == AudioCopyResult::Cancelled ? Outcome::Cancelled
                                                            : Outcome::Failed;
    copying_ = false;
    // The popup closes after every copy, whatever the outcome; the caller reads the outcome from
    // the answer.
    accept();
}

void TfrmAudioCopy::cmdNoClick() {
    if (copying_) return;
    answer_.Result = AudioCopyAnswer::Outcome::Declined;
    // No and Cancel record the checkbox; after Yes alone NoAskAgain stays false from the reset.
    answer_.NoAskAgain = chkNoAsk_->isChecked();
    accept();
}

void TfrmAudioCopy::cmdCancelClick() {
    if (!copying_) return;
    answer_.NoAskAgain = chkNoAsk_->isChecked();
    // Does not close the popup: the next progress callback sees the flag, the copy returns, and
    // cmdYesClick closes it.
    copyCancelled_ = true;
}

// Escape or closing the window cancels a running copy, and otherwise counts as No.
void TfrmAudioCopy::reject() {
    if (copying_)
        cmdCancelClick();
    else
        cmdNoClick();
}

TfrmAudioDelete::TfrmAudioDelete(QWidget* parent)
    : QDialog(parent),
      lblTop_(Centred(this)),
      lblBottom_(Centred(this)),
      cmdYes_(new QPushButton(QStringLiteral("Yes"), this)),
      cmdNo_(new QPushButton(QStringLiteral("No"), this)) {
    setObjectName(QStringLiteral("TfrmAudioDelete"));
    Style(*this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdYes_);
    buttons->addWidget(cmdNo_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(lblTop_);
    layout->addWidget(lblBottom_);
    layout->addLayout(buttons);
    connect(cmdYes_, &QPushButton::clicked, this, &TfrmAudioDelete::cmdYesClick);
    connect(cmdNo_, &QPushButton::clicked, this, &TfrmAudioDelete::cmdNoClick);
}

void TfrmAudioDelete::Run(int mode, const std::function<void()>& deleteCopies) {
    deleteCopies_ = deleteCopies;
    lblTop_->setText(QStringLiteral("Delete Audio Data"));
    lblBottom_->setText(QStringLiteral("from the Harddrive ?"));
    cmdYes_->setVisible(true);
    cmdNo_->setVisible(true);
    ShapeAndPlace(*this);
    // tmrDelete: always deleting acts as Yes once the popup shows.
    if (mode == kAudioAlways) QTimer::singleShot(1, this, &TfrmAudioDelete::cmdYesClick);
    exec();
    // Cleared after exec so a timer that fires later deletes nothing.
    deleteCopies_ = nullptr;
}

void TfrmAudioDelete::cmdYesClick() {
    // A null callback means this run has already answered, or no run is active.
    if (!deleteCopies_ || !isVisible()) return;
    lblTop_->setText(QStringLiteral("Deleting Audio Data"));
    lblBottom_->setText(QStringLiteral("Please wait..."));
    cmdYes_->setVisible(false);
    cmdNo_->setVisible(false);
    QCoreApplication::processEvents();
    deleteCopies_();
    // Cleared before closing so the copies are deleted at most once per run.
    deleteCopies_ = nullptr;
    accept();
}

void TfrmAudioDelete::cmdNoClick() {
    // No closes without deleting and drops the callback.
    deleteCopies_ = nullptr;
    accept();
}

}  // namespace lumora
