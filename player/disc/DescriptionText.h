// The small text rules of the disc description: lines, numbers, value splitting.
#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace lumora {

// Cuts a line at its first ";" and strips blanks and control characters from both ends.
QString CleanDescriptionLine(const QString& line);

// An optional sign and decimal digits, with blanks allowed in front; nullopt for anything else,
// including values outside the 32-bit range.
std::optional<int> ParseDescriptionInt(const QString& text);

// A decimal number with an optional fraction after "." or ",".
std::optional<double> ParseDescriptionNumber(const QString& text);

// Splits at the first occurrence of sep; without it the first part is empty and the second the
// whole text ("ENG English" -> {"ENG", "English"}, "English" -> {"", "English"}). A missing half
// of a "first-last" or "x,y" form is thus empty and fails as a number.
std::pair<QString, QString> SplitAtFirst(const QString& text, QChar sep);

}  // namespace lumora
