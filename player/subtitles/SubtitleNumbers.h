// Numbers and clock times as subtitle files write them. Every reader here fails cleanly on text
// that is not a number or on a value that does not fit an int; nothing wraps around.
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace lumora {

// An optional "+" or "-" and decimal digits, nothing else (no blanks).
std::optional<int> ReadSubtitleInteger(QStringView text);

// As ReadSubtitleInteger, or "$" followed by hexadecimal digits (colour values).
std::optional<int> ReadColourInteger(QStringView text);

// Characters first..last of a line, counted from 1; shorter (or empty) where the line ends before.
QStringView Columns(QStringView line, qsizetype first, qsizetype last);

// The integer in characters first..last of a line.
std::optional<int> ReadColumns(QStringView line, qsizetype first, qsizetype last);

// hours × 3600 + minutes × 60 + seconds, in seconds; nullopt when the sum does not fit an int.
std::optional<int> ClockSeconds(int hours, int minutes, int seconds);

// The same clock time in milliseconds, plus milliseconds.
std::optional<int> ClockMilliseconds(int hours, int minutes, int seconds, int milliseconds);

// The value held within the range of int.
int SaturateToInt(std::int64_t value);

}  // namespace lumora
