#include "player/subtitles/SubtitleFormats.h"

#include <array>

#include "platform/system/TextFile.h"
#include "player/subtitles/NativeDefaults.h"
#include "player/subtitles/SubtitleFiles.h"
#include "player/subtitles/SubtitleNumbers.h"
#include "player/subtitles/SubtitleReading.h"

namespace lumora {
namespace {

// Where a file ends without its closing line, reading simply stops there. Marker lines
// ("[BEGIN]", "[END]", "[SUBTITLE]") are compared exactly as written: letter case and blanks
// count, like the first lines that recognise a format. A file may end with blank lines wherever
// the next entry would begin; they are not read as a broken entry.

// Passes over the lines up to and including the first one that is exactly marker.
void SkipPast(SubtitleLineReader& in, QStringView marker) {
    while (const auto line = in.Read())
        if (*line == marker) return;
}

QString WithoutBlanks(QStringView line) {
    QString result;
    result.reserve(line.size());
    for (QChar c : line)
        if (c != u' ' && c != u'\t') result.append(c);
    return result;
}

// ---- 0: {start}{end}text, frames

struct BracePair {
    QStringView content;
    qsizetype next;  // the index after the closing brace
};

std::optional<BracePair> BracePairAt(QStringView line, qsizetype at) {
    if (at >= line.size() || line[at] != u'{') return std::nullopt;
    const qsizetype close = line.indexOf(u'}', at + 1);
    if (close < 0) return std::nullopt;
    return BracePair{line.sliced(at + 1, close - at - 1), close + 1};
}

// A {DEFAULT} line: its codes follow the second brace pair; without one it sets nothing.
bool ReadDefaultLine(QStringView line, qsizetype afterFirst, SubtitleDefaults& defaults) {
    const auto second = BracePairAt(line, afterFirst);
    return !second || ApplyDefaultCodes(line.sliced(second->next), defaults);
}

SubtitleParse ParseNative(const SubtitleLines& lines, SubtitleDefaults& defaults, int capacity) {
    SubtitleLineReader in(lines);
    CueCollector out(capacity, lines.size());
    while (!out.Full()) {
        const auto read = in.ReadEntryStart();
        if (!read) break;
        const QStringView line = *read;
        const auto first = BracePairAt(line, 0);
        if (!first) return out.Fail(in.Counter());
        if (first->content.isEmpty()) continue;
        if (first->content.compare(u"DEFAULT", Qt::CaseInsensitive) == 0) {
            if (!ReadDefaultLine(line, first->next, defaults)) return out.Fail(in.Counter());
            continue;
        }
        const auto start = ReadSubtitleInteger(first->content);
        const auto second = BracePairAt(line, first->next);
        if (!start || !second) return out.Fail(in.Counter());
        const auto end = second->content.isEmpty() ? std::optional<int>(0)
                                                   : ReadSubtitleInteger(second->content);
        if (!end) return out.Fail(in.Counter());
        out.Add(*start, *end, line.sliced(second->next));
    }
    return out.Done();
}

// ---- 1: [hh:mm:ss] and a text line, seconds

bool IsStarLine(QStringView line) { return line.startsWith(u"****"); }

// The next line that is not a "****" line; nullopt when the file ends first.
std::optional<QStringView> ReadTextLine(SubtitleLineReader& in) {
    for (auto line = in.Read(); line; line = in.Read())
        if (!IsStarLine(*line)) return line;
    return std::nullopt;
}

// Blanks removed, the brackets (first and last character) dropped, the rest h:m:s with any
// number of digits in each field.
std::optional<int> ReadBracketedClock(QStringView line) {
    const QString time = WithoutBlanks(line);
    if (time.size() < 2) return std::nullopt;
    const QList<QStringView> fields = QStringView(time).mid(1, time.size() - 2).split(u':');
    if (fields.size() != 3) return std::nullopt;
    const auto hours = ReadSubtitleInteger(fields[0]);
    const auto minutes = ReadSubtitleInteger(fields[1]);
    const auto seconds = ReadSubtitleInteger(fields[2]);
    if (!hours || !minutes || !seconds) return std::nullopt;
    return ClockSeconds(*hours, *minutes, *seconds);
}

SubtitleParse ParseSubViewer1(const SubtitleLines& lines, SubtitleDefaults&, int capacity) {
    const QStringView end = u"[END]";
    SubtitleLineReader in(lines);
    CueCollector out(capacity, lines.size());
    SkipPast(in, u"[BEGIN]");
    while (!out.Full()) {
        auto timeLine = in.ReadEntryStart();
        while (timeLine && IsStarLine(*timeLine)) timeLine = in.ReadEntryStart();
        if (!timeLine || *timeLine == end) break;
        const auto start = ReadBracketedClock(*timeLine);
        if (!start) return out.Fail(in.Counter());
        const auto text = ReadTextLine(in);
        if (!text) return out.Fail(in.Counter());
        if (*text == end) {
            out.Add(*start, 0, QStringView());
            break;
        }
        out.Add(*start, 0, *text);
    }
    return out.Done();
}

// ---- 2: counter, hh:mm:ss,mmm --> hh:mm:ss,mmm, text lines, milliseconds

constexpr qsizetype kSubRipStartColumn = 1;
constexpr qsizetype kSubRipEndColumn = 18;

// The fixed-column time whose hours begin at column at.
std::optional<int> ReadSubRipTime(QStringView line, qsizetype at) {
    const auto hours = ReadColumns(line, at, at + 1);
    const auto minutes = ReadColumns(line, at + 3, at + 4);
    const auto seconds = ReadColumns(line, at + 6, at + 7);
    const auto milliseconds = ReadColumns(line, at + 9, at + 11);
    if (!hours || !minutes || !seconds || !milliseconds) return std::nullopt;
    return ClockMilliseconds(*hours, *minutes, *seconds, *milliseconds);
}

SubtitleParse ParseSubRip(const SubtitleLines& lines, SubtitleDefaults&, int capacity) {
    SubtitleLineReader in(lines);
    CueCollector out(capacity, lines.size());
    QString text;  // one buffer for every cue's joined lines
    while (!out.Full()) {
        if (!in.ReadEntryStart()) break;  // the counter, whatever it holds
        const auto timeLine = in.Read();
        if (!timeLine) return out.Fail(in.Counter());
        const auto start = ReadSubRipTime(*timeLine, kSubRipStartColumn);
        const auto end = ReadSubRipTime(*timeLine, kSubRipEndColumn);
        if (!start || !end) return out.Fail(in.Counter());
        // The text lines joined by "|".
        text.resize(0);
        qsizetype lineCount = 0;
        for (auto line = in.Read(); line && !line->isEmpty(); line = in.Read()) {
            if (lineCount++ > 0) text.append(u'|');
            text.append(*line);
        }
        out.Add(*start, *end, text, SaturateToInt(lineCount));
    }
    return out.Done();
}

// ---- 3: [SUBTITLE] header, then time line, text line, separator; milliseconds

// hh:mm:ss.f: the fraction is everything from column 10, padded on the right to three digits.
std::optional<int> ReadSubViewer2Time(QStringView time) {
    const auto hours = ReadColumns(time, 1, 2);
    const auto minutes = ReadColumns(time, 4, 5);
    const auto seconds = ReadColumns(time, 7, 8);
    const auto fraction =
        ReadSubtitleInteger(Columns(time, 10, time.size()).toString().leftJustified(3, u'0'));
    if (!hours || !minutes || !seconds || !fraction) return std::nullopt;
    return ClockMilliseconds(*hours, *minutes, *seconds, *fraction);
}

SubtitleParse ParseSubViewer2(const SubtitleLines& lines, SubtitleDefaults&, int capacity) {
    SubtitleLineReader in(lines);
    CueCollector out(capacity, lines.size());
    SkipPast(in, u"[SUBTITLE]");
    in.Read();     // the style line after the header
    QString text;  // one buffer for every cue's text, its "[BR]" made "|"
    while (!out.Full()) {
        const auto entry = in.ReadEntryStart();
        if (!entry) break;
        const QString timeLine = WithoutBlanks(*entry);
        const qsizetype comma = timeLine.indexOf(u',');
        if (comma < 0) return out.Fail(in.Counter());
        const auto start = ReadSubViewer2Time(QStringView(timeLine).first(comma));
        const auto end = ReadSubViewer2Time(QStringView(timeLine).sliced(comma + 1));
        if (!start || !end) return out.Fail(in.Counter());
        const auto textLine = in.Read();
        if (!textLine) return out.Fail(in.Counter());
        text.resize(0);
        text.append(*textLine).replace(QStringLiteral("[BR]"), QStringLiteral("|"),
                                       Qt::CaseInsensitive);
        out.Add(*start, *end, text);
        in.Read();  // the separator; the last one may be missing at the end of the file
    }
    return out.Done();
}

// ---- 4: hh:mm:ss:text, seconds

SubtitleParse ParseTmPlayer(const SubtitleLines& lines, SubtitleDefaults&, int capacity) {
    SubtitleLineReader in(lines);
    CueCollector out(capacity, lines.size());
    for (auto line = in.Read(); line && !out.Full(); line = in.Read()) {
        if (line->size() >= 2 && line->at(1) == u':') continue;
        const auto hours = ReadColumns(*line, 1, 2);
        const auto minutes = ReadColumns(*line, 4, 5);
        const auto seconds = ReadColumns(*line, 7, 8);
        if (!hours || !minutes || !seconds) continue;
        const auto start = ClockSeconds(*hours, *minutes, *seconds);
        if (start) out.Add(*start, 0, line->mid(9));
    }
    return out.Done();
}

// ---- first lines

bool BeginsWithBrace(QStringView line) { return line.startsWith(u'{'); }
bool IsTitleHeader(QStringView line) { return line == u"[TITLE]"; }
bool IsFirstCounter(QStringView line) { return line == u"1"; }
bool IsInformationHeader(QStringView line) { return line == u"[INFORMATION]"; }
bool HasClockColons(QStringView line) {
    return line.size() >= 9 && line[2] == u':' && line[8] == u':';
}

constexpr std::array<SubtitleFormatRule, 5> kFormats = {{
    {kFormatNative, BeginsWithBrace, ParseNative, 0},
    {kFormatSubViewer1, IsTitleHeader, ParseSubViewer1, 1},
    {kFormatSubRip, IsFirstCounter, ParseSubRip, 1000},
    {kFormatSubViewer2, IsInformationHeader, ParseSubViewer2, 1000},
    {kFormatTmPlayer, HasClockColons, ParseTmPlayer, 1},
}};

}  // namespace

SubtitleLines::SubtitleLines(const QStringList& lines) {
    lines_.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines) lines_.emplace_back(line);
}

SubtitleLines SubtitleLines::Split(QStringView text) {
    SubtitleLines lines;
    ForEachTextLine(text, [&](QStringView line) { lines.lines_.push_back(line); });
    return lines;
}

const SubtitleFormatRule* FindSubtitleFormat(int number) {
    for (const SubtitleFormatRule& rule : kFormats)
        if (rule.Number == number) return &rule;
    return nullptr;
}

const SubtitleFormatRule* RecogniseSubtitleFormat(QStringView firstLine) {
    for (const SubtitleFormatRule& rule : kFormats)
        if (rule.Recognises(firstLine)) return &rule;
    return nullptr;
}

}  // namespace lumora
