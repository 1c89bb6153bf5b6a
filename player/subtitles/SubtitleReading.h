// The two halves every subtitle parser shares: a reader that hands out a file's lines and counts
// each line handed out (the counter a failure reports), and a collector that keeps the cues read,
// their largest number of lines, and stops taking cues at the table's capacity.
#pragma once

#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

#include "common/SharedTextPool.h"
#include "player/subtitles/SubtitleFormats.h"
#include "player/subtitles/SubtitleNumbers.h"

namespace lumora {

class SubtitleLineReader {
  public:
    explicit SubtitleLineReader(const SubtitleLines& lines) : lines_(lines) {}

    // The next line, or nullopt at the end of the file.
    std::optional<QStringView> Read() {
        if (next_ >= lines_.size()) return std::nullopt;
        return lines_[next_++];
    }

    // The next line where an entry may begin, or nullopt at the end of the file. A file may end
    // with blank lines; they are not read as an entry.
    std::optional<QStringView> ReadEntryStart() {
        return OnlyBlankLinesLeft() ? std::nullopt : Read();
    }

    // The number of lines read so far.
    int Counter() const { return SaturateToInt(next_); }

  private:
    bool OnlyBlankLinesLeft() const {
        for (qsizetype i = next_; i < lines_.size(); ++i)
            for (QChar c : lines_[i])
                if (!c.isSpace()) return false;
        return true;
    }

    const SubtitleLines& lines_;
    qsizetype next_ = 0;
};

class CueCollector {
  public:
    // lineCount: the file's number of lines, which no number of cues exceeds.
    CueCollector(int capacity, qsizetype lineCount) : capacity_(capacity) {
        parse_.Cues.reserve(
            static_cast<size_t>(std::max<qsizetype>(0, std::min<qsizetype>(lineCount, capacity))));
    }

    bool Full() const { return static_cast<qsizetype>(parse_.Cues.size()) >= capacity_; }

    // lineCount: the number of lines the subtitle shows. The text is copied.
    void Add(int start, int end, QStringView text, int lineCount) {
        if (Full()) return;
        parse_.MostLines = std::max(parse_.MostLines, lineCount);
        parse_.Cues.push_back(SubtitleCue{start, end, texts_.Add(text)});
    }

    // A line count of 1 + the number of "|" in the text.
    void Add(int start, int end, QStringView text) {
        Add(start, end, text, SaturateToInt(text.count(u'|') + 1));
    }

    SubtitleParse Done() { return std::move(parse_); }

    SubtitleParse Fail(int line) {
        parse_.ErrorLine = line;
        return std::move(parse_);
    }

  private:
    qsizetype capacity_;
    SubtitleParse parse_;
    SharedTextPool texts_;
};

}  // namespace lumora
