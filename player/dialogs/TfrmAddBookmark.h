// The add-bookmark popup TfrmAddBookmark: a small borderless window with rounded corners beside
// the mouse pointer, showing the movie position and asking for the bookmark's title. Enter adds,
// Escape leaves; it closes no other way.
#pragma once

#include <QDialog>

#include "player/engine/BookmarkPopupView.h"

class QLabel;
class QLineEdit;

namespace lumora {

class TfrmAddBookmark : public QDialog, public BookmarkPopupView {
    Q_OBJECT
  public:
    static constexpr int kTitleLength = 20;

    explicit TfrmAddBookmark(QWidget* parent = nullptr);
    std::optional<QString> AskBookmarkTitle(const QString& positionText) override;

    QLineEdit& edtBookmarkTitle() { return *edtBookmarkTitle_; }
    QLabel& lblBookmarkPosition() { return *lblBookmarkPosition_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Only Escape closes without a title.
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* lblBookmarkPosition_;
    QLineEdit* edtBookmarkTitle_;
    bool entered_ = false;
};

}  // namespace lumora
