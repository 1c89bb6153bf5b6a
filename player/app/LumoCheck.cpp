// lumo-check: reads a disc description exactly as the player does and prints every text the
// player would show in its message popup while loading it.
//
//   lumo-check [--json] [--fps RATE] PATH
//
// Exit status: 0 loaded, 1 the load failed (after its message), 2 no file at PATH, 64 usage.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>
#include <cstdio>

#include "player/disc/DiscJson.h"
#include "player/disc/DiscReader.h"
#include "player/subtitles/SubtitleFiles.h"

namespace {

constexpr int kExitLoaded = 0;
constexpr int kExitFailed = 1;
constexpr int kExitNoFile = 2;
constexpr int kExitUsage = 64;

class PrintedMessages : public lumora::MessageSink {
  public:
    explicit PrintedMessages(FILE* out) : out_(out) {}
    void ShowMessagePopup(const QString& text, bool /*wait*/) override {
        std::fprintf(out_, "%s\n", text.toUtf8().constData());
        std::fflush(out_);
    }

  private:
    FILE* out_;
};

struct Options {
    bool json = false;
    double fps = 0;  // 0: no conversion
    QString path;
};

bool ParseOptions(const QStringList& args, Options& options) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--json") {
            options.json = true;
        } else if (arg == u"--fps" && i + 1 < args.size()) {
            bool ok = false;
            options.fps = args[++i].toDouble(&ok);
            if (!ok || !(options.fps > 0) || options.fps > 1000) return false;
        } else if (arg.startsWith(u"--") || !options.path.isEmpty()) {
            return false;
        } else {
            options.path = arg;
        }
    }
    return !options.path.isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (!ParseOptions(QCoreApplication::arguments(), options)) {
        std::fprintf(stderr, "usage: lumo-check [--json] [--fps RATE] PATH\n");
        return kExitUsage;
    }
    PrintedMessages messages(options.json ? stderr : stdout);
    if (lumora::FindDescriptionFile(options.path).isEmpty()) return kExitNoFile;
    // The model lives until the process ends: freeing its many strings one by one would take
    // a good part of the time the reading took.
    static auto* const disc = new lumora::DiscDescription;
    if (!lumora::LoadDiscDescription(*disc, options.path, messages)) return kExitFailed;
    if (options.fps > 0) lumora::ConvertSubtitlesToFrames(*disc, options.fps);
    if (options.json) {
        const QByteArray json =
            QJsonDocument(lumora::DiscDescriptionToJson(*disc)).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    }
    return kExitLoaded;
}
