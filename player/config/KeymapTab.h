// The key map tab: the player's functions, the key of the one selected, a key released in the
// key box given to it (taken from another function when the user agrees), a key erased, and the
// built-in key map back. It edits the key map in use at once; Cancel keeps the changes.
#pragma once

#include <QWidget>
#include <functional>

#include "player/commands/PlayerCommands.h"

class QLineEdit;
class QListWidget;

namespace lumora {

class KeymapTab : public QWidget {
    Q_OBJECT
  public:
    explicit KeymapTab(QWidget* parent = nullptr);

    // Shows the functions of keyMap, which the tab edits from now on.
    void Refill(KeyMapTable& keyMap);

    // Questions to the user, Yes (true) or No: the key belongs to another function; reset all.
    std::function<bool(const QString&)> askReassign;
    std::function<bool()> askReset;

    // A key with that scan code released in the key box.
    void KeyReleased(int scanCode);
    void cmdEraseClick();
    void cmdResetClick();

  private:
    int SelectedFunction() const;  // 1..35, 0 for none
    void ShowKey();

    KeyMapTable* keyMap_ = nullptr;
    QListWidget* functions_ = nullptr;
    QLineEdit* key_ = nullptr;
};

}  // namespace lumora
