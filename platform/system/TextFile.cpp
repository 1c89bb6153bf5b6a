#include "platform/system/TextFile.h"

#include <QFile>
#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/system/RegularFile.h"

namespace lumora {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same value, as the Windows API does.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void DecodeWindows1252(QByteArrayView bytes, QString& text) {
    text.resize(bytes.size());
    QChar* out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
}

// Decodes bytes with decoder into text; false when the bytes are not valid in its encoding.
bool Decode(QStringDecoder decoder, QByteArrayView bytes, QString& text) {
    text.resize(decoder.requiredSpace(bytes.size()));
    const QChar* end = decoder.appendToBuffer(text.data(), bytes);
    text.resize(end - text.constData());
    return !decoder.hasError();
}

using Decoder = QStringDecoder;

// Decodes the bytes of a file that follow its first bytes beyond ASCII's line (or the whole file
// without a byte-order mark): UTF-8 where they are valid UTF-8, else Windows-1252. A byte-order
// mark here is a character like any other.
void DecodeBeyondAscii(QByteArrayView bytes, QString& text) {
    if (!Decode(Decoder(Decoder::Utf8, Decoder::Flag::Stateless | Decoder::Flag::ConvertInitialBom),
                bytes, text))
        DecodeWindows1252(bytes, text);
}

// Decodes a whole file's bytes into text, reusing text's memory where it is large enough.
void DecodeSystemText(QByteArrayView bytes, QString& text) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        Decode(Decoder(Decoder::Utf8, Decoder::Flag::Stateless), bytes.sliced(3), text);
    else if (QtPrivate::isAscii(QLatin1StringView(bytes)))
        Decode(Decoder(Decoder::Latin1), bytes, text);
    else
        DecodeBeyondAscii(bytes, text);
}

#if defined(__SSE2__)
// Which of the 16 bytes at units are (part of) a CR or an LF, one bit a byte.
int LineBreakBits(const char16_t* units) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('\r')),
                                          _mm_cmpeq_epi16(v, _mm_set1_epi16('\n'))));
}
int LineBreakBits(const char* units) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                          _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
}
#endif

// Texts are scanned for line breaks 16 bytes at a time where the processor has SSE2 (every
// x86-64), a character at a time elsewhere.
template <typename Unit>
qsizetype FindLineBreakIn(const Unit* units, qsizetype from, qsizetype n) {
    qsizetype i = from;
#if defined(__SSE2__)
    constexpr qsizetype kLanes = 16 / sizeof(Unit);
    for (; i + kLanes <= n; i += kLanes)
        if (const int found = LineBreakBits(units + i))
            return i + __builtin_ctz(static_cast<unsigned>(found)) / static_cast<int>(sizeof(Unit));
#endif
    for (; i < n; ++i)
        if (units[i] == '\r' || units[i] == '\n') return i;
    return n;
}

// How much is read at a time from a file read by line.
constexpr qsizetype kPieceBytes = 64 * 1024;

}  // namespace

qsizetype FindLineBreak(const char16_t* units, qsizetype from, qsizetype n) {
    return FindLineBreakIn(units, from, n);
}

qsizetype FindLineBreak(const char* units, qsizetype from, qsizetype n) {
    return FindLineBreakIn(units, from, n);
}

QString DecodeSystemText(const QByteArray& bytes) {
    QString text;
    DecodeSystemText(bytes, text);
    return text;
}

QByteArray EncodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (kHighControls[i] == u) mapped = static_cast<char>(0x80 + i);
        bytes.append(mapped);
    }
    return bytes;
}

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    ForEachTextLine(QStringView(text), [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

std::optional<QStringView> TextFileBuffer::Read(const QString& path) {
    if (!ReadRegularFile(path, kMaxTextFileBytes, bytes_)) return std::nullopt;
    DecodeSystemText(bytes_, text_);
    return QStringView(text_);
}

std::optional<QStringList> ReadTextFileLines(const QString& path) {
    QStringList lines;
    if (!ReadTextFileByLine(path, [&](QStringView line) { lines.append(line.toString()); }))
        return std::nullopt;
    return lines;
}

bool ReadTextFileByLine(const QString& path, const std::function<void(QStringView)>& lineRead) {
    QFile file;
    if (!OpenRegularFile(file, path, kMaxTextFileBytes)) return false;
    // An ASCII file is the same in every encoding: it is read a piece at a time and handed out
    // line by line, never held whole. From the first piece with a byte beyond ASCII on, the rest
    // (from the start of its line) is read whole and decoded as one: the lines handed out before
    // it read the same whichever encoding it turns out to be.
    QByteArray pending;  // read and not yet handed out
    bool handedOut = false;
    bool ascii = true;
    QString line;  // one buffer for every ASCII line, refilled in place
    for (;;) {
        const qsizetype kept = pending.size();
        pending.resize(kept + kPieceBytes);
        const qint64 got = file.read(pending.data() + kept, kPieceBytes);
        if (got < 0) return false;
        pending.resize(kept + got);
        // A file that grows while it is read is held to the same limit.
        if (file.pos() > kMaxTextFileBytes) return false;
        const bool end = got == 0;
        ascii = ascii && QtPrivate::isAscii(QLatin1StringView(pending).sliced(kept));
        if (!ascii) {
            if (!end) continue;
            QString text;
            if (handedOut)
                DecodeBeyondAscii(pending, text);
            else
                DecodeSystemText(pending, text);
            ForEachTextLine(QStringView(text), lineRead);
            return true;
        }
        const char* units = pending.constData();
        const qsizetype n = pending.size();
        qsizetype start = 0;
        for (;;) {
            const qsizetype lineBreak = FindLineBreak(units, start, n);
            const bool lastLine = lineBreak == n;
            // The last line waits for the end of the file, and so does a CR that may be the first
            // half of a CR LF split between two pieces.
            if (!end && (lastLine || (lineBreak == n - 1 && units[lineBreak] == '\r'))) break;
            if (lastLine && start == n) break;
            line = QLatin1StringView(units + start, lineBreak - start);
            lineRead(line);
            if (lastLine) break;
            const bool crLf =
                units[lineBreak] == '\r' && lineBreak + 1 < n && units[lineBreak + 1] == '\n';
            start = lineBreak + (crLf ? 2 : 1);
        }
        if (end) return true;
        handedOut = handedOut || start > 0;
        pending.remove(0, start);
    }
}

}  // namespace lumora
