/*
 * Builds the JSON of the model by walking the key table. For a given record type, every key field
 * that points into that type is written under the key's field name, so the same table serves the
 * model, pages, selections and numbered entries. Values that no key fills are added by hand: the
 * Has and Count flags, the current choices, the jump targets, the cues and the style letters.
 * Numbered tables list entries 1 to count, and pages list only those that are defined or hold a
 * listed selection.
 */
#include "player/disc/DiscJson.h"

#include <QJsonArray>
#include <type_traits>
#include <variant>

#include "common/MemberPointer.h"
#include "player/disc/DescriptionKeys.h"

namespace lumora {
namespace {

template <typename T, size_t N>
QJsonArray CdArray(const std::array<T, N>& perCd) {
    QJsonArray array;
    // Only CDs 1 to 3 are written, and the unused slot 0 is left out, so each per-CD array has
    // three elements.
    for (int cd = 1; cd <= kMaxCds; ++cd) array.append(perCd[static_cast<size_t>(cd)]);
    return array;
}

// Entries 1..count of a numbered table, keyed by their decimal number.
template <typename T, int N, typename F>
QJsonObject NumberedObject(const Numbered<T, N>& table, int count, F toJson) {
    QJsonObject object;
    // Clamping to N keeps a count larger than the table from indexing past it.
    for (int i = 1; i <= std::min(count, N); ++i)
        object.insert(QString::number(i), toJson(table[i]));
    return object;
}

// The bits become letters in a fixed order: a style of 3 (bold and italic) gives "BI", and 0 gives
// an empty string.
QString StyleLetters(unsigned style) {
    QString letters;
    if (style & kStyleBold) letters += u'B';
    if (style & kStyleItalic) letters += u'I';
    if (style & kStyleUnderline) letters += u'U';
    return letters;
}

// Every field of record type R that a key of the table fills, under its name in the model.
template <typename R>
void InsertKeyFields(QJsonObject& json, const R& record) {
    for (const DescriptionKey& key : DescriptionKeys()) {
        for (int i = 0; i < kMaxKeyFields; ++i) {
            // Unused field slots hold monostate and are skipped. Of the rest, only members of
            // record type R are written, so the same loop over all keys serves every record type.
            std::visit(
                [&](auto member) {
                    using M = decltype(member);
                    if constexpr (!std::is_same_v<M, std::monostate>) {
                        if constexpr (std::is_same_v<typename MemberOf<M>::Record, R>) {
                            const auto& value = record.*member;
                            using V = std::remove_cvref_t<decltype(value)>;
                            // Per-CD arrays go through CdArray. Other values rely on QJsonValue
                            // taking a QString, int, bool or double directly.
                            if constexpr (std::is_same_v<V, PerCdText> ||
                                          std::is_same_v<V, PerCdInt>)
                                json.insert(QLatin1String(key.FieldNames[i]), CdArray(value));
                            else
                                json.insert(QLatin1String(key.FieldNames[i]), value);
                        }
                    }
                },
                key.Fields[static_cast<size_t>(i)]);
        }
    }
}

template <typename R>
QJsonObject KeyFields(const R& record) {
    QJsonObject json;
    InsertKeyFields(json, record);
    return json;
}

QJsonObject TableJson(const SubtitleTable& table) {
    QJsonArray cues;
    // The cues are listed from slot 1, so the empty lead cue comes first. Each cue is written as a
    // [start, end, text] array.
    for (int slot = 1; slot <= table.Count; ++slot) {
        const SubtitleCue& cue = table.Cue(slot);
        cues.append(QJsonArray{cue.Start, cue.End, cue.Text});
    }
    // The key-filled fields of the table are written first, and then its count and cues.
    QJsonObject json = KeyFields(table);
    json.insert("Count", table.Count);
    json.insert("Cues", cues);
    return json;
}

bool IsListed(const NavSelection& s) {
    // A selection counts as listed when it has any area coordinate, action or parameter. CentreX,
    // CentreY and Placed are not looked at.
    return s.Left != 0 || s.Top != 0 || s.Right != 0 || s.Bottom != 0 || !s.Action.isEmpty() ||
           !s.Parameter.isEmpty();
}

QJsonObject PagesJson(const DiscDescription& disc) {
    QJsonObject pages;
    for (int number = 1; number <= kMaxPages; ++number) {
        const NavPage& page = disc.Pages[number];
        QJsonObject selections;
        for (int i = 1; i <= kMaxSelections; ++i)
            if (IsListed(page.Selections[i]))
                selections.insert(QString::number(i), KeyFields(page.Selections[i]));
        // A page with no background and no listed selection is left out entirely.
        if (page.BackgroundMode == kBackgroundUndefined && selections.isEmpty()) continue;
        QJsonObject json = KeyFields(page);
        // JumpTarget is worked out by the reader rather than filled by a key, so it is added by
        // hand.
        json.insert("JumpTarget", page.JumpTarget);
        json.insert("Selections", selections);
        pages.insert(QString::number(number), json);
    }
    return pages;
}

}  // namespace

QJsonObject DiscDescriptionToJson(const DiscDescription& d) {
    // What no key fills directly: the folder, what the reader works out, the player's choices.
    QJsonObject json{
        {"DescriptionFolder", d.DescriptionFolder},
        {"MultiCd", d.MultiCd},
        {"HasChapters", d.HasChapters},
        {"ChapterCount", d.ChapterCount},
        {"HasLanguages", d.HasLanguages},
        {"LanguageCount", d.LanguageCount},
        {"CurrentLanguage", d.CurrentLanguage},
        {"HasSubtitles", d.HasSubtitles},
        {"SubtitleCount", d.SubtitleCount},
        {"CurrentSubtitle", d.CurrentSubtitle},
        {"HasSpecials", d.HasSpecials},
        {"SpecialCount", d.SpecialCount},
        {"HasMenu", d.HasMenu},
    };
    // The key fields are inserted after the hand-written values, so a field name shared by both
    // would keep the key's value.
    InsertKeyFields(json, d);
    json.insert("Chapters", NumberedObject(d.Chapters, d.ChapterCount, KeyFields<ChapterEntry>));
    json.insert("Languages",
                NumberedObject(d.Languages, d.LanguageCount, KeyFields<LanguageEntry>));
    json.insert("Subtitles",
                NumberedObject(d.Subtitles, d.SubtitleCount, KeyFields<SubtitleEntry>));
    // The cue tables share the subtitle numbering, so the subtitle count bounds them too.
    json.insert("Tables", NumberedObject(d.Tables, d.SubtitleCount, TableJson));
    json.insert("Specials", NumberedObject(d.Specials, d.SpecialCount, KeyFields<SpecialEntry>));
    json.insert("Defaults", QJsonObject{{"FontName", d.Defaults.FontName},
                                        {"Size", d.Defaults.Size},
                                        {"Colour", d.Defaults.Colour},
                                        {"Position", d.Defaults.Position},
                                        {"Style", StyleLetters(d.Defaults.Style)}});
    json.insert("Pages", PagesJson(d));
    return json;
}

}  // namespace lumora
