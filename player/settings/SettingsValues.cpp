/*
 * Parses and formats the plain values of the settings file: trimming, booleans, decimal and
 * "$"-hexadecimal integers, colours and one-line text.
 */
#include "player/settings/SettingsValues.h"

#include <limits>

namespace lumora {
namespace {

// The value of an ASCII digit in base 10 or 16; -1 for anything else.
int DigitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (u >= u'A' && u <= u'F')
        digit = u - u'A' + 10;
    else if (u >= u'a' && u <= u'f')
        digit = u - u'a' + 10;
    // A letter A–F is rejected in base 10 here, and -1 passes through unchanged.
    return digit < base ? digit : -1;
}

}  // namespace

// Every code up to 0x20 counts as a blank, tabs and control characters included.
QStringView TrimBlanks(QStringView text) {
    while (!text.isEmpty() && text.front().unicode() <= 0x20) text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 0x20) text.chop(1);
    return text;
}

// The value is not trimmed, so " 1" and "true" read as false.
bool ParseSettingsBool(QStringView value) { return value == u"1"; }

std::optional<int> ParseSettingsInteger(QStringView value) {
    QStringView text = value.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    const bool hex = text.startsWith(u'$');
    if (hex) text = text.mid(1);
    const int base = hex ? 16 : 10;
    // A lone sign, a lone "$", or more than 8 hex digits gives nullopt.
    if (text.isEmpty() || (hex && text.size() > 8)) return std::nullopt;
    long long number = 0;
    for (QChar c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0) return std::nullopt;
        number = number * base + digit;
        // Checking after each digit stops a long string before number can overflow long long.
        if (number > 0xFFFFFFFFLL) return std::nullopt;
    }
    // Hexadecimal is a 32-bit pattern ("$FFFFFFFF" is -1); decimal must fit a signed 32-bit number.
    if (hex) number = static_cast<int>(static_cast<unsigned>(number));
    // Negating after the range check lets "-2147483648" through. "-$1" gives -1.
    if (negative) number = -number;
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

QString FormatColour(int colour) {
    // -1 becomes "$FFFFFFFF".
    return u'$' +
           QString::number(static_cast<unsigned>(colour), 16).rightJustified(8, u'0').toUpper();
}

QString FormatText(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c.unicode() < 0x20) c = u' ';
    return line;
}

}  // namespace lumora
