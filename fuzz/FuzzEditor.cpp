// Any file loaded into the editor's panes and saved as the editor saves it loads back into the
// same panes; any description the reader accepts reads back to the same model. The one known
// exception, which the editor warns of, is left out: pictures named before a later [MENU] folder
// (PicturesBeforeMenuFolder).
#include <QByteArray>
#include <QJsonDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "authoring/editor/DescriptionFile.h"
#include "platform/system/TextFile.h"
#include "player/disc/DiscJson.h"
#include "player/disc/DiscReader.h"

namespace {

class Silent : public lumora::MessageSink {
  public:
    void ShowMessagePopup(const QString&, bool) override {}
};

QByteArray ModelOf(const QStringList& lines, bool& accepted) {
    static auto disc = std::make_unique<lumora::DiscDescription>();
    Silent messages;
    accepted = lumora::ReadDiscDescription(*disc, lines, QStringLiteral("/nonexistent-fuzz-disc/"),
                                           messages);
    return QJsonDocument(lumora::DiscDescriptionToJson(*disc)).toJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = lumora::SplitTextLines(lumora::DecodeSystemText(bytes));
    // Whatever the file, saving loses no line: the saved text loads into the same panes.
    const lumora::PaneTexts panes = lumora::SplitIntoPanes(lines).Panes;
    const QString joined = lumora::JoinPanes(panes);
    if (lumora::SplitIntoPanes(lumora::SplitTextLines(joined)).Panes != panes) std::abort();

    bool accepted = false;
    const QByteArray original = ModelOf(lines, accepted);
    if (!accepted || lumora::PicturesBeforeMenuFolder(lines)) return 0;
    const QByteArray saved = lumora::EncodeDescription(joined);
    const QByteArray reread =
        ModelOf(lumora::SplitTextLines(lumora::DecodeSystemText(saved)), accepted);
    if (!accepted || reread != original) std::abort();
    return 0;
}
