// discwright: the authoring tool. "discwright [FILE...]" opens each description as File > Open
// does (how the desktop opens a description with it); "discwright --format IN [OUT]" normalises a
// description as the editor's Open and Save would, without a window.
#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTextStream>

#include "authoring/editor/DescriptionFile.h"
#include "authoring/shell/TfrmParent.h"

namespace {

constexpr int kUsage = 64;

int Format(const QStringList& args) {
    QTextStream err(stderr);
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: discwright --format IN [OUT]\n";
        return kUsage;
    }
    const lumora::FormatOutcome outcome = lumora::FormatDescriptionFile(args[2], args.value(3));
    if (!outcome.Written) {
        err << args[2] << ": " << outcome.Error << "\n";
        return 1;
    }
    for (const QString& note : outcome.Notes) err << args[2] << ": " << note << "\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == u"--format") {
        QCoreApplication app(argc, argv);
        return Format(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Discwright"));
    lumora::TfrmParent frame;
    // The whole screen also where no window manager maximises windows.
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.showMaximized();
    for (const QString& path : QCoreApplication::arguments().mid(1)) frame.OpenDescription(path);
    return QApplication::exec();
}
