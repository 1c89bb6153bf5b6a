// The system's text files (descriptions, subtitles, playlists, settings) are single-byte Windows
// text (Windows-1252). A file whose bytes are valid UTF-8 is read as UTF-8, with a leading
// byte-order mark skipped, so files saved by today's editors keep their accents.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

QString DecodeSystemText(const QByteArray& bytes);
QByteArray EncodeWindows1252(const QString& text);  // characters outside the code page become '?'

// Splits at CR LF, LF or a lone CR. A final line end does not start another line.
QStringList SplitTextLines(const QString& text);

// The largest text file the system reads: far above the largest description (about 3 MB) or
// subtitle file of 9999 cues.
inline constexpr qint64 kMaxTextFileBytes = 64LL * 1024 * 1024;

// Reads and decodes a whole text file into its lines; nullopt when it cannot be opened, is no
// regular file (a device, a FIFO, a folder) or is larger than kMaxTextFileBytes.
std::optional<QStringList> ReadTextFileLines(const QString& path);

}  // namespace lumora
