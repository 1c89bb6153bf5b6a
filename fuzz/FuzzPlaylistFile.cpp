// Any bytes as a playlist file (.LST, .M3U): every entry read is an absolute path other than the
// list's folder, or a URL line kept as it stands, whatever the lines hold.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/system/TextFile.h"
#include "player/playlists/PlaylistFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = lumora::SplitTextLines(lumora::DecodeSystemText(bytes));
    const QString folder = QStringLiteral("/media/fuzz/lists/");
    const QStringList entries =
        lumora::PlaylistEntries(lines, folder, QStringLiteral("/media/fuzz/"));
    if (entries.size() > lines.size()) std::abort();
    for (const QString& entry : entries)
        if (entry == folder || (!entry.startsWith(u'/') && !lines.contains(entry))) std::abort();
    return 0;
}
