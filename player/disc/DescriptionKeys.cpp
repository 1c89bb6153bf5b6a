/*
 * Holds, as a table built at compile time, every key a disc description may contain, grouped by
 * section, each with its form, its field names and the member pointers its value fills. Key checks
 * each row's member types against its form, and RangesOfSections checks that each section's rows
 * lie together; a failed check throws during constant evaluation, so a bad table does not compile.
 * FindDescriptionKey searches only its section's slice of the table, ignoring case, and falls back
 * to the section's numbered row. DefaultEntries and the two skeletons write empty name= lines for
 * the rows marked as default entries, with CRLF line breaks.
 */
#include "player/disc/DescriptionKeys.h"

#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace lumora {
namespace {

using D = DiscDescription;
using P = NavPage;
using S = NavSelection;
using enum DescriptionSection;
using enum DescriptionForm;

// Each section with its bracketed header and its bare name; the page and selection blocks are not
// listed, which NameOfSection reports by throwing.
constexpr std::array<DescriptionSectionName, 7> kSections = {{
    {Main, "[MAIN]", "MAIN"},
    {Movie, "[MOVIE]", "MOVIE"},
    {Menu, "[MENU]", "MENU"},
    {Specials, "[SPECIALS]", "SPECIALS"},
    {Languages, "[LANGUAGES]", "LANGUAGES"},
    {Subtitles, "[SUBTITLES]", "SUBTITLES"},
    {Chapters, "[CHAPTERS]", "CHAPTERS"},
}};

// Yields the value type V of a pointer to member V C::*, which KindOf turns into a letter.
template <typename M>
struct MemberValue;
template <typename C, typename V>
struct MemberValue<V C::*> {
    using Type = V;
};

// One letter per field: s text, i integer, b flag, d number, S text per CD, I integer per CD.
constexpr char KindOf(const DescriptionField& field) {
    return std::visit(
        [](auto member) {
            using M = decltype(member);
            // An empty field slot has no member, and its letter is the zero character, which no
            // form asks for.
            if constexpr (std::is_same_v<M, std::monostate>) {
                return '\0';
            } else {
                using V = typename MemberValue<M>::Type;
                if constexpr (std::is_same_v<V, QString>) return 's';
                if constexpr (std::is_same_v<V, int>) return 'i';
                if constexpr (std::is_same_v<V, bool>) return 'b';
                if constexpr (std::is_same_v<V, double>) return 'd';
                if constexpr (std::is_same_v<V, PerCdText>) return 'S';
                if constexpr (std::is_same_v<V, PerCdInt>) return 'I';
            }
        },
        field);
}

// The fields each form fills, as letters of KindOf.
constexpr std::string_view FieldKinds(DescriptionForm form, int cd) {
    switch (form) {
        case Text:
        case Directory:
        case Picture:
        case Jump:
            return "s";
        // With a CD number above zero the file is one entry of a per-CD text, so the movie's
        // AVIName with cd 1 needs a PerCdText member, while the menu's AVIName with cd 0 needs a
        // plain QString.
        case File:
            return cd > 0 ? "S" : "s";
        case Integer:
        case Format:
        case Delay:
            return "i";
        case Number:
            return "d";
        case Flag:
            return "b";
        case Frames:
            return "I";
        case Range:
        case Size:
            return "ii";
        case Area:
            return "dddd";
        case FileList:
            return "S";
        case NameParts:
        case FileTitle:
            return "ss";
        case FrameTitle:
            return "is";
        case CopyFrom:
        case Accepted:
            return "";
    }
    // A form outside the listed cases gets a letter KindOf never returns, so Key rejects any row
    // using it.
    return "?";
}

// A row's fixed attributes; left unset, the row is not numbered, is a default entry and belongs to
// no CD.
struct Entry {
    DescriptionSection section;
    const char* name;
    DescriptionForm form;
    bool numbered = false;
    bool defaultEntry = true;
    int cd = 0;
};

// A row whose fields must be the ones its form fills.
template <typename... F>
constexpr DescriptionKey Key(Entry entry, std::array<const char*, sizeof...(F)> names,
                             F... fields) {
    DescriptionKey key{entry.section,
                       entry.name,
                       entry.form,
                       entry.numbered,
                       entry.defaultEntry,
                       entry.cd,
                       {DescriptionField(fields)...},
                       {}};
    // Field names start empty and are filled in order, one for each given field.
    for (size_t i = 0; i < names.size(); ++i) key.FieldNames[i] = names[i];
    std::string_view kinds = FieldKinds(entry.form, entry.cd);
    // Both checks run while kKeys is built as a constant, so a row with too few, too many or
    // mistyped fields stops the build. Size, for one, needs two int members, here MenuWidth and
    // MenuHeight; a double in either place would throw.
    if (kinds.size() != sizeof...(F)) throw std::logic_error("key has the wrong number of fields");
    for (size_t i = 0; i < kinds.size(); ++i)
        if (KindOf(key.Fields[i]) != kinds[i]) throw std::logic_error("field does not fit form");
    return key;
}

// With no fields, only the forms whose letters are empty, CopyFrom and Accepted, pass Key's check.
constexpr DescriptionKey Bare(Entry entry) { return Key(entry, {}); }

// Alternative spellings and keys the editor's default entries leave out.
constexpr Entry Extra(DescriptionSection section, const char* name, DescriptionForm form,
                      int cd = 0) {
    // Extra rows are never numbered and never written as default entries, yet FindDescriptionKey
    // still finds them by name.
    return {section, name, form, false, false, cd};
}

// Within a section, row order is the order EntryLines writes default lines in. A numbered row,
// named 1, answers for any name its section does not list.
constexpr auto kKeys = std::to_array<DescriptionKey>({
    Key({Main, "Title", Text}, {"Title"}, &D::Title),
    Key({Main, "ID", Text}, {"ID"}, &D::ID),
    Key({Main, "CDNumber", Integer}, {"CDNumber"}, &D::CDNumber),
    Key({Main, "Delay", Delay}, {"Delay"}, &D::Delay),
    Bare(Extra(Main, "MenuAvailable", Accepted)),
    Bare(Extra(Main, "ChaptersAvailable", Accepted)),

    Key({Movie, "Directory", Directory}, {"MovieDirectory"}, &D::MovieDirectory),
    Key({Movie, "AVIName", File, false, true, 1}, {"MovieFile"}, &D::MovieFile),
    Key({Movie, "AVI2Name", File, false, true, 2}, {"MovieFile"}, &D::MovieFile),
    Key(Extra(Movie, "AVIName2", File, 2), {"MovieFile"}, &D::MovieFile),
    Key(Extra(Movie, "AVI3Name", File, 3), {"MovieFile"}, &D::MovieFile),
    Key(Extra(Movie, "AVIName3", File, 3), {"MovieFile"}, &D::MovieFile),
    Key({Movie, "CD1Frames", Frames, false, true, 1}, {"CdFrames"}, &D::CdFrames),
    Key({Movie, "CD2Frames", Frames, false, true, 2}, {"CdFrames"}, &D::CdFrames),
    Key({Movie, "CD3Frames", Frames, false, true, 3}, {"CdFrames"}, &D::CdFrames),

    Key({Menu, "Directory", Directory}, {"MenuDirectory"}, &D::MenuDirectory),
    Key({Menu, "AVIName", File}, {"MenuVideo"}, &D::MenuVideo),
    Key({Menu, "AudioName", File}, {"MenuAudio"}, &D::MenuAudio),
    Key({Menu, "Size", Size}, {"MenuWidth", "MenuHeight"}, &D::MenuWidth, &D::MenuHeight),
    Key({Menu, "StartPage", Integer}, {"StartPage"}, &D::StartPage),
    Key({Menu, "MenuPage", Integer}, {"MenuPage"}, &D::MenuPage),
    Key({Menu, "ChaptersPage", Integer}, {"ChaptersPage"}, &D::ChaptersPage),
    Key({Menu, "SpecialsPage", Integer}, {"SpecialsPage"}, &D::SpecialsPage),

    Key({Specials, "CD", Integer}, {"SpecialsCd"}, &D::SpecialsCd),
    Key({Specials, "1", FileTitle, true}, {"FileName", "Title"}, &SpecialEntry::FileName,
        &SpecialEntry::Title),

    Key({Languages, "Directory", Directory}, {"LanguageDirectory"}, &D::LanguageDirectory),
    Key({Languages, "MultipleAudioAVI", Flag}, {"MultipleAudioAvi"}, &D::MultipleAudioAvi),
    Key({Languages, "Primary", NameParts}, {"PrimaryShort", "PrimaryLong"}, &D::PrimaryShort,
        &D::PrimaryLong),
    Key({Languages, "1", NameParts, true}, {"ShortName", "LongName"}, &LanguageEntry::ShortName,
        &LanguageEntry::LongName),
    Key({Languages, "File", FileList}, {"Files"}, &LanguageEntry::Files),

    Key({Subtitles, "Directory", Directory}, {"SubtitleDirectory"}, &D::SubtitleDirectory),
    Key({Subtitles, "Format", Format}, {"SubtitleFormat"}, &D::SubtitleFormat),
    Key({Subtitles, "Lines", Integer}, {"Lines"}, &D::Lines),
    Key({Subtitles, "DialogString", Text}, {"DialogString"}, &D::DialogString),
    Key({Subtitles, "EstimateDisplayDuration", Flag}, {"EstimateDisplayDuration"},
        &D::EstimateDisplayDuration),
    Key({Subtitles, "MaxDisplayDuration", Integer}, {"MaxDisplayDuration"}, &D::MaxDisplayDuration),
    Key({Subtitles, "1", NameParts, true}, {"ShortName", "LongName"}, &SubtitleEntry::ShortName,
        &SubtitleEntry::LongName),
    Key({Subtitles, "File", File}, {"FileName"}, &SubtitleEntry::FileName),
    Key(Extra(Subtitles, "Offset", Integer), {"Offset"}, &SubtitleTable::Offset),
    Key(Extra(Subtitles, "Multiplier", Integer), {"Multiplier"}, &SubtitleTable::Multiplier),

    Key({Chapters, "1", FrameTitle, true, false}, {"StartFrame", "Title"},
        &ChapterEntry::StartFrame, &ChapterEntry::Title),

    Bare({Page, "CopyFrom", CopyFrom}),
    Key({Page, "BackgroundMode", Integer}, {"BackgroundMode"}, &P::BackgroundMode),
    Key({Page, "PictureFile", Picture}, {"PictureFile"}, &P::PictureFile),
    Key({Page, "PictureDuration", Integer}, {"PictureDuration"}, &P::PictureDuration),
    Key({Page, "VideoRange", Range}, {"VideoFirst", "VideoLast"}, &P::VideoFirst, &P::VideoLast),
    Key({Page, "VideoLoop", Flag}, {"VideoLoop"}, &P::VideoLoop),
    Key({Page, "JumpAtEnd", Jump}, {"JumpAtEnd"}, &P::JumpAtEnd),
    Key({Page, "ActionAtEnd", Text}, {"ActionAtEnd"}, &P::ActionAtEnd),
    Key({Page, "SelectionAvailable", Flag}, {"SelectionAvailable"}, &P::SelectionAvailable),
    Key({Page, "SelectionOrdering", Integer}, {"SelectionOrdering"}, &P::SelectionOrdering),
    Key({Page, "DefaultSelection", Integer}, {"DefaultSelection"}, &P::DefaultSelection),
    Key({Page, "ProhibitSelectionBefore", Number}, {"ProhibitBefore"}, &P::ProhibitBefore),
    Key({Page, "ProhibitSelectionAfter", Number}, {"ProhibitAfter"}, &P::ProhibitAfter),

    Bare({Selection, "CopyFrom", CopyFrom}),
    Key({Selection, "Area", Area}, {"Left", "Top", "Right", "Bottom"}, &S::Left, &S::Top, &S::Right,
        &S::Bottom),
    Key({Selection, "Action", Text}, {"Action"}, &S::Action),
    Key({Selection, "Parameter", Text}, {"Parameter"}, &S::Parameter),
});

// One slot for each section value from zero through Selection.
constexpr size_t kSectionCount = static_cast<size_t>(Selection) + 1;

// The keys of each section lie together in the table: where they start and how many there are.
struct KeyRange {
    size_t first = 0;
    size_t count = 0;
};

// A section's first row sets where its range starts, and each further row must come right after
// the range's end. Main's six rows give {0, 6}, and Movie starts at 6; a section with no rows
// keeps {0, 0}.
constexpr std::array<KeyRange, kSectionCount> RangesOfSections() {
    std::array<KeyRange, kSectionCount> ranges{};
    for (size_t i = 0; i < kKeys.size(); ++i) {
        KeyRange& range = ranges[static_cast<size_t>(kKeys[i].Section)];
        if (range.count == 0) range.first = i;
        if (range.first + range.count != i) throw std::logic_error("section keys not together");
        ++range.count;
    }
    return ranges;
}

constexpr std::array<KeyRange, kSectionCount> kKeyRanges = RangesOfSections();

// Only A to Z are folded; every other code unit passes through as it is.
char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

// The length of each key's name, by its place in the table.
constexpr std::array<qsizetype, kKeys.size()> NameLengths() {
    std::array<qsizetype, kKeys.size()> lengths{};
    for (size_t i = 0; i < kKeys.size(); ++i)
        lengths[i] = static_cast<qsizetype>(std::char_traits<char>::length(kKeys[i].Name));
    return lengths;
}

constexpr std::array<qsizetype, kKeys.size()> kNameLengths = NameLengths();

bool EqualsIgnoringAsciiCase(const DescriptionKey& key, QStringView name) {
    // The key's place comes from its address, so key must be an element of kKeys. The table's
    // names are ASCII, read as unsigned bytes to widen them.
    if (kNameLengths[static_cast<size_t>(&key - kKeys.data())] != name.size()) return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (AsciiLower(static_cast<unsigned char>(key.Name[i])) != AsciiLower(name[i].unicode()))
            return false;
    return true;
}

// The default entries of a section, each line indented and ended with a line break.
QString EntryLines(DescriptionSection section, const QString& indent) {
    QString text;
    for (const DescriptionKey& key : kKeys)
        if (key.Section == section && key.DefaultEntry)
            text += indent + QLatin1String(key.Name) + QStringLiteral("=\r\n");
    return text;
}

}  // namespace

