/*
 * Builds the key map tab and edits a KeyMapTable in place. The table is indexed by function number
 * and holds each function's scan code. Refill must hand over the table first: until then
 * SelectedFunction gives 0, so showing, assigning, erasing and resetting all do nothing. A key
 * released in the private KeyBox is turned into a scan code and passed to KeyReleased. If another
 * function already holds that code, askReassign decides whether AssignKey runs. The two questions
 * are public std::function members that default to message boxes, so they can be replaced.
 */
#include "player/config/KeymapTab.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "player/controlbar/KeyMap.h"

namespace lumora {
namespace {

// Only commands whose Id is at most this many are listed, and SelectedFunction accepts only rows
// below it.
constexpr int kListedFunctions = 35;

// A read-only box that reports every key released in it by its scan code.
class KeyBox : public QLineEdit {
  public:
    explicit KeyBox(std::function<void(int)> released) : released_(std::move(released)) {
        setReadOnly(true);
    }

  protected:
    // Accepting the press keeps it from reaching the dialog, so a key such as Enter is not handled
    // there while it is being chosen.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent* event) override {
        event->accept();
        // Holding a key produces repeated releases, and these are skipped so the key is reported
        // once.
        if (event->isAutoRepeat()) return;
        // Computed once per process; ScanCodeOfKeyEvent gets the native scan code, the Qt key and
        // whether the platform is X11.
        static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
        released_(ScanCodeOfKeyEvent(event->nativeScanCode(), event->key(), x11));
    }

  private:
    std::function<void(int)> released_;
};

}  // namespace

KeymapTab::KeymapTab(QWidget* parent) : QWidget(parent) {
    // These return true only when the user answers Yes.
    askReassign = [this](const QString& text) {
        return QMessageBox::information(this, QStringLiteral("Lumora Player"), text,
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    askReset = [this] {
        return QMessageBox::warning(
                   this, QStringLiteral("Lumora Player"),
                   QStringLiteral(
                       "Reset all keymap assignments to default values.\r\nAre you sure?"),
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    functions_ = new QListWidget;
    functions_->setObjectName(QStringLiteral("lstKeymapF"));
    for (const CommandRow& command : PlayerCommands())
        if (static_cast<int>(command.Id) <= kListedFunctions)
            functions_->addItem(QString::fromLatin1(command.ListText));
    // Selecting another function immediately shows that function's current key.
    connect(functions_, &QListWidget::currentRowChanged, this, &KeymapTab::ShowKey);
    key_ = new KeyBox([this](int scanCode) { KeyReleased(scanCode); });
    key_->setObjectName(QStringLiteral("edtKeymapK"));
    auto* erase = new QPushButton(QStringLiteral("Erase current key"));
    erase->setObjectName(QStringLiteral("cmdEraseKey"));
    connect(erase, &QPushButton::clicked, this, &KeymapTab::cmdEraseClick);
    auto* reset = new QPushButton(QStringLiteral("Reset all keys to Default"));
    reset->setObjectName(QStringLiteral("cmdResetKeys"));
    connect(reset, &QPushButton::clicked, this, &KeymapTab::cmdResetClick);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Function:")), 0, 0);
    layout->addWidget(functions_, 1, 0, 4, 1);
    layout->addWidget(new QLabel(QStringLiteral("Key (press it in the box):")), 0, 1);
    layout->addWidget(key_, 1, 1);
    layout->addWidget(erase, 2, 1);
    layout->addWidget(reset, 3, 1);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 1);
}

void KeymapTab::Refill(KeyMapTable& keyMap) {
    // Only the pointer is kept. The table is not owned here, must outlive the tab, and every later
    // edit goes straight into it.
    keyMap_ = &keyMap;
    ShowKey();
}

int KeymapTab::SelectedFunction() const {
    const int row = functions_->currentRow();
    // The row number plus one is taken as the function number. No selection (row -1) or no table
    // gives 0.
    return keyMap_ && row >= 0 && row < kListedFunctions ? row + 1 : 0;
}

void KeymapTab::ShowKey() {
    const int function = SelectedFunction();
    key_->setText(function ? KeyName((*keyMap_)[static_cast<size_t>(function)]) : QString());
}

void KeymapTab::KeyReleased(int scanCode) {
    const int function = SelectedFunction();
    // No selected function, or a scan code of zero or less, assigns nothing.
    if (!function || scanCode <= 0) return;
    // KeyHolder gives the other function already holding this code, or 0. An unknown holder leaves
    // the function's name empty in the question, and answering No keeps both assignments.
    if (const int holder = KeyHolder(*keyMap_, function, scanCode)) {
        const CommandRow* other = FindCommand(holder);
        const QString otherText =
            other ? QString::fromLatin1(other->ListText).toUpper() : QString();
        if (!askReassign(QStringLiteral("The selected key is already assigned to function\r\n") +
                         otherText +
                         QStringLiteral("\r\nRemove that assignment and assign key to the new "
                                        "function?")))
            return;
    }
    AssignKey(*keyMap_, function, scanCode);
    ShowKey();
}

void KeymapTab::cmdEraseClick() {
    const int function = SelectedFunction();
    if (!function) return;
    (*keyMap_)[static_cast<size_t>(function)] = 0;
    ShowKey();
}

void KeymapTab::cmdResetClick() {
    if (!keyMap_ || !askReset()) return;
    // Zeroing first means a function whose command gives no default ends up with no key, rather
    // than keeping its old one.
    keyMap_->fill(0);
    for (const CommandRow& command : PlayerCommands())
        (*keyMap_)[static_cast<size_t>(command.Id)] = command.DefaultKey;
    ShowKey();
}

}  // namespace lumora
