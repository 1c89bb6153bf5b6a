/*
 * The description lines for FINISH are built from WizardData here, one builder per section, each
 * returning "Key=value" lines. The list entries, stored as the strings that ChapterEntry,
 * LanguageEntry and SubtitleEntry build, are split back into number lines and File lines as they
 * are written. WizardLines puts the sections in a fixed order. Main and Movie always carry lines,
 * and every other section is empty when its feature is off. FileNameProblem keeps out the
 * characters that would cut or split such lines.
 */
#include "authoring/wizard/WizardData.h"

namespace lumora {
namespace {

QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The value is written unchanged: Key("Delay", "2") gives "Delay=2".
QString Key(const char* key, const QString& value) { return QLatin1String(key) + u'=' + value; }

// "n=..." for every entry, numbered from 1, each followed by the lines extra gives it.
template <typename Extra>
void NumberedLines(QStringList& lines, const QStringList& entries, Extra extra) {
    // extra receives the number counted from 1, and an empty list adds no lines.
    for (qsizetype i = 0; i < entries.size(); ++i) extra(lines, i + 1, entries[i]);
}

QStringList MainLines(const WizardData& data) {
    QStringList lines{Key("Title", data.Title), Key("ID", data.Id)};
    // CDNumber appears only for a multi-CD movie, before Delay.
    if (data.MultiCd) lines.append(Key("CDNumber", QString::number(data.CdNumber)));
    lines.append(Key("Delay", QString::number(data.Delay)));
    return lines;
}

QStringList MovieLines(const WizardData& data) {
    QStringList lines{Key("Directory", data.MovieFolder), Key("AVIName", data.MovieFiles[0])};
    // A single CD writes just the directory and AVIName. Multi-CD always writes all three names
    // and frame counts, so an unused third CD gives "AVI3Name=" and "CD3Frames=" with empty
    // values.
    if (!data.MultiCd) return lines;
    lines << Key("AVI2Name", data.MovieFiles[1]) << Key("AVI3Name", data.MovieFiles[2])
          << Key("CD1Frames", data.MovieFrames[0]) << Key("CD2Frames", data.MovieFrames[1])
          << Key("CD3Frames", data.MovieFrames[2]);
    return lines;
}

QStringList ChapterLines(const WizardData& data) {
    QStringList lines;
    // A chapter entry is written whole after its number: "1500 Opening" as the first entry becomes
    // "1=1500 Opening".
    NumberedLines(lines, data.Chapters, [](QStringList& out, qsizetype n, const QString& entry) {
        out.append(QString::number(n) + u'=' + entry);
    });
    return lines;
}

QStringList SpecialLines(const WizardData& data) {
    // The CD line comes before the numbered specials.
    QStringList lines{Key("CD", QString::number(data.SpecialsCd))};
    NumberedLines(lines, data.Specials, [](QStringList& out, qsizetype n, const QString& entry) {
        out.append(QString::number(n) + u'=' + entry);
    });
    return lines;
}

QStringList LanguageLines(const WizardData& data) {
    QStringList lines{Key("Directory", data.LanguagesFolder),
                      Key("MultipleAudioAVI", Flag(data.MultipleAudioAvi)),
                      Key("Primary", data.PrimaryShort + u' ' + data.PrimaryLong)};
    NumberedLines(lines, data.Languages, [](QStringList& out, qsizetype n, const QString& entry) {
        // The entry is split at its first comma. "a.wav b.wav,ENG English" gives "1=ENG English"
        // and "File=a.wav b.wav". Without a comma, the number line is left empty and the whole
        // entry becomes the File value.
        const qsizetype comma = entry.indexOf(u',');
        out.append(QString::number(n) + u'=' + (comma < 0 ? QString() : entry.mid(comma + 1)));
        out.append(Key("File", comma < 0 ? entry : entry.left(comma)));
    });
    return lines;
}

QStringList SubtitleLines(const WizardData& data) {
    QStringList lines{
        Key("Directory", data.SubtitlesFolder), Key("Format", QString::number(data.SubtitleFormat)),
        Key("DialogString", data.DialogString), Key("Lines", QString::number(data.SubtitleLines)),
        Key("EstimateDisplayDuration", Flag(data.EstimateDisplayDuration))};
    // MaxDisplayDuration is written only while its switch is on.
    if (data.MaxDisplayDurationOn)
        lines.append(Key("MaxDisplayDuration", QString::number(data.MaxDisplayDuration)));
    NumberedLines(lines, data.Subtitles, [](QStringList& out, qsizetype n, const QString& entry) {
        // "de.srt GER German" gives "1=GER German" and "File=de.srt"; a blank in the file name
        // would move the split.
        const auto [file, names] = SplitAtFirstBlank(entry);
        out.append(QString::number(n) + u'=' + names);
        out.append(Key("File", file));
    });
    return lines;
}

QStringList MenuLines(const WizardData& data) {
    // Directory, StartPage and MenuPage are always written; the other keys only when their
    // switches are on.
    QStringList lines{Key("Directory", data.MenuFolder)};
    if (data.MenuAviOn) lines.append(Key("AVIName", data.MenuAvi));
    if (data.MenuAudioOn) lines.append(Key("AudioName", data.MenuAudio));
    if (data.MenuSizeOn) lines.append(Key("Size", data.MenuSize));
    lines << Key("StartPage", data.StartPage) << Key("MenuPage", data.MenuPage);
    if (data.SpecialsPageOn) lines.append(Key("SpecialsPage", data.SpecialsPage));
    if (data.ChaptersPageOn) lines.append(Key("ChaptersPage", data.ChaptersPage));
    return lines;
}

}  // namespace

QString ChapterEntry(const QString& frame, const QString& title) { return frame + u' ' + title; }

QString SpecialEntry(const QString& file, const QString& title) { return file + u' ' + title; }

QString LanguageEntry(bool multiCd, const QString& file1, const QString& file2,
                      const QString& shortName, const QString& longName) {
    QString files = file1;
    if (multiCd) files += u' ' + file2;
    // With multi-CD, the two files are joined by a blank ahead of the comma: "a.wav b.wav,ENG
    // English". The comma is what LanguageLines splits at.
    return files + u',' + shortName + u' ' + longName;
}

QString SubtitleEntry(const QString& file, const QString& shortName, const QString& longName) {
    return file + u' ' + shortName + u' ' + longName;
}

// "a b c" splits into "a" and "b c"; a text without a blank comes back whole, with an empty second
// part.
std::pair<QString, QString> SplitAtFirstBlank(const QString& entry) {
    const qsizetype blank = entry.indexOf(u' ');
    if (blank < 0) return {entry, QString()};
    return {entry.left(blank), entry.mid(blank + 1)};
}

// The ";" check applies to every name. Blanks and commas are refused only for names that go into
// list entries.
QString FileNameProblem(const QString& name, bool inList) {
    if (name.contains(u';'))
        return QStringLiteral(
                   "The name \"%1\" holds a \";\", which starts a comment in the "
                   "description. Please rename the file.")
            .arg(name);
    if (inList && (name.contains(u' ') || name.contains(u',')))
        return QStringLiteral(
                   "The name \"%1\" holds a blank or a \",\", which would split it "
                   "in the description. Please rename the file.")
            .arg(name);
    return QString();
}

std::vector<WizardSectionLines> WizardLines(const WizardData& data) {
    const WizardFeatures& chosen = data.Features;
    // The lines of an unchosen section are still built and then dropped, so its section is
    // returned with an empty list.
    auto when = [](bool on, QStringList lines) { return on ? lines : QStringList(); };
    return {
        {DescriptionSection::Main, MainLines(data)},
        {DescriptionSection::Movie, MovieLines(data)},
        {DescriptionSection::Chapters, when(chosen.Chapters, ChapterLines(data))},
        {DescriptionSection::Specials, when(chosen.Specials, SpecialLines(data))},
        {DescriptionSection::Languages, when(chosen.Languages, LanguageLines(data))},
        {DescriptionSection::Subtitles, when(chosen.Subtitles, SubtitleLines(data))},
        {DescriptionSection::Menu, when(chosen.Menu, MenuLines(data))},
    };
}

}  // namespace lumora
