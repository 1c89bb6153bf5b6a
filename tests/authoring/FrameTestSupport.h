// What the tests of discwright's windows share: answering its modal dialogs, a copy of the demo
// disc's description, a pane by its section, and screenshots of the X server.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "authoring/editor/TfrmEditor.h"

namespace lumora::test {

inline const QString kDemo = QStringLiteral(LUMORA_DEMO_DISC);

// Answers the next message box with button and keeps its text.
class BoxAnswer : public QObject {
  public:
    explicit BoxAnswer(QMessageBox::StandardButton button) : button_(button) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            title = box->windowTitle();
            timer->stop();
            box->button(button_)->click();
        });
        timer->start(20);
    }
    QString text, title;

  private:
    QMessageBox::StandardButton button_;
};

// Runs act on the next modal dialog of type T as soon as it shows.
template <typename T>
class OnNextModal : public QObject {
  public:
    explicit OnNextModal(std::function<void(T*)> act) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, act] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog) return;
            timer->stop();
            act(dialog);
        });
        timer->start(20);
    }
};

inline QString CopyOfDemoDescription(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("LUMO.INI"));
    QFile::copy(kDemo + QStringLiteral("/LUMO.INI"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

inline QPlainTextEdit* Pane(TfrmEditor* editor, DescriptionSection section) {
    return editor->pane(PaneIndexOf(section));
}

// What the X server shows, as "import -window root" takes it.
inline void Shoot(const char* name) {
    const QByteArray dir = qgetenv("LUMORA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QTest::qWait(300);  // the video widget repaints its picture and the drawn area
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(dir) + u'/' + name);
}

}  // namespace lumora::test
