// Any bytes as a subtitle file: the first byte picks the format (or leaves it to be recognised)
// and the OFFSET and MULTIPLIER; the reading, the time changes and the conversion to frames must
// never crash or overflow.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/system/TextFile.h"
#include "player/subtitles/SubtitleFiles.h"
#include "player/subtitles/SubtitleFormats.h"
#include "player/subtitles/SubtitleTiming.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const QStringList lines = lumora::SplitTextLines(lumora::DecodeSystemText(bytes));
    const int chosen = control % 6;  // 5: recognise from the first line
    const lumora::SubtitleFormatRule* format =
        chosen < 5 ? lumora::FindSubtitleFormat(chosen)
                   : lumora::RecogniseSubtitleFormat(lines.value(0));
    if (!format) return 0;
    lumora::SubtitleDefaults defaults;
    lumora::SubtitleParse parse = format->Parse(lines, defaults, lumora::kMaxCueSlots - 1);
    lumora::SubtitleTable table;
    table.ResetCues();
    for (lumora::SubtitleCue& cue : parse.Cues) table.Append(std::move(cue));
    static const int kOffsets[] = {0, 25, -1000, 2147483647, -2147483647 - 1};
    static const int kMultipliers[] = {100000, 200000, 1, -5, 2147483647};
    table.Offset = kOffsets[(control >> 3) % 5];
    table.Multiplier = kMultipliers[(control >> 5) % 5];
    lumora::ApplySubtitleOffset(table);
    lumora::ApplySubtitleMultiplier(table);
    if (format->UnitsPerSecond > 0)
        lumora::ConvertSubtitleTimes(table, format->UnitsPerSecond, (control & 1) ? 23.976 : 25.0);
    return 0;
}
