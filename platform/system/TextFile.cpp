#include "platform/system/TextFile.h"

#include <QStringDecoder>

#include "platform/system/RegularFile.h"

namespace lumora {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same value, as the Windows API does.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void DecodeWindows1252(const QByteArray& bytes, QString& text) {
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

// Decodes bytes into text, reusing text's memory where it is large enough.
void DecodeSystemText(const QByteArray& bytes, QString& text) {
    using Decoder = QStringDecoder;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        Decode(Decoder(Decoder::Utf8, Decoder::Flag::Stateless), QByteArrayView(bytes).sliced(3),
               text);
    } else if (QtPrivate::isAscii(QLatin1StringView(bytes))) {
        Decode(Decoder(Decoder::Latin1), bytes, text);
    } else if (!Decode(Decoder(Decoder::Utf8, Decoder::Flag::Stateless), bytes, text)) {
        DecodeWindows1252(bytes, text);
    }
}

}  // namespace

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
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxTextFileBytes);
    if (!bytes) return false;
    if (!QtPrivate::isAscii(QLatin1StringView(*bytes))) {
        const QString text = DecodeSystemText(*bytes);
        ForEachTextLine(QStringView(text), lineRead);
        return true;
    }
    QString line;  // one buffer for every line, refilled in place
    ForEachTextLine(QLatin1StringView(*bytes), [&](QLatin1StringView ascii) {
        line = ascii;
        lineRead(line);
    });
    return true;
}

}  // namespace lumora
