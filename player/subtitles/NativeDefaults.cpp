/*
 * Applies brace codes such as "{C:...}", "{P:...}", "{S:...}", "{F:...}" and "{Y:...}" found in a
 * text to subtitle defaults. Letter case does not matter. ApplyDefaultCodes works on a copy and
 * commits it only when every code's number reads. One bad code therefore leaves the defaults
 * exactly as they were.
 */
#include "player/subtitles/NativeDefaults.h"

#include <optional>

#include "player/subtitles/SubtitleNumbers.h"

namespace lumora {
namespace {

bool SetInteger(int& field, std::optional<int> value) {
    if (!value) return false;
    field = *value;
    return true;
}

// Each style is set when its letter appears anywhere in the value, so "{Y:bi}" adds bold and
// italic. Other letters are ignored.
unsigned StyleLetters(QStringView value) {
    struct Letter {
        char16_t letter;
        unsigned style;
    };
    static constexpr Letter kLetters[] = {
        {u'B', kStyleBold}, {u'I', kStyleItalic}, {u'U', kStyleUnderline}};
    unsigned style = 0;
    for (const Letter& l : kLetters)
        if (value.contains(QChar(l.letter), Qt::CaseInsensitive)) style |= l.style;
    return style;
}

// One code; false when its number cannot be read.
bool ApplyCode(QStringView key, QStringView value, SubtitleDefaults& defaults) {
    // A key longer than one character is passed over and counts as read.
    if (key.size() != 1) return true;
    switch (key.front().toUpper().unicode()) {
        case u'C':
            return SetInteger(defaults.Colour, ReadColourInteger(value));
        case u'P':
            return SetInteger(defaults.Position, ReadSubtitleInteger(value));
        case u'S':
            return SetInteger(defaults.Size, ReadSubtitleInteger(value));
        case u'F':
            defaults.FontName = value.toString();
            return true;
        case u'Y':
            // Styles are only added here, never cleared.
            defaults.Style |= StyleLetters(value);
            return true;
        default:
            return true;
    }
}

}  // namespace

bool ApplyDefaultCodes(QStringView text, SubtitleDefaults& defaults) {
    SubtitleDefaults changed = defaults;
    qsizetype open = text.indexOf(u'{');
    while (open >= 0) {
        const qsizetype close = text.indexOf(u'}', open + 1);
        // An unclosed "{" ends the scan. Codes before it are still applied.
        if (close < 0) break;
        const QStringView code = text.sliced(open + 1, close - open - 1);
        const qsizetype colon = code.indexOf(u':');
        const QStringView key = colon < 0 ? code : code.first(colon);
        const QStringView value = colon < 0 ? QStringView() : code.sliced(colon + 1);
        if (!ApplyCode(key, value, changed)) return false;
        // The search resumes after the closing brace, so text between codes is ignored.
        open = text.indexOf(u'{', close + 1);
    }
    defaults = changed;
    return true;
}

}  // namespace lumora
