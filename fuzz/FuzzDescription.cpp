// Any bytes as a disc description: the reader must report or accept, never crash.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/system/TextFile.h"
#include "player/disc/DiscReader.h"

namespace {

class Silent : public lumora::MessageSink {
  public:
    void ShowMessagePopup(const QString&, bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto disc = std::make_unique<lumora::DiscDescription>();
    Silent messages;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    lumora::ReadDiscDescription(*disc, lumora::SplitTextLines(lumora::DecodeSystemText(bytes)),
                                QStringLiteral("/nonexistent-fuzz-disc/"), messages);
    return 0;
}
