#include "player/disc/DiscJson.h"

#include <QJsonArray>

namespace lumora {
namespace {

template <typename T, size_t N>
QJsonArray CdArray(const std::array<T, N>& perCd) {
    QJsonArray array;
    for (int cd = 1; cd <= kMaxCds; ++cd) array.append(perCd[static_cast<size_t>(cd)]);
    return array;
}

// Entries 1..count of a numbered table, keyed by their decimal number.
template <typename T, int N, typename F>
QJsonObject NumberedObject(const Numbered<T, N>& table, int count, F toJson) {
    QJsonObject object;
    for (int i = 1; i <= std::min(count, N); ++i)
        object.insert(QString::number(i), toJson(table[i]));
    return object;
}

QString StyleLetters(unsigned style) {
    QString letters;
    if (style & kStyleBold) letters += u'B';
    if (style & kStyleItalic) letters += u'I';
    if (style & kStyleUnderline) letters += u'U';
    return letters;
}

QJsonObject TableJson(const SubtitleTable& table) {
    QJsonArray cues;
    for (int slot = 1; slot <= table.Count; ++slot) {
        const SubtitleCue& cue = table.Cue(slot);
        cues.append(QJsonArray{cue.Start, cue.End, cue.Text});
    }
    return {{"Count", table.Count},
            {"Offset", table.Offset},
            {"Multiplier", table.Multiplier},
            {"Cues", cues}};
}

bool IsListed(const NavSelection& s) {
    return s.Left != 0 || s.Top != 0 || s.Right != 0 || s.Bottom != 0 || !s.Action.isEmpty() ||
           !s.Parameter.isEmpty();
}

QJsonObject PageJson(const NavPage& page, const QJsonObject& selections) {
    return {{"BackgroundMode", page.BackgroundMode},
            {"PictureFile", page.PictureFile},
            {"VideoFirst", page.VideoFirst},
            {"VideoLast", page.VideoLast},
            {"PictureDuration", page.PictureDuration},
            {"VideoLoop", page.VideoLoop},
            {"JumpTarget", page.JumpTarget},
            {"JumpAtEnd", page.JumpAtEnd},
            {"ActionAtEnd", page.ActionAtEnd},
            {"SelectionAvailable", page.SelectionAvailable},
            {"SelectionOrdering", page.SelectionOrdering},
            {"DefaultSelection", page.DefaultSelection},
            {"ProhibitBefore", page.ProhibitBefore},
            {"ProhibitAfter", page.ProhibitAfter},
            {"Selections", selections}};
}

QJsonObject PagesJson(const DiscDescription& disc) {
    QJsonObject pages;
    for (int number = 1; number <= kMaxPages; ++number) {
        const NavPage& page = disc.Pages[number];
        QJsonObject selections;
        for (int i = 1; i <= kMaxSelections; ++i) {
            const NavSelection& s = page.Selections[i];
            if (!IsListed(s)) continue;
            selections.insert(QString::number(i), QJsonObject{{"Left", s.Left},
                                                              {"Top", s.Top},
                                                              {"Right", s.Right},
                                                              {"Bottom", s.Bottom},
                                                              {"Action", s.Action},
                                                              {"Parameter", s.Parameter}});
        }
        if (page.BackgroundMode != 0 || !selections.isEmpty())
            pages.insert(QString::number(number), PageJson(page, selections));
    }
    return pages;
}

}  // namespace

QJsonObject DiscDescriptionToJson(const DiscDescription& d) {
    QJsonObject json{
        {"DescriptionFolder", d.DescriptionFolder},
        {"ID", d.ID},
        {"Title", d.Title},
        {"CDNumber", d.CDNumber},
        {"Delay", d.Delay},
        {"MultiCd", d.MultiCd},
        {"MovieDirectory", d.MovieDirectory},
        {"MovieFile", CdArray(d.MovieFile)},
        {"CdFrames", CdArray(d.CdFrames)},
        {"HasChapters", d.HasChapters},
        {"ChapterCount", d.ChapterCount},
        {"HasLanguages", d.HasLanguages},
        {"LanguageCount", d.LanguageCount},
        {"LanguageDirectory", d.LanguageDirectory},
        {"MultipleAudioAvi", d.MultipleAudioAvi},
        {"PrimaryShort", d.PrimaryShort},
        {"PrimaryLong", d.PrimaryLong},
        {"CurrentLanguage", d.CurrentLanguage},
        {"HasSubtitles", d.HasSubtitles},
        {"SubtitleCount", d.SubtitleCount},
        {"SubtitleDirectory", d.SubtitleDirectory},
        {"SubtitleFormat", d.SubtitleFormat},
        {"Lines", d.Lines},
        {"EstimateDisplayDuration", d.EstimateDisplayDuration},
        {"MaxDisplayDuration", d.MaxDisplayDuration},
        {"DialogString", d.DialogString},
        {"CurrentSubtitle", d.CurrentSubtitle},
        {"HasSpecials", d.HasSpecials},
        {"SpecialCount", d.SpecialCount},
        {"SpecialsCd", d.SpecialsCd},
        {"HasMenu", d.HasMenu},
        {"MenuDirectory", d.MenuDirectory},
        {"MenuVideo", d.MenuVideo},
        {"MenuAudio", d.MenuAudio},
        {"StartPage", d.StartPage},
        {"MenuPage", d.MenuPage},
        {"ChaptersPage", d.ChaptersPage},
        {"SpecialsPage", d.SpecialsPage},
        {"MenuWidth", d.MenuWidth},
        {"MenuHeight", d.MenuHeight},
    };
    json.insert("Chapters", NumberedObject(d.Chapters, d.ChapterCount, [](const ChapterEntry& c) {
                    return QJsonObject{{"StartFrame", c.StartFrame}, {"Title", c.Title}};
                }));
    json.insert(
        "Languages", NumberedObject(d.Languages, d.LanguageCount, [](const LanguageEntry& l) {
            return QJsonObject{
                {"ShortName", l.ShortName}, {"LongName", l.LongName}, {"Files", CdArray(l.Files)}};
        }));
    json.insert(
        "Subtitles", NumberedObject(d.Subtitles, d.SubtitleCount, [](const SubtitleEntry& s) {
            return QJsonObject{
                {"ShortName", s.ShortName}, {"LongName", s.LongName}, {"FileName", s.FileName}};
        }));
    json.insert("Tables", NumberedObject(d.Tables, d.SubtitleCount, TableJson));
    json.insert("Specials", NumberedObject(d.Specials, d.SpecialCount, [](const SpecialEntry& s) {
                    return QJsonObject{{"FileName", s.FileName}, {"Title", s.Title}};
                }));
    json.insert("Defaults", QJsonObject{{"FontName", d.Defaults.FontName},
                                        {"Size", d.Defaults.Size},
                                        {"Colour", d.Defaults.Colour},
                                        {"Position", d.Defaults.Position},
                                        {"Style", StyleLetters(d.Defaults.Style)}});
    json.insert("Pages", PagesJson(d));
    return json;
}

}  // namespace lumora
