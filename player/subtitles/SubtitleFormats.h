// The five subtitle file formats: how each is recognised by a file's first line, how its lines
// become cues, and the unit its times are written in. Each parser is a plain function of the
// file's lines; it never touches the disc's tables.
#pragma once

#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "player/disc/DiscDescription.h"

namespace lumora {

struct SubtitleParse {
    std::vector<SubtitleCue> Cues;  // in file order
    int MostLines = 0;              // the largest number of lines among the cues read
    std::optional<int> ErrorLine;   // the line counter where reading failed; cues before stay
};

// The lines of one file as views into text that outlives the parse.
class SubtitleLines {
  public:
    SubtitleLines() = default;
    // Views of a list's lines.
    SubtitleLines(const QStringList& lines);  // NOLINT(google-explicit-constructor)
    // Views of text's lines, split at CR LF, LF or a lone CR.
    static SubtitleLines Split(QStringView text);

    qsizetype size() const { return static_cast<qsizetype>(lines_.size()); }
    bool isEmpty() const { return lines_.empty(); }
    QStringView operator[](qsizetype i) const { return lines_[static_cast<size_t>(i)]; }

  private:
    std::vector<QStringView> lines_;
};

// Reads the lines of one file. Native files' {DEFAULT} lines go to defaults. At most capacity
// cues are read; once that many are read the rest of the file is ignored.
using SubtitleParser = SubtitleParse (*)(const SubtitleLines& lines, SubtitleDefaults& defaults,
                                         int capacity);

struct SubtitleFormatRule {
    int Number;  // as FORMAT names it
    bool (*Recognises)(QStringView firstLine);
    SubtitleParser Parse;
    int UnitsPerSecond;  // 0: frames of the movie already
};

// The rule of a format number, or nullptr for a number that names no format.
const SubtitleFormatRule* FindSubtitleFormat(int number);

// The rule whose first-line test a line passes (the lowest number first), or nullptr.
const SubtitleFormatRule* RecogniseSubtitleFormat(QStringView firstLine);

}  // namespace lumora
