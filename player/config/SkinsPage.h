// The skins page: the skins installed beside the program, a preview of a skin's panel, and the
// control bar put into the chosen skin (or the built-in one) at once.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;

namespace lumora {

struct SkinHooks {
    QString SkinsFolder;                           // ending with "/"
    std::function<void(const QString&)> LoadSkin;  // a skin's folder, ending with "/"
    std::function<void()> LoadDefaultSkin;
};

class SkinsPage : public QWidget {
    Q_OBJECT
  public:
    explicit SkinsPage(QWidget* parent = nullptr);

    void SetHooks(SkinHooks hooks) { hooks_ = std::move(hooks); }
    // Lists the installed skins again; the preview is emptied.
    void Refill();

    void cmdSetSkinClick();
    void cmdDefaultSkinClick();

  private:
    void ShowPreview();

    SkinHooks hooks_;
    QListWidget* skins_ = nullptr;
    QLabel* preview_ = nullptr;
};

}  // namespace lumora
