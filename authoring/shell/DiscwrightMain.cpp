// discwright: the authoring tool. "discwright [FILE...]" opens each description as File > Open
// does (how the desktop opens a description with it); "discwright --format IN [OUT]" normalises a
// description as the editor's Open and Save would, without a window; "discwright
// --import-chapters PATH [--fps RATE] [--title N]" prints the chapter lines the CHAPTERS import
// would insert.
#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTextStream>
#include <cstdio>
#include <optional>

#include "authoring/editor/ChapterImport.h"
#include "authoring/editor/DescriptionFile.h"
#include "authoring/editor/IfoChapters.h"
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

// A whole number after its option, or nothing when it is not one.
std::optional<int> Whole(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int ImportChapters(const QStringList& args) {
    QTextStream err(stderr);
    const auto usage = [&err](const QString& why) {
        if (!why.isEmpty()) err << "discwright: " << why << "\n";
        err << "usage: discwright --import-chapters PATH [--fps RATE] [--title N]\n"
               "  PATH  a converted IFO text, a VIDEO_TS folder, VIDEO_TS.IFO or VTS_nn_0.IFO\n"
               "  RATE  frames per second in thousandths (23976 for a text; a DVD title's own)\n"
               "  N     the DVD's title (the longest by default)\n";
        return kUsage;
    };
    if (args.size() < 3) return usage(QString());
    lumora::ChapterImportRequest request;
    request.Path = args[2];
    for (int i = 3; i < args.size(); i += 2) {
        const QString& option = args[i];
        if (option != u"--fps" && option != u"--title")
            return usage(QStringLiteral("unknown option %1").arg(option));
        if (i + 1 >= args.size()) return usage(QStringLiteral("%1 needs a value").arg(option));
        if (option == u"--fps") {
            // Read as the editor reads the rate it asks for.
            request.MilliRate = lumora::IfoMilliRate(args[i + 1]);
            if (!request.MilliRate)
                return usage(QStringLiteral("--fps takes a positive whole number, not '%1'")
                                 .arg(args[i + 1]));
        } else {
            const std::optional<int> value = Whole(args[i + 1]);
            if (!value || *value < 1)
                return usage(QStringLiteral("--title takes a title number from 1, not '%1'")
                                 .arg(args[i + 1]));
            request.Title = value;
        }
    }
    const lumora::ChapterImportOutcome outcome = lumora::ImportChapters(request);
    if (!outcome.Error.isEmpty()) {
        err << request.Path << ": " << outcome.Error << "\n";
        return 1;
    }
    for (const QString& note : outcome.Notes) err << request.Path << ": " << note << "\n";
    const QByteArray lines = outcome.Lines.toLatin1();
    std::fwrite(lines.constData(), 1, static_cast<size_t>(lines.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == u"--format") {
        QCoreApplication app(argc, argv);
        return Format(QCoreApplication::arguments());
    }
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == u"--import-chapters") {
        QCoreApplication app(argc, argv);
        return ImportChapters(QCoreApplication::arguments());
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
