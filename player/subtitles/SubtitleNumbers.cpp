#include "player/subtitles/SubtitleNumbers.h"

#include <algorithm>
#include <limits>

namespace lumora {
namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

std::optional<int> FitInt(std::int64_t value) {
    if (value < kIntMin || value > kIntMax) return std::nullopt;
    return static_cast<int>(value);
}

// The base is a template argument: a cue's times are read in base 10 a hundred thousand times
// for a large disc, and a known base makes the loop a few instructions a digit.
template <int Base>
int DigitValue(QChar c) {
    const char16_t u = c.unicode();
    int digit = Base;
    if (u >= u'0' && u <= u'9') digit = u - u'0';
    if (Base > 10 && u >= u'a' && u <= u'f') digit = u - u'a' + 10;
    if (Base > 10 && u >= u'A' && u <= u'F') digit = u - u'A' + 10;
    return digit < Base ? digit : -1;
}

// Digits only, at least one; stops as soon as the value leaves the range of int (with room for
// the sign), so long runs of digits never overflow.
template <int Base>
std::optional<std::int64_t> ReadDigits(QStringView digits) {
    if (digits.isEmpty()) return std::nullopt;
    std::int64_t value = 0;
    for (QChar c : digits) {
        const int digit = DigitValue<Base>(c);
        if (digit < 0) return std::nullopt;
        value = value * Base + digit;
        if (value > kIntMax + 1) return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> ReadSubtitleInteger(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    const auto magnitude = ReadDigits<10>(text);
    if (!magnitude) return std::nullopt;
    return FitInt(negative ? -*magnitude : *magnitude);
}

std::optional<int> ReadColourInteger(QStringView text) {
    if (!text.startsWith(u'$')) return ReadSubtitleInteger(text);
    const auto value = ReadDigits<16>(text.mid(1));
    if (!value) return std::nullopt;
    return FitInt(*value);
}

QStringView Columns(QStringView line, qsizetype first, qsizetype last) {
    const qsizetype begin = std::clamp<qsizetype>(first - 1, 0, line.size());
    const qsizetype end = std::clamp<qsizetype>(last, begin, line.size());
    return line.sliced(begin, end - begin);
}

std::optional<int> ReadColumns(QStringView line, qsizetype first, qsizetype last) {
    return ReadSubtitleInteger(Columns(line, first, last));
}

std::optional<int> ClockSeconds(int hours, int minutes, int seconds) {
    return FitInt(std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds);
}

std::optional<int> ClockMilliseconds(int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t total =
        (std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) * 1000 + milliseconds;
    return FitInt(total);
}

int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp(value, kIntMin, kIntMax));
}

}  // namespace lumora
