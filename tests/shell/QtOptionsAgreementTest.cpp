// The options lumop leaves to Qt are the ones QApplication itself takes out of the command line:
// QApplication is made on a real X server from a command line holding each of them between the
// player's own words, and what it leaves must be what lumop keeps.
#include <QApplication>
#include <cstdio>

#include "player/app/StartArguments.h"

int main(int, char**) {
    const QByteArray display = qgetenv("DISPLAY");
    const QStringList words = {
        "first.avi",
        "-platform",
        "xcb",
        "-platformtheme",
        "none",
        "-plugin",
        "none",
        "-qwindowgeometry",
        "10x10",
        "-qwindowicon",
        "icon.png",
        "-qwindowtitle",
        "title",
        "-session",
        "session",
        "-style",
        "fusion",
        "--style=fusion",
        "-stylesheet",
        "none.css",
        "-stylesheet=none.css",
        "-display",
        QString::fromLocal8Bit(display),
        "-geometry",
        "10x10",
        "-title",
        "title",
        "-icon",
        "icon.png",
        "-name",
        "name",
        "-reverse",
        "-nograb",
        "-dograb",
        "-qmljsdebugger=port:0",
        "--reverse",
        "-sync",
        "/V:second.avi",
        "-fn",
        "last.avi",
    };
    std::vector<QByteArray> storage{"qt_options_agreement_test"};
    for (const QString& word : words) storage.push_back(word.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : storage) argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    QApplication app(argc, argv.data());

    const QStringList leftByQt = QCoreApplication::arguments().mid(1);
    const QStringList keptByLumop = lumora::ParseStartArguments(words).Arguments;
    if (leftByQt == keptByLumop) return 0;
    std::fprintf(stderr, "Qt leaves:    %s\nlumop keeps:  %s\n", qPrintable(leftByQt.join(u' ')),
                 qPrintable(keptByLumop.join(u' ')));
    return 1;
}
