#include "player/disc/DescriptionLine.h"

#include "player/disc/DescriptionText.h"

namespace lumora {
namespace {

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

// "[PAGE=12]" -> "12": the text between the first "=" and the last character, as written.
void ReadHeaderNumber(const QString& header, DescriptionLine& line) {
    const qsizetype eq = header.indexOf(u'=');
    line.hasEquals = eq >= 0;
    if (line.hasEquals) line.number = header.mid(eq + 1, header.size() - eq - 2);
}

}  // namespace

QString TrimDescriptionLine(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && IsBlankOrControl(line[begin])) ++begin;
    while (end > begin && IsBlankOrControl(line[end - 1])) --end;
    return line.mid(begin, end - begin);
}

DescriptionLine ReadDescriptionLine(const QString& raw) {
    using Kind = DescriptionLine::Kind;
    DescriptionLine line;
    const QString text = CleanDescriptionLine(raw);
    if (text.isEmpty()) return line;
    if (text.startsWith(u'[')) {
        const QString header = text.toUpper();
        for (const DescriptionSectionName& name : DescriptionSectionNames()) {
            if (header == QLatin1String(name.Header)) {
                line.kind = Kind::Section;
                line.section = name.Section;
                return line;
            }
        }
        if (header.startsWith(QLatin1String(kPageHeaderStart))) {
            line.kind = Kind::Page;
        } else if (header.startsWith(QLatin1String(kSelectionHeaderStart))) {
            line.kind = Kind::Selection;
        } else {
            line.kind = Kind::UnknownHeader;
            return line;
        }
        ReadHeaderNumber(text, line);
        return line;
    }
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) {
        line.kind = Kind::NoEquals;
        return line;
    }
    line.kind = Kind::Entry;
    line.key = text.left(eq).trimmed().toUpper();
    line.value = text.mid(eq + 1).left(kMaxValueLength);
    return line;
}

}  // namespace lumora
