// What the description wizard collects, page by page, and the description lines FINISH writes
// from it: the list entries as the wizard's lists hold them, and each section's lines.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "authoring/wizard/WizardFlow.h"
#include "player/disc/DescriptionKeys.h"

namespace lumora {

inline constexpr int kWizardCds = 3;

struct WizardData {
    // [MAIN], page 1
    QString Root;  // absolute
    QString Title;
    QString Id;
    bool MultiCd = false;
    int CdNumber = 1;
    int Delay = 1;
    // [MOVIE], page 2: folders are relative to the root, files to their folder
    QString MovieFolder = QStringLiteral(".");
    std::array<QString, kWizardCds> MovieFiles;   // AVIName, AVI2Name, AVI3Name
    std::array<QString, kWizardCds> MovieFrames;  // CD1Frames, CD2Frames, CD3Frames
    // page 3
    WizardFeatures Features;
    // [CHAPTERS], page 4: "frame title"
    QStringList Chapters;
    // [SPECIALS], page 5: "file title"
    int SpecialsCd = 1;
    QStringList Specials;
    // [LANGUAGES], page 6: "cd1 [cd2],short long"
    QString LanguagesFolder = QStringLiteral(".");
    bool MultipleAudioAvi = false;
    QString PrimaryShort, PrimaryLong;
    QStringList Languages;
    // [SUBTITLES], page 7: "file short long"
    QString SubtitlesFolder = QStringLiteral(".");
    int SubtitleFormat = 0;  // the position in the format list, 0 to 4
    QString DialogString;
    int SubtitleLines = 1;
    bool EstimateDisplayDuration = false;
    bool MaxDisplayDurationOn = false;
    int MaxDisplayDuration = 1;
    QStringList Subtitles;
    // [MENU], page 8
    QString MenuFolder = QStringLiteral(".");
    bool MenuAviOn = true, MenuAudioOn = true, MenuSizeOn = true;
    QString MenuAvi, MenuAudio, MenuSize;
    QString StartPage = QStringLiteral("1"), MenuPage = QStringLiteral("1");
    bool ChaptersPageOn = true, SpecialsPageOn = true;
    QString ChaptersPage = QStringLiteral("1"), SpecialsPage = QStringLiteral("1");
};

// The subtitle formats of page 7's list, in the order whose position FINISH writes.
inline constexpr const char* kSubtitleFormats[] = {"Lumora Player", "SubViewer/SubMagic < v.2.0",
                                                   "SubRip", "SubViewer v.2.0", "TMPlayer"};

// List entries as the lists show them and FINISH reads them.
QString ChapterEntry(const QString& frame, const QString& title);
QString SpecialEntry(const QString& file, const QString& title);
QString LanguageEntry(bool multiCd, const QString& file1, const QString& file2,
                      const QString& shortName, const QString& longName);
QString SubtitleEntry(const QString& file, const QString& shortName, const QString& longName);

// An entry split at its first blank (what a double click puts back into the two fields).
std::pair<QString, QString> SplitAtFirstBlank(const QString& entry);

// Why a file name cannot be written where the wizard writes it; empty when it can. A ";" starts
// a comment in a description line, so no name may hold one; a name in a list entry (a special,
// a language or a subtitle file) is cut at a blank or a "," when the entry is written.
QString FileNameProblem(const QString& name, bool inList);

struct WizardSectionLines {
    DescriptionSection Section;
    QStringList Lines;
};

// Every section FINISH writes, in writing order, with its lines; a section whose feature was not
// chosen has none.
std::vector<WizardSectionLines> WizardLines(const WizardData& data);

}  // namespace lumora
