// The sections of the disc description and the one table of its keys: section, name as the
// authoring tool writes it, value form and the model fields the value fills. The table drives the
// reader, the JSON of the model (lumo-check --json) and the default entries the editor writes; its
// order within a section is the order of those entries.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <span>
#include <variant>

#include "player/disc/DiscDescription.h"

namespace lumora {

// The named sections in the editor's writing order, then the numbered blocks.
enum class DescriptionSection {
    Main,
    Movie,
    Menu,
    Specials,
    Languages,
    Subtitles,
    Chapters,
    Page,
    Selection,
};

struct DescriptionSectionName {
    DescriptionSection Section;
    const char* Header;  // "[MAIN]": as written and, in upper case, as recognised
    const char* Title;   // "MAIN"
};

// The seven named sections, in writing order.
std::span<const DescriptionSectionName> DescriptionSectionNames();
const DescriptionSectionName& NameOfSection(DescriptionSection section);

inline constexpr char kPageHeaderStart[] = "[PAGE";            // "[PAGE=n]"
inline constexpr char kSelectionHeaderStart[] = "[SELECTION";  // "[SELECTION=n]"

// How a value is read.
enum class DescriptionForm {
    Text,        // the raw value
    Integer,     // optional sign and decimal digits
    Number,      // a decimal number with an optional fraction
    Flag,        // "1" is yes, anything else no
    File,        // a file name ("\" becomes "/")
    Directory,   // a folder, resolved against the description folder when read
    Picture,     // a file name, resolved against the menu folder read so far
    Range,       // "first-last": two integers
    Size,        // "width,height": two integers, the comma required
    Area,        // "left,top-right,bottom": four integers
    Format,      // an integer; only the subtitle formats 0..4 are taken
    Delay,       // an integer of seconds that also sets the wind step interval
    Frames,      // an integer frame count of one CD; CD 2 and 3 mark a movie of several CDs
    Jump,        // a page number or +k / -k, resolved once the whole file is read
    FileList,    // file names of CD 1, 2 and 3, separated by single blanks
    NameParts,   // "short long": split at the first blank
    FrameTitle,  // "frame title": an integer and the rest after the first blank (required)
    FileTitle,   // "file title": a file name and the rest after the first blank
    CopyFrom,    // a page or selection number whose record replaces the current one
    Accepted,    // read and ignored
};

// Where a key's value goes: a member of the model, of a page, a selection or one numbered entry.
using PerCdText = std::array<QString, kMaxCds + 1>;
using PerCdInt = std::array<int, kMaxCds + 1>;
using DescriptionField =
    std::variant<std::monostate, QString DiscDescription::*, int DiscDescription::*,
                 bool DiscDescription::*, PerCdText DiscDescription::*, PerCdInt DiscDescription::*,
                 QString NavPage::*, int NavPage::*, bool NavPage::*, double NavPage::*,
                 QString NavSelection::*, double NavSelection::*, int ChapterEntry::*,
                 QString ChapterEntry::*, QString LanguageEntry::*, PerCdText LanguageEntry::*,
                 QString SubtitleEntry::*, int SubtitleTable::*, QString SpecialEntry::*>;

inline constexpr int kMaxKeyFields = 4;

struct DescriptionKey {
    DescriptionSection Section;
    const char* Name;  // as written; "1" stands for any number of a numbered entry
    DescriptionForm Form;
    bool Numbered;      // "n=value": an entry of the section's numbered table
    bool DefaultEntry;  // written by the editor's default entries or skeleton
    int Cd;             // the CD of a per-CD field, else 0
    std::array<DescriptionField, kMaxKeyFields> Fields;
    std::array<const char*, kMaxKeyFields> FieldNames;  // the fields' names in the model's JSON
};

std::span<const DescriptionKey> DescriptionKeys();

// The key of section named name (in any letter case), or its numbered entry when name is no key
// of the section and the section has one; nullptr when there is neither.
const DescriptionKey* FindDescriptionKey(DescriptionSection section, QStringView name);

// The default entries of a named section ("Title=\r\nID=\r\n..."), with no line break after the
// last; the page skeleton (every line ended) and the selection skeleton (the last line not ended),
// indented as the editor indents page blocks.
QString DefaultEntries(DescriptionSection section);
QString PageSkeleton();
QString SelectionSkeleton();

}  // namespace lumora
