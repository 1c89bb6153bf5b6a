// Any bytes as a converted IFO text, at any rate: chapters come in order from 1, each starting at
// or after the one before it, at most one for each program the table holds; an error names a line
// of the text.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "authoring/editor/IfoChapters.h"
#include "platform/system/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    int rate = 0;
    std::memcpy(&rate, data, sizeof rate);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 4),
                           static_cast<qsizetype>(size - 4));
    const QStringList lines = lumora::SplitTextLines(lumora::DecodeSystemText(bytes));
    const lumora::IfoImport import = lumora::ReadIfoChapters(lines, rate == 0 ? 23976 : rate);
    if (import.Chapters.size() > static_cast<size_t>(lumora::kIfoPrograms)) std::abort();
    long long before = -1;
    for (size_t i = 0; i < import.Chapters.size(); ++i) {
        const lumora::IfoChapter& chapter = import.Chapters[i];
        if (chapter.Number != static_cast<int>(i + 1)) std::abort();
        if (rate > 0 && chapter.StartFrame < before) std::abort();
        before = chapter.StartFrame;
    }
    if (!import.Error.isEmpty() && (import.ErrorLine < 1 || import.ErrorLine > lines.size()))
        std::abort();
    return 0;
}
