// One line of a disc description as both its readers see it: the player's reader and the
// authoring tool's editor, which routes lines into its section panes. The comment is cut off,
// blanks and control characters are stripped, and what is left is a header or an entry.
#pragma once

#include <QString>

#include "player/disc/DescriptionKeys.h"

namespace lumora {

struct DescriptionLine {
    enum class Kind {
        Empty,          // nothing but blanks or a comment
        Section,        // a named section's header, in any letter case
        Page,           // "[PAGE" ... "=" n and one closing character
        Selection,      // "[SELECTION" ... "=" n and one closing character
        UnknownHeader,  // any other line starting with "["
        Entry,          // KEY=VALUE
        NoEquals,       // a line that is neither a header nor has a "="
    };
    Kind kind = Kind::Empty;
    DescriptionSection section = DescriptionSection::Main;  // of a Section header
    bool hasEquals = false;  // of a Page or Selection header: whether it holds a number at all
    QString number;          // of a Page or Selection header: the text between "=" and the end
    QString key;             // of an Entry: stripped of blanks, in upper case
    QString value;           // of an Entry: as written after the first "=", cut to 999 characters
};

// Blanks and control characters stripped from both ends; a comment stays.
QString TrimDescriptionLine(const QString& line);

DescriptionLine ReadDescriptionLine(const QString& raw);

}  // namespace lumora
