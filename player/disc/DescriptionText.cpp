#include "player/disc/DescriptionText.h"

namespace lumora {
namespace {

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// " *[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)": the whole text.
bool IsDescriptionNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ') ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    const qsizetype integerStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    const bool integerDigits = i > integerStart;
    // A run of digits ending the text is a number. A lone sign or an empty text has no digits and
    // fails.
    if (i == n) return integerDigits;
    if (text[i] != u'.' && text[i] != u',') return false;
    const qsizetype fractionStart = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    // "5." and ".5" pass because one side has digits, but "." alone fails.
    return i == n && (integerDigits || i > fractionStart);
}

}  // namespace

QStringView CleanDescriptionLine(QStringView line) {
    // The comment is cut first, so blanks standing before the ";" are stripped as well.
    qsizetype end = IndexOf(line, u';');
    if (end < 0) end = line.size();
    qsizetype begin = 0;
    while (begin < end && IsBlankOrControl(line[begin])) ++begin;
    while (end > begin && IsBlankOrControl(line[end - 1])) --end;
    return line.mid(begin, end - begin);
}

QString CleanDescriptionLine(const QString& line) {
    return CleanDescriptionLine(QStringView(line)).toString();
}

std::optional<int> ParseDescriptionInt(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == n) return std::nullopt;
    long long value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        // Stopping as soon as the magnitude passes 2147483648 keeps the long long from overflowing
        // on long digit runs. 2147483648 itself is let through so that "-2147483648" still parses.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    // After the sign is applied, a positive 2147483648 is the only value left that is too large,
    // and it is rejected here.
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseDescriptionNumber(QStringView text) {
    if (!IsDescriptionNumber(text)) return std::nullopt;
    QString normal = text.trimmed().toString();
    normal.replace(u',', u'.');
    bool ok = false;
    const double value = normal.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::pair<QStringView, QStringView> SplitAtFirst(QStringView text, QChar sep) {
    const qsizetype at = IndexOf(text, sep.unicode());
    // When the separator is missing, the whole text goes to the second half.
    if (at < 0) return {QStringView(), text};
    return {text.left(at), text.mid(at + 1)};
}

std::pair<QString, QString> SplitAtFirst(const QString& text, QChar sep) {
    const auto [first, second] = SplitAtFirst(QStringView(text), sep);
    return {first.toString(), second.toString()};
}

}  // namespace lumora
