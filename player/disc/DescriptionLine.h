// One line of a disc description as both its readers see it: the player's reader and the
// authoring tool's editor, which routes lines into its section panes. The comment is cut off,
// blanks and control characters are stripped, and what is left is a header or an entry.
#pragma once

#include <QString>
#include <QStringView>

#include "player/disc/DescriptionKeys.h"

namespace lumora {

enum class DescriptionLineKind {
    Empty,          // nothing but blanks or a comment
    Section,        // a named section's header, in any letter case
    Page,           // "[PAGE" ... "=" n and one closing character
    Selection,      // "[SELECTION" ... "=" n and one closing character
    UnknownHeader,  // any other line starting with "["
    Entry,          // KEY=VALUE
    NoEquals,       // a line that is neither a header nor has a "="
};

struct DescriptionLine {
    using Kind = DescriptionLineKind;
    Kind kind = Kind::Empty;
    DescriptionSection section = DescriptionSection::Main;  // of a Section header
    bool hasEquals = false;  // of a Page or Selection header: whether it holds a number at all
    QString number;          // of a Page or Selection header: the text between "=" and the end
    QString key;             // of an Entry: stripped of blanks, in upper case
    QString value;           // of an Entry: as written after the first "=", cut to 999 characters
};

// The same line as parts of the text it was read from, for the player's reader: nothing is
// copied, and the key keeps its letter case (FindDescriptionKey takes any).
struct DescriptionLineView {
    using Kind = DescriptionLineKind;
    Kind kind = Kind::Empty;
    DescriptionSection section = DescriptionSection::Main;
    bool hasEquals = false;
    QStringView number;
    QStringView key;  // stripped of blanks, as written
    QStringView value;
};

// Blanks and control characters stripped from both ends; a comment stays.
QString TrimDescriptionLine(const QString& line);

DescriptionLineView ScanDescriptionLine(QStringView raw);
DescriptionLine ReadDescriptionLine(const QString& raw);

}  // namespace lumora
