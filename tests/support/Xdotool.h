// xdotool for the end-to-end tests that drive the built player's windows as a user would.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace lumora::test {

// xdotool with arguments; its output.
inline QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    xdotool.waitForFinished(20000);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

// The visible window whose whole title is title, once it is there (empty after 30 s: a player
// built with the sanitizers, beside other tests, may take long to show a window it made).
inline QString WindowNamed(const QString& title) {
    QString id;
    for (int i = 0; i < 300 && id.isEmpty(); ++i) {
        id = Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
        if (id.isEmpty()) QTest::qWait(100);
    }
    return id;
}

}  // namespace lumora::test