std::span<const DescriptionSectionName> DescriptionSectionNames() { return kSections; }

const DescriptionSectionName& NameOfSection(DescriptionSection section) {
    for (const DescriptionSectionName& name : kSections)
        if (name.Section == section) return name;
    throw std::logic_error("page and selection blocks have no section name");
}

std::span<const DescriptionKey> DescriptionKeys() { return kKeys; }

const DescriptionKey* FindDescriptionKey(DescriptionSection section, QStringView name) {
    // Only the section's own slice of the table is searched.
    const KeyRange& range = kKeyRanges[static_cast<size_t>(section)];
    const std::span<const DescriptionKey> keys(kKeys.data() + range.first, range.count);
    // A name beyond ASCII may still match in upper case or by its letters' case folding (a
    // dotless i, a Kelvin sign); Qt's upper case and comparison decide.
    bool ascii = true;
    // The upper-cased copy is made only for a name with a character beyond ASCII; other names go
    // through the ASCII comparison.
    for (const QChar c : name) ascii = ascii && c.unicode() < 0x80;
    const QString upper = ascii ? QString() : name.toString().toUpper();
    // A named match wins wherever it lies, even after the numbered row; the numbered row is the
    // answer only when no name matches, and with neither the result is null. In Languages,
    // "primary" finds Primary, "File" finds File past the numbered row, and "2" falls back to the
    // row named 1.
    const DescriptionKey* numbered = nullptr;
    for (const DescriptionKey& key : keys) {
        if (key.Numbered) {
            numbered = &key;
        } else if (ascii ? EqualsIgnoringAsciiCase(key, name)
                         : QLatin1String(key.Name).compare(upper, Qt::CaseInsensitive) == 0) {
            return &key;
        }
    }
    return numbered;
}

QString DefaultEntries(DescriptionSection section) {
    QString text = EntryLines(section, QString());
    // The last CRLF is cut, so Main gives Title=, ID=, CDNumber= and Delay= with breaks only
    // between them; with no default rows the text stays empty.
    text.chop(2);
    return text;
}

QString PageSkeleton() {
    // The page block keeps its final line break, unlike DefaultEntries and SelectionSkeleton; its
    // entries are indented four spaces, starting with CopyFrom=.
    return QStringLiteral("[PAGE=]\r\n") + EntryLines(Page, QStringLiteral("    "));
}

QString SelectionSkeleton() {
    // The selection header is indented four spaces and its entries eight, nesting it inside a page
    // block; the last line break is cut.
    QString text =
        QStringLiteral("    [SELECTION=]\r\n") + EntryLines(Selection, QStringLiteral("        "));
    text.chop(2);
    return text;
}

}  // namespace lumora
