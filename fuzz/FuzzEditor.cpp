// Any description the reader accepts, loaded into the editor's panes and saved as the editor saves
// it, reads back to the same model. The one known exception is left out: the editor writes [MENU]
// before the pages, so a description that names a page picture before a [MENU] folder given later
// in the file finds that picture elsewhere once saved.
#include <QByteArray>
#include <QJsonDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "authoring/editor/DescriptionFile.h"
#include "platform/system/TextFile.h"
#include "player/disc/DescriptionLine.h"
#include "player/disc/DiscJson.h"
#include "player/disc/DiscReader.h"

namespace {

class Silent : public lumora::MessageSink {
  public:
    void ShowMessagePopup(const QString&, bool) override {}
};

// True when a page picture is read before a [MENU] Directory entry that follows it.
bool PictureBeforeMenuFolder(const QStringList& lines) {
    using lumora::DescriptionLine;
    using lumora::DescriptionSection;
    DescriptionSection section = DescriptionSection::Main;
    bool picture = false;
    for (const QString& raw : lines) {
        const DescriptionLine line = lumora::ReadDescriptionLine(raw);
        if (line.kind == DescriptionLine::Kind::Section) section = line.section;
        if (line.kind == DescriptionLine::Kind::Page) section = DescriptionSection::Page;
        if (line.kind == DescriptionLine::Kind::Selection) section = DescriptionSection::Selection;
        if (line.kind != DescriptionLine::Kind::Entry || line.value.isEmpty()) continue;
        if (section == DescriptionSection::Page && line.key == u"PICTUREFILE") picture = true;
        if (section == DescriptionSection::Menu && line.key == u"DIRECTORY" && picture) return true;
    }
    return false;
}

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
    bool accepted = false;
    const QByteArray original = ModelOf(lines, accepted);
    if (!accepted || PictureBeforeMenuFolder(lines)) return 0;
    const QByteArray saved =
        lumora::EncodeDescription(lumora::JoinPanes(lumora::SplitIntoPanes(lines)));
    const QByteArray reread =
        ModelOf(lumora::SplitTextLines(lumora::DecodeSystemText(saved)), accepted);
    if (!accepted || reread != original) std::abort();
    return 0;
}
