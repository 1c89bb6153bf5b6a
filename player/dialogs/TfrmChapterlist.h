// The list popup: a black, borderless, rounded window above every other one, with a title bar to
// drag it by, up to a hundred numbered items to click and a number entry. It only draws what the
// engine gives it; where things go comes from the list popup's logic.
#pragma once

#include <QWidget>
#include <array>

#include "player/dialogs/PopupWindow.h"
#include "player/engine/ListPopupView.h"

class QLabel;
class QLineEdit;

namespace lumora {

class TfrmChapterlist : public QWidget, public ListPopupView {
    Q_OBJECT
  public:
    explicit TfrmChapterlist(QWidget* parent = nullptr);

    void ShowList(const ListContents& list) override;
    void HideList() override;
    bool ListVisible() const override { return isVisible(); }
    void PointAtItem(int k) override;
    QString EntryText() const override;
    void SetEntryText(const QString& text) override;

    // The item label k (1..100), for tests and the highlight.
    QLabel* ItemLabel(int k) const;
    // The item drawn yellow, 0 for none.
    int HighlightedItem() const { return highlighted_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Highlight(int k);
    void LayOut();

    QLabel* lblTitle_;
    QLabel* label1_;
    QLineEdit* edtChoice_;
    std::array<QLabel*, kMaxListItems> items_{};
    ListMetrics metrics_;
    int count_ = 0;
    int highlighted_ = 0;
    bool dragging_ = false;
    QPoint dragFrom_;
    ActivationWatch activation_;
};

}  // namespace lumora
