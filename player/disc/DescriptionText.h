// The small text rules of the disc description: lines, numbers, value splitting.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

namespace lumora {

// Where c first occurs in text, or -1: a plain scan, cheaper on short lines than
// QStringView::indexOf.
inline qsizetype IndexOf(QStringView text, char16_t c) {
    const QChar* chars = text.data();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        if (chars[i].unicode() == c) return i;
    return -1;
}

// Cuts a line at its first ";" and strips blanks and control characters from both ends.
QStringView CleanDescriptionLine(QStringView line);
QString CleanDescriptionLine(const QString& line);

// An optional sign and decimal digits, with blanks allowed in front; nullopt for anything else,
// including values outside the 32-bit range.
std::optional<int> ParseDescriptionInt(QStringView text);

// A decimal number with an optional fraction after "." or ",".
std::optional<double> ParseDescriptionNumber(QStringView text);

// Splits at the first occurrence of sep; without it the first part is empty and the second the
// whole text ("ENG English" -> {"ENG", "English"}, "English" -> {"", "English"}). A missing half
// of a "first-last" or "x,y" form is thus empty and fails as a number.
std::pair<QStringView, QStringView> SplitAtFirst(QStringView text, QChar sep);
std::pair<QString, QString> SplitAtFirst(const QString& text, QChar sep);

}  // namespace lumora
