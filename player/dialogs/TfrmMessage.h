// The message popup: a small borderless window with rounded corners that floats above every
// window at the pointer and shows one message until it is clicked or loses activation.
#pragma once

#include <QWidget>

#include "common/MessageSink.h"
#include "player/dialogs/PopupWindow.h"

class QLabel;

namespace lumora {

class TfrmMessage : public QWidget, public MessagePopupView {
    Q_OBJECT
  public:
    explicit TfrmMessage(QWidget* parent = nullptr);

    // Shows text at the pointer. With wait, returns once the popup has closed; window events
    // keep running meanwhile, so callers must test the player's state afresh afterwards.
    void ShowMessagePopup(const QString& text, bool wait) override;

    // The message being shown; empty once the user has dismissed it.
    QString PendingMessage() const override { return pending_; }
    void SetPendingMessage(const QString& text) override { pending_ = text; }
    void ShowPending() override { FormShow(); }
    bool PopupVisible() const override { return isVisible(); }
    // Hides the popup for a caller (stopping, shutting down): the message stays pending, so a
    // caller can tell this from the user's dismissal, which leaves it empty.
    void ClosePopup() override;

    // What a click on the popup does: forget the message and close.
    void FormClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void FormShow();

    QLabel* lblMessage_;
    QString pending_;
    ActivationWatch activation_;
};

}  // namespace lumora
