/*
 * Reads each subtitle file the disc names into its table, then converts the cue times to frames of
 * the movie. LoadSubtitleFiles walks subtitles 1..count, checks that each file exists, and hands
 * it to LoadSubtitleFile, which reads through one shared TextFileBuffer, parses with the disc's
 * format rule, and applies the table's offset and multiplier. The format is held on the disc and
 * shared by all its files. ConvertSubtitlesToFrames is meant to run after loading.
 */
#include "player/subtitles/SubtitleFiles.h"

#include <QFileInfo>
#include <algorithm>

#include "common/PopupTexts.h"
#include "platform/system/DiscPaths.h"
#include "platform/system/TextFile.h"
#include "player/subtitles/SubtitleFormats.h"
#include "player/subtitles/SubtitleTiming.h"

namespace lumora {
namespace {

const QString kFileNotFound = QStringLiteral("File not found");
const QString kWrongFormat = QStringLiteral("General error (wrong format?)");

constexpr int kCueCapacity = kMaxCueSlots - 1;  // slot 1 is the lead cue

// Reads subtitle file n, found at path, into its table, through buffer. Returns the line counter
// of a failure.
std::optional<int> LoadSubtitleFile(DiscDescription& disc, int n, const QString& path,
                                    TextFileBuffer& buffer) {
    SubtitleTable& table = disc.Tables[n];
    // Cleared first, so a failed read leaves this table without earlier cues.
    table.ResetCues();
    const std::optional<QStringView> text = buffer.Read(path);
    // An unreadable file is reported at line counter 0.
    if (!text) return 0;
    const SubtitleLines lines = SubtitleLines::Split(*text);
    // Only the first file with any lines decides the format; an empty file leaves it unknown for
    // the next file to decide.
    if (disc.SubtitleFormat == kFormatUnknown && !lines.isEmpty())
        disc.SubtitleFormat = DetectSubtitleFormat(lines[0]);
    // An unrecognised file, or a number that names no format, yields no subtitles and no report.
    const SubtitleFormatRule* format = FindSubtitleFormat(disc.SubtitleFormat);
    if (!format) return std::nullopt;

    SubtitleParse parse = format->Parse(lines, disc.Defaults, kCueCapacity);
    table.Slots.reserve(table.Slots.size() + parse.Cues.size());
    for (SubtitleCue& cue : parse.Cues) table.Append(std::move(cue));
    // Lines keeps the largest line count of any cue across all files.
    disc.Lines = std::max(disc.Lines, parse.MostLines);
    // Cues read before the failure stay in the table, but the offset and multiplier are not
    // applied to them.
    if (parse.ErrorLine) return parse.ErrorLine;

    if (table.Offset != 0) ApplySubtitleOffset(table);
    if (table.Multiplier != kUnitMultiplier) ApplySubtitleMultiplier(table);
    return std::nullopt;
}

}  // namespace

int DetectSubtitleFormat(QStringView firstLine) {
    const SubtitleFormatRule* format = RecogniseSubtitleFormat(firstLine);
    return format ? format->Number : kFormatUnknown;
}

void LoadSubtitleFiles(DiscDescription& disc, MessageSink& messages) {
    if (!disc.HasSubtitles) return;
    const int count = std::min(disc.SubtitleCount, kMaxSubtitles);
    TextFileBuffer buffer;
    for (int n = 1; n <= count; ++n) {
        const QString path = DiscFilePath(disc, disc.SubtitleDirectory, disc.Subtitles[n].FileName);
        // A missing file stops the loading: the subtitles after it stay empty.
        if (!QFileInfo(path).isFile()) {
            ReportSubtitleError(messages, path, kFileNotFound, 0);
            return;
        }
        // A wrong-format error is reported but does not stop the loop: the next file is still
        // read.
        if (const auto errorLine = LoadSubtitleFile(disc, n, path, buffer))
            ReportSubtitleError(messages, path, kWrongFormat, *errorLine);
    }
}

void ReportSubtitleError(MessageSink& messages, const QString& path, const QString& detail,
                         int line) {
    messages.ShowMessagePopup(
        PopupMessage(Popup::SubtitleFileError, {path, detail, QString::number(line)}), true);
    messages.ShowMessagePopup(PopupMessage(Popup::SubtitlesWillNotShow), true);
}

void ConvertSubtitlesToFrames(DiscDescription& disc, double framesPerSecond) {
    // Format 0 is already in frames, and -1 names no format, so both are left as they are.
    if (!disc.HasSubtitles || disc.SubtitleFormat <= kFormatNative) return;
    const SubtitleFormatRule* format = FindSubtitleFormat(disc.SubtitleFormat);
    if (!format) return;
    const int count = std::min(disc.SubtitleCount, kMaxSubtitles);
    for (int n = 1; n <= count; ++n)
        ConvertSubtitleTimes(disc.Tables[n], format->UnitsPerSecond, framesPerSecond);
    // Marks the tables as frames, so a second call returns at the check above.
    disc.SubtitleFormat = kFormatNative;
}

}  // namespace lumora
