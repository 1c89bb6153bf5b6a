// The system's text files (descriptions, subtitles, playlists, settings) are single-byte Windows
// text (Windows-1252). A file whose bytes are valid UTF-8 is read as UTF-8, with a leading
// byte-order mark skipped, so files saved by today's editors keep their accents.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

namespace lumora {

QString DecodeSystemText(const QByteArray& bytes);
QByteArray EncodeWindows1252(const QString& text);  // characters outside the code page become '?'

// Splits at CR LF, LF or a lone CR. A final line end does not start another line.
QStringList SplitTextLines(const QString& text);

// Calls lineRead with each line of text (a QStringView or a QLatin1StringView), as parts of text,
// split as SplitTextLines splits.
template <typename View, typename F>
void ForEachTextLine(View text, F&& lineRead) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    const auto* chars = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (chars[i] != u'\r' && chars[i] != u'\n') continue;
        lineRead(text.mid(start, i - start));
        if (chars[i] == u'\r' && i + 1 < n && chars[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lineRead(text.mid(start));
}

// The largest text file the system reads: far above the largest description (about 3 MB) or
// subtitle file of 9999 cues.
inline constexpr qint64 kMaxTextFileBytes = 64LL * 1024 * 1024;

// Reads and decodes a whole text file, unsplit; nullopt as for ReadTextFileLines.
std::optional<QString> ReadTextFile(const QString& path);

// Reads and decodes a whole text file into its lines; nullopt when it cannot be opened, is no
// regular file (a device, a FIFO, a folder) or is larger than kMaxTextFileBytes.
std::optional<QStringList> ReadTextFileLines(const QString& path);

// Reads a text file under the same rules and calls lineRead with each of its lines, split and
// decoded as ReadTextFileLines does, as a view that lasts until the next call. A file of nothing
// but ASCII (the same in every encoding) is decoded one line at a time, never held decoded as a
// whole. False, with no call, when the file cannot be read.
bool ReadTextFileByLine(const QString& path, const std::function<void(QStringView)>& lineRead);

}  // namespace lumora
