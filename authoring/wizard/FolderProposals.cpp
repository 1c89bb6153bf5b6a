/*
 * Proposes wizard settings from file and folder names only. Names are sorted case-insensitively
 * and classified by lower-cased extension into videos, audio and subtitles, so every later "first"
 * pick is the first name in that order. Videos give the movie files, one per CD when their names
 * carry cd, disc, disk or part marks. Audio files are grouped into tracks by name without
 * extension and CD mark, and a track becomes a language only with a file for every CD. Languages
 * are read from a word of the name matched against a fixed token table.
 */
#include "authoring/wizard/FolderProposals.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>

namespace lumora {
namespace {

const QStringList kVideoExtensions = {"avi", "mpg",  "mpeg", "mp4", "mkv",
                                      "vob", "divx", "ogm",  "wmv", "mov"};
const QStringList kAudioExtensions = {"wav", "mp3", "ac3", "ogg", "mp2", "mpa", "aac", "m4a"};

// Subtitle extensions and the format position each suggests.
const QMap<QString, int> kSubtitleFormats = {{"srt", 2}, {"sub", 3}, {"txt", 4}};

struct LanguageName {
    const char* Short;
    const char* Long;
    QStringList Tokens;  // lower case, as names carry them
};

// The table is built on the first call as a function-local static. A word matches a language only
// by exact equality with one of its tokens.
const QList<LanguageName>& Languages() {
    static const QList<LanguageName> table = {
        {"ENG", "English", {"eng", "en", "english"}},
        {"GER", "German", {"ger", "deu", "de", "german", "deutsch"}},
        {"FRE", "French", {"fre", "fra", "fr", "french", "francais"}},
        {"SPA", "Spanish", {"spa", "esp", "es", "spanish", "espanol"}},
        {"ITA", "Italian", {"ita", "it", "italian", "italiano"}},
        {"DUT", "Dutch", {"dut", "nld", "nl", "dutch"}},
        {"POR", "Portuguese", {"por", "pt", "portuguese"}},
        {"SWE", "Swedish", {"swe", "sv", "swedish"}},
        {"DAN", "Danish", {"dan", "da", "danish"}},
        {"NOR", "Norwegian", {"nor", "no", "norwegian"}},
        {"FIN", "Finnish", {"fin", "fi", "finnish"}},
        {"POL", "Polish", {"pol", "pl", "polish"}},
        {"RUS", "Russian", {"rus", "ru", "russian"}},
        {"JPN", "Japanese", {"jpn", "ja", "japanese"}},
        {"CHI", "Chinese", {"chi", "zho", "zh", "chinese"}},
    };
    return table;
}

// "cd1", "CD 2", "disc_1", "part-3": the CD a name belongs to.
const QRegularExpression kCdMark(QStringLiteral("(?:cd|disc|disk|part)[ ._-]?([1-3])(?![0-9])"),
                                 QRegularExpression::CaseInsensitiveOption);

int CdOf(const QString& name) {
    // The mark is searched in the base name only. The lookahead makes "cd10" or "part12" give 0,
    // and only CDs 1 to 3 are recognised.
    const QRegularExpressionMatch match = kCdMark.match(QFileInfo(name).completeBaseName());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString Extension(const QString& name) { return QFileInfo(name).suffix().toLower(); }

// The name without its extension and CD mark: what the files of one track share.
QString TrackKey(const QString& name) {
    // "Movie CD1.eng.mp3" and "movie cd2.ENG.mp3" both give "movie .eng". Only the mark is
    // removed, not the blank before it.
    return QFileInfo(name).completeBaseName().remove(kCdMark).toLower();
}

// The language a name tells by one of its words, or the name itself when none does.
std::pair<QString, QString> LanguageOf(const QString& name) {
    const QString base = QFileInfo(name).completeBaseName();
    static const QRegularExpression words(QStringLiteral("[^A-Za-z]+"));
    // Words are runs of ASCII letters, so "film_de.srt" yields "film" and "de" and thus GER. Words
    // are tried in name order, and the first one matching any language wins.
    for (const QString& word : base.toLower().split(words, Qt::SkipEmptyParts))
        for (const LanguageName& language : Languages())
            if (language.Tokens.contains(word))
                return {QLatin1String(language.Short), QLatin1String(language.Long)};
    // As a fallback, "commentary.mp3" gives "COM" as the short name and "commentary" as the long
    // one.
    const QString letters = base.toUpper().remove(words).left(3);
    return {letters, base};
}

QStringList Sorted(QStringList names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

// The videos of CD 1, 2 (and 3) when their names say so; otherwise the first video by name.
QStringList MovieFilesOf(const QStringList& videos) {
    // There are three empty slots for CDs 1 to 3, and only the first video seen for each CD is
    // kept.
    QStringList byCd(3);
    for (const QString& video : videos)
        if (const int cd = CdOf(video); cd > 0 && byCd[cd - 1].isEmpty()) byCd[cd - 1] = video;
    // A multi-CD movie needs both CD 1 and CD 2, and CD 3 is added only beside them. A lone CD 2
    // or CD 3 falls back to the first video.
    if (!byCd[0].isEmpty() && !byCd[1].isEmpty())
        return byCd[2].isEmpty() ? QStringList{byCd[0], byCd[1]} : byCd;
    // Without usable marks, the first video in sorted order is the movie. No videos give an empty
    // list.
    return videos.isEmpty() ? QStringList() : QStringList{videos.first()};
}

QList<ProposedLanguage> LanguagesOf(const QStringList& audio, int cds) {
    QMap<QString, QStringList> tracks;  // by TrackKey, files in CD order
    for (const QString& file : audio) {
        QStringList& files = tracks[TrackKey(file)];
        // Each new track gets one empty slot per CD.
        if (files.isEmpty()) files = QStringList(cds);
        // With one CD, every file counts as CD 1 whatever its name. With more, an unmarked file or
        // one beyond the count fills no slot, and a second file for a filled slot is dropped.
        const int cd = cds > 1 ? CdOf(file) : 1;
        if (cd >= 1 && cd <= cds && files[cd - 1].isEmpty()) files[cd - 1] = file;
    }
    QList<ProposedLanguage> languages;
    // QMap iteration yields the tracks in the order of their keys.
    for (const QStringList& files : tracks) {
        if (files.contains(QString())) continue;  // a CD without its file
        // The language is read from the CD 1 file's name.
        const auto [shortName, longName] = LanguageOf(files.first());
        languages.append({files, shortName, longName});
    }
    return languages;
}

}  // namespace

FolderProposal ProposeFromFolder(const QStringList& files, const QStringList& folders) {
    FolderProposal proposal;
    QStringList videos, audio;
    for (const QString& file : Sorted(files)) {
        const QString extension = Extension(file);
        if (kVideoExtensions.contains(extension)) videos.append(file);
        if (kAudioExtensions.contains(extension)) audio.append(file);
        if (kSubtitleFormats.contains(extension)) {
            const auto [shortName, longName] = LanguageOf(file);
            proposal.Subtitles.append({file, shortName, longName});
            // Only the first subtitle in sorted order chooses the format, so "a.sub" before
            // "b.srt" gives format 3.
            if (proposal.SubtitleFormat < 0) proposal.SubtitleFormat = kSubtitleFormats[extension];
        }
    }
    proposal.MovieFiles = MovieFilesOf(videos);
    // The CD count is the number of movie files, or 1 when no video was found.
    proposal.Languages = LanguagesOf(audio, std::max<int>(1, proposal.MovieFiles.size()));
    // When several subfolders match VIDEO_TS in any letter case, the last one in the list wins.
    for (const QString& folder : folders)
        if (folder.compare(QStringLiteral("VIDEO_TS"), Qt::CaseInsensitive) == 0)
            proposal.DvdFolder = folder;
    return proposal;
}

}  // namespace lumora
