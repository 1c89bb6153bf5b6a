// Chapter starts from a DVD's IFO file as an external converter writes it out (key=value lines):
// the program table's entry cells and the cells' playback times give, for every chapter in
// order, the frame of the ripped movie it starts at.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/dvd/DvdTitles.h"

namespace lumora {

inline constexpr int kIfoPrograms = 100;
// The rate asked for first: 23.976 frames a second, in thousandths.
inline constexpr int kIfoPresetMilliRate = 23976;

struct IfoChapter {
    int Number = 0;
    long long StartFrame = 0;
};

struct IfoImport {
    std::vector<IfoChapter> Chapters;  // those found before an error, in order
    // Why reading stopped early (empty when it read to the end) and the line (1-based).
    QString Error;
    int ErrorLine = 0;
    // Lines passed over that an author may want to know about.
    QStringList Notes;
};

// The frame rate typed in thousandths of a frame per second: a positive whole number.
std::optional<int> IfoMilliRate(const QString& text);

IfoImport ReadIfoChapters(const QStringList& lines, int milliRate);

// A DVD title's chapter starts as chapters 1, 2, ...
std::vector<IfoChapter> ChaptersOfTitle(const DvdTitle& title);
// How the title picker shows a title: "Title 1: 1:45:03, 28 chapters, 25 fps".
QString DvdTitleText(const DvdTitle& title);

// The chapters as description lines: "n=frame Chapter n", each ended by CR LF.
QString IfoChapterLines(const std::vector<IfoChapter>& chapters);

}  // namespace lumora
