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

// Where the next CR or LF is in units at or after from; n when there is none.
qsizetype FindLineBreak(const char16_t* units, qsizetype from, qsizetype n);
qsizetype FindLineBreak(const char* units, qsizetype from, qsizetype n);

// Calls lineRead with each line of text, as parts of text, split as SplitTextLines splits.
template <typename F>
void ForEachTextLine(QStringView text, F&& lineRead) {
    const qsizetype n = text.size();
    const char16_t* units = text.utf16();
    for (qsizetype start = 0; start < n;) {
        const qsizetype end = FindLineBreak(units, start, n);
        lineRead(text.mid(start, end - start));
        start = end + (end + 1 < n && units[end] == '\r' && units[end + 1] == '\n' ? 2 : 1);
    }
}

// The largest text file the system reads: far above the largest description (about 3 MB) or
// subtitle file of 9999 cues.
inline constexpr qint64 kMaxTextFileBytes = 64LL * 1024 * 1024;

// Reads and decodes whole text files, unsplit, one after another into the same memory, so that
// a reader of many files (a disc's subtitles) does not take fresh memory for each.
class TextFileBuffer {
  public:
    // The text of the file at path, valid until the next Read; nullopt as for ReadTextFileLines.
    std::optional<QStringView> Read(const QString& path);

  private:
    QByteArray bytes_;
    QString text_;
};

// Reads and decodes a whole text file into its lines; nullopt when it cannot be opened, is no
// regular file (a device, a FIFO, a folder) or is larger than kMaxTextFileBytes.
std::optional<QStringList> ReadTextFileLines(const QString& path);

// Reads a text file under the same rules and calls lineRead with each of its lines, split and
// decoded as ReadTextFileLines does, as a view that lasts until the next call. The lines of ASCII
// (the same in every encoding) are handed out as they are read; a file is never held whole
// before its first byte beyond ASCII. False when the file cannot be opened, with no call, or
// when reading it fails, after the lines read before.
bool ReadTextFileByLine(const QString& path, const std::function<void(QStringView)>& lineRead);

}  // namespace lumora
