/*
 * Sorts one line of a disc description into a header or an entry. ScanDescriptionLine first cleans
 * the line with CleanDescriptionLine. It then tests the line against each named section header,
 * then against the page and selection prefixes, and otherwise splits it at the first "=".
 * ReadDescriptionLine copies that view into owned strings and upper-cases the key.
 * TrimDescriptionLine strips only the ends and keeps a comment in place.
 */
#include "player/disc/DescriptionLine.h"

#include "player/disc/DescriptionText.h"

namespace lumora {
namespace {

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

// "[PAGE=12]" -> "12": the text between the first "=" and the last character, as written.
void ReadHeaderNumber(QStringView header, DescriptionLineView& line) {
    // The number is everything after the first "=" except the last character, whatever that
    // character is. For "[PAGE=12]" (9 characters, "=" at 5), mid(6, 2) gives "12". Without "=",
    // number stays empty and hasEquals stays false.
    const qsizetype eq = IndexOf(header, u'=');
    line.hasEquals = eq >= 0;
    if (line.hasEquals) line.number = header.mid(eq + 1, header.size() - eq - 2);
}

// Only a to z are shifted, so this path never changes any other character.
char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }

// Whether header, in upper case, starts with (or, when whole, is) name, which is in upper case.
// A header with letters beyond ASCII is copied to be upper-cased (a dotless i becomes an I).
bool HeaderMatches(QStringView header, bool ascii, const char* name, bool whole) {
    const QLatin1String upperName(name);
    if (!ascii) {
        // Upper-casing the whole string can change its length, so the non-ASCII path compares
        // whole strings rather than character by character.
        const QString upper = header.toString().toUpper();
        return whole ? upper == upperName : upper.startsWith(upperName);
    }
    // A whole match needs equal lengths, while a prefix match only needs the header to be at least
    // as long as the name.
    if (whole ? header.size() != upperName.size() : header.size() < upperName.size()) return false;
    for (qsizetype i = 0; i < upperName.size(); ++i)
        if (AsciiUpper(header[i].unicode()) != static_cast<char16_t>(upperName[i].unicode()))
            return false;
    return true;
}

}  // namespace

QString TrimDescriptionLine(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && IsBlankOrControl(line[begin])) ++begin;
    while (end > begin && IsBlankOrControl(line[end - 1])) --end;
    return line.mid(begin, end - begin);
}

DescriptionLineView ScanDescriptionLine(QStringView raw) {
    using Kind = DescriptionLineKind;
    DescriptionLineView line;
    // The comment is cut off before anything else, so "TITLE=a;b" gives the value "a".
    const QStringView text = CleanDescriptionLine(raw);
    if (text.isEmpty()) return line;
    if (text.startsWith(u'[')) {
        // Whether the text is ASCII is decided once and reused for all the header comparisons
        // below.
        const bool ascii = QtPrivate::isAscii(text);
        for (const DescriptionSectionName& name : DescriptionSectionNames()) {
            if (HeaderMatches(text, ascii, name.Header, true)) {
                line.kind = Kind::Section;
                line.section = name.Section;
                return line;
            }
        }
        // Named sections must match whole, but pages and selections match only by prefix. This
        // lets "[PAGE=3]" through with its number, and so "[PAGES]" also counts as a page header,
        // one without "=".
        if (HeaderMatches(text, ascii, kPageHeaderStart, false)) {
            line.kind = Kind::Page;
        } else if (HeaderMatches(text, ascii, kSelectionHeaderStart, false)) {
            line.kind = Kind::Selection;
        } else {
            line.kind = Kind::UnknownHeader;
            return line;
        }
        ReadHeaderNumber(text, line);
        return line;
    }
    const qsizetype eq = IndexOf(text, u'=');
    if (eq < 0) {
        line.kind = Kind::NoEquals;
        return line;
    }
    line.kind = Kind::Entry;
    // Only the key is trimmed. In "Title = Foo" the key is "Title" and the value " Foo" keeps its
    // leading blank.
    line.key = text.left(eq).trimmed();
    line.value = text.mid(eq + 1).left(kMaxValueLength);
    return line;
}

DescriptionLine ReadDescriptionLine(const QString& raw) {
    const DescriptionLineView view = ScanDescriptionLine(raw);
    return {view.kind,
            view.section,
            view.hasEquals,
            view.number.toString(),
            view.key.toString().toUpper(),
            view.value.toString()};
}

}  // namespace lumora
