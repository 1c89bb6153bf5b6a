#include "player/disc/DescriptionText.h"

#include <QRegularExpression>

namespace lumora {
namespace {

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

}  // namespace

QString CleanDescriptionLine(const QString& line) {
    qsizetype end = line.indexOf(u';');
    if (end < 0) end = line.size();
    qsizetype begin = 0;
    while (begin < end && IsBlankOrControl(line[begin])) ++begin;
    while (end > begin && IsBlankOrControl(line[end - 1])) --end;
    return line.mid(begin, end - begin);
}

std::optional<int> ParseDescriptionInt(const QString& text) {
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
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseDescriptionNumber(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^ *[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    QString normal = text.trimmed();
    normal.replace(u',', u'.');
    bool ok = false;
    const double value = normal.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::pair<QString, QString> SplitAtFirst(const QString& text, QChar sep) {
    const qsizetype at = text.indexOf(sep);
    if (at < 0) return {QString(), text};
    return {text.left(at), text.mid(at + 1)};
}

}  // namespace lumora
