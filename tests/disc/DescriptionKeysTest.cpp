// The key table against the reader and the model's JSON: every key the table names is read into
// exactly the fields the table gives it, under the names the JSON uses; and the default entries the
// editor writes come from the same table.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <map>
#include <memory>

#include "player/disc/DescriptionKeys.h"
#include "player/disc/DescriptionLine.h"
#include "player/disc/DiscJson.h"
#include "player/disc/DiscReader.h"
#include "tests/support/RecordingMessages.h"

namespace lumora {
namespace {

using Flat = std::map<QString, QJsonValue>;

// Every leaf of the JSON by its path; array elements are named after their array.
void Flatten(const QJsonValue& value, const QString& path, const QString& name, Flat& out) {
    // Objects recurse with each key serving both as a path step and as the leaf name, so a field's
    // leaf is named after its own key.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            Flatten(it.value(), path + u'/' + it.key(), it.key(), out);
    } else if (value.isArray()) {
        // Array elements keep the enclosing name: element 2 of an array of plain values under key
        // X is stored as ".../X/2|X", so ChangedFields reports X rather than an index.
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            Flatten(array[i], path + u'/' + QString::number(i), name, out);
    } else {
        // The path before '|' keeps every leaf distinct, and the name after it is what
        // ChangedFields reports. An element of an array of objects takes the object's own key
        // instead of the array's.
        out[path + u'|' + name] = value;
    }
}

// The leaf names whose values differ between two readings.
QStringList ChangedFields(const QStringList& before, const QStringList& after) {
    // Each side is read into a fresh model with the ID line in front, so the two flattenings
    // differ only by what the extra line sets. A failed read fails the test and prints both the
    // lines and the recorded messages.
    auto read = [](const QStringList& lines) {
        auto disc = std::make_unique<DiscDescription>();
        test::RecordingMessages messages;
        EXPECT_TRUE(ReadDiscDescription(*disc, QStringList{"[Lumora Ini File]"} + lines,
                                        QStringLiteral("/disc/"), messages))
            << lines.join(u'\n').toStdString() << messages.texts.join(u'\n').toStdString();
        Flat flat;
        Flatten(DiscDescriptionToJson(*disc), {}, {}, flat);
        return flat;
    };
    const Flat a = read(before);
    const Flat b = read(after);
    QStringList changed;
    // Only leaves of the second reading are walked. A leaf that is new or has another value
    // counts, and each name is listed once however many paths share it.
    for (const auto& [path, value] : b) {
        const auto it = a.find(path);
        if (it == a.end() || it->second != value) {
            // The name is the text after the '|' that Flatten put between path and name.
            const QString name = path.section(u'|', 1);
            if (!changed.contains(name)) changed.append(name);
        }
    }
    return changed;
}

// Lines that open a key's section with one entry of each numbered table to attach to.
QStringList Opening(DescriptionSection section) {
    // Numbered sections get entry 1 so that keys such as File or Offset have an entry to attach
    // to. A selection needs an open page first.
    switch (section) {
        case DescriptionSection::Main:
            return {"[MAIN]", "ID=base"};
        case DescriptionSection::Languages:
            return {"[LANGUAGES]", "1=ENG English"};
        case DescriptionSection::Subtitles:
            return {"[SUBTITLES]", "1=ENG English"};
        case DescriptionSection::Page:
            return {"[PAGE=1]", "BackgroundMode=3"};
        case DescriptionSection::Selection:
            return {"[PAGE=1]", "BackgroundMode=3", "[SELECTION=1]", "Action=9"};
        // Any other section opens with just its header as the key table spells it.
        default:
            return {QLatin1String(NameOfSection(section).Header)};
    }
}

// Values of each form that differ from the defaults and from the openings above.
QStringList Samples(DescriptionForm form) {
    using enum DescriptionForm;
    // Flag offers both values because either one may be the default; the test keeps the first
    // sample that changes something.
    switch (form) {
        case Text:
            return {"x y"};
        case Integer:
        case Delay:
        case Frames:
            return {"7"};
        case Number:
            return {"7.5"};
        case Flag:
            return {"1", "0"};
        case File:
            return {"f.avi"};
        case Directory:
            return {"sub"};
        case Picture:
            return {"p.jpg"};
        case Range:
            return {"3-9"};
        case Size:
            return {"3,9"};
        case Area:
            return {"1,2-3,4"};
        case Format:
            return {"2"};
        case Jump:
            return {"2"};
        case FileList:
            return {"a b c"};
        case NameParts:
            return {"XX Name"};
        case FrameTitle:
            return {"7 Title"};
        case FileTitle:
            return {"f.avi Title"};
        case CopyFrom:
        case Accepted:
            return {"1"};
    }
    // A form outside the cases yields no sample, so nothing changes.
    return {};
}

TEST(DescriptionKeys, EveryKeyFillsExactlyItsFieldsUnderTheirJsonNames) {
    // For each key, the fields named in the table, plus those its form sets as a side effect, are
    // the only fields its value may change. A Jump also sets JumpTarget.
    for (const DescriptionKey& key : DescriptionKeys()) {
        if (key.Form == DescriptionForm::CopyFrom)
            continue;  // COPYFROM has reader tests of its own
        const QString name = QLatin1String(key.Name);
        QStringList expected;
        for (const char* field : key.FieldNames) {
            if (field) expected.append(QLatin1String(field));
        }
        // What a value sets besides its own fields.
        if (key.Form == DescriptionForm::Jump) expected.append(QStringLiteral("JumpTarget"));
        // A frame count for a CD after the first also sets MultiCd.
        if (key.Form == DescriptionForm::Frames && key.Cd > 1) expected.append("MultiCd");
        // A numbered key raises the count of its table: ChapterCount in Chapters, SpecialCount
        // anywhere else.
        if (key.Numbered)
            expected.append(QLatin1String(
                key.Section == DescriptionSection::Chapters ? "ChapterCount" : "SpecialCount"));
        const QStringList opening = Opening(key.Section);
        QStringList changed;
        for (const QString& sample : Samples(key.Form)) {
            // The key's line is appended after the unchanged opening, so the difference is exactly
            // what that one line set.
            changed = ChangedFields(opening, opening + QStringList{name + u'=' + sample});
            if (!changed.isEmpty()) break;
        }
        for (const QString& field : changed) {
            // Any value marks its section present (HasMenu, HasChapters, ...).
            EXPECT_TRUE(expected.contains(field) || field.startsWith(u"Has"))
                << name.toStdString() << " also changed " << field.toStdString();
        }
        // Accepted keys may leave the model untouched; every other key must change at least one
        // field.
        if (key.Form != DescriptionForm::Accepted) {
            EXPECT_FALSE(changed.isEmpty()) << name.toStdString() << " changed nothing";
        }
    }
}

// Lookup ignores case and returns the table's own spelling. In a numbered section, a key that is
// not a named one is taken as the numbered entry, whose table name is "1".
TEST(DescriptionKeys, FindsKeysInAnyCaseAndNumberedEntries) {
    struct Case {
        DescriptionSection section;
        const char* name;
        const char* found;  // the key's name as written; nullptr for none
    };
    // Size belongs to MENU and PictureFile to PAGE, so looking them up in Main and Selection finds
    // nothing.
    const Case cases[] = {
        {DescriptionSection::Main, "cdnumber", "CDNumber"},
        {DescriptionSection::Main, "Size", nullptr},
        {DescriptionSection::Movie, "AVINAME2", "AVIName2"},
        {DescriptionSection::Menu, "aviname", "AVIName"},
        {DescriptionSection::Languages, "FILE", "File"},
        {DescriptionSection::Languages, "12", "1"},
        {DescriptionSection::Languages, "Bogus", "1"},  // read as a number, and reported
        {DescriptionSection::Chapters, "3", "1"},
        {DescriptionSection::Page, "selectionordering", "SelectionOrdering"},
        {DescriptionSection::Selection, "PictureFile", nullptr},
    };
    for (const Case& c : cases) {
        const DescriptionKey* key = FindDescriptionKey(c.section, QString::fromLatin1(c.name));
        if (!c.found) {
            EXPECT_EQ(key, nullptr) << c.name;
        } else {
            ASSERT_NE(key, nullptr) << c.name;
            EXPECT_STREQ(key->Name, c.found);
        }
    }
}

// Default entries are the section's key names, each followed by '=', joined by CRLF with nothing
// after the last one. CHAPTERS has none.
TEST(DescriptionKeys, DefaultEntriesAndSkeletons) {
    using enum DescriptionSection;
    EXPECT_EQ(DefaultEntries(Main), "Title=\r\nID=\r\nCDNumber=\r\nDelay=");
    EXPECT_EQ(DefaultEntries(Movie),
              "Directory=\r\nAVIName=\r\nAVI2Name=\r\nCD1Frames=\r\nCD2Frames=\r\nCD3Frames=");
    EXPECT_EQ(DefaultEntries(Menu),
              "Directory=\r\nAVIName=\r\nAudioName=\r\nSize=\r\nStartPage=\r\nMenuPage=\r\n"
              "ChaptersPage=\r\nSpecialsPage=");
    EXPECT_EQ(DefaultEntries(Specials), "CD=\r\n1=");
    EXPECT_EQ(DefaultEntries(Languages),
              "Directory=\r\nMultipleAudioAVI=\r\nPrimary=\r\n1=\r\nFile=");
    EXPECT_EQ(DefaultEntries(Subtitles),
              "Directory=\r\nFormat=\r\nLines=\r\nDialogString=\r\nEstimateDisplayDuration=\r\n"
              "MaxDisplayDuration=\r\n1=\r\nFile=");
    EXPECT_EQ(DefaultEntries(Chapters), "");
    // The page skeleton indents its entries by four blanks and ends in CRLF. The selection
    // skeleton indents its header by four and its entries by eight, and has no final CRLF.
    EXPECT_EQ(PageSkeleton(),
              "[PAGE=]\r\n    CopyFrom=\r\n    BackgroundMode=\r\n    PictureFile=\r\n"
              "    PictureDuration=\r\n    VideoRange=\r\n    VideoLoop=\r\n    JumpAtEnd=\r\n"
              "    ActionAtEnd=\r\n    SelectionAvailable=\r\n    SelectionOrdering=\r\n"
              "    DefaultSelection=\r\n    ProhibitSelectionBefore=\r\n"
              "    ProhibitSelectionAfter=\r\n");
    EXPECT_EQ(SelectionSkeleton(),
              "    [SELECTION=]\r\n        CopyFrom=\r\n        Area=\r\n        Action=\r\n"
              "        Parameter=");
}

// The classifier drops the comment and the surrounding blanks before deciding. Headers match in
// any case, "[PAGE" and "[PAGES" both give Page with the text after '=' as number, and blanks
// inside brackets make an unknown header.
TEST(DescriptionLine, ClassifiesLinesAsBothReadersDo) {
    using K = DescriptionLine::Kind;
    struct Case {
        const char* raw;
        K kind;
        const char* keyOrNumber;
        const char* value;
    };
    // In an entry the key is trimmed and upper-cased. The value keeps the blank after the first
    // '=' and any later '=', while the comment goes together with the blanks before it.
    const Case cases[] = {
        {"   ; only a comment", K::Empty, "", ""},
        {"\t[main]  ; the main section", K::Section, "", ""},
        {"[PAGE=12]         ; Chapters 1-4", K::Page, "12", ""},
        {"[PAGES=7]", K::Page, "7", ""},
        {"    [selection=3]", K::Selection, "3", ""},
        {"[PAGE]", K::Page, "", ""},
        {"[ MAIN ]", K::UnknownHeader, "", ""},
        {"  title = A = B ;c", K::Entry, "TITLE", " A = B"},
        {"Title", K::NoEquals, "", ""},
    };
    for (const Case& c : cases) {
        const DescriptionLine line = ReadDescriptionLine(QString::fromLatin1(c.raw));
        EXPECT_EQ(line.kind, c.kind) << c.raw;
        // Only entries carry a key and a value. Every other kind is checked through number, which
        // stays empty where the line has none.
        if (c.kind == K::Entry) {
            EXPECT_EQ(line.key, c.keyOrNumber) << c.raw;
            EXPECT_EQ(line.value, c.value) << c.raw;
        } else {
            EXPECT_EQ(line.number, c.keyOrNumber) << c.raw;
        }
    }
    // A page header without '=' still classifies as Page, and hasEquals records the missing '='.
    EXPECT_EQ(ReadDescriptionLine("[page]").hasEquals, false);
    EXPECT_EQ(ReadDescriptionLine("[Main]").section, DescriptionSection::Main);
    // TrimDescriptionLine removes blanks and control characters at both ends but keeps the
    // comment, unlike CleanDescriptionLine.
    EXPECT_EQ(TrimDescriptionLine(" \t[PAGE=1] ; x \x01"), "[PAGE=1] ; x");
}

}  // namespace
}  // namespace lumora
