// The titles of a DVD's own files (a VIDEO_TS folder, or one of its IFO files), with their
// chapter starts as frames at each title's own frame rate, read with libdvdread.
#pragma once

#include <QString>
#include <vector>

namespace lumora {

struct DvdTitle {
    int Number = 0;  // as the disc numbers its titles, from 1
    double Seconds = 0;
    double FrameRate = 0;                  // 25 or 29.97
    std::vector<long long> ChapterFrames;  // in chapter order; the first is normally 0
};

struct DvdTitles {
    std::vector<DvdTitle> Titles;  // the longest first
    QString Error;                 // why nothing could be read; empty on success
};

// path: a VIDEO_TS folder, the folder holding one, VIDEO_TS.IFO, or a title set's VTS_nn_0.IFO
// (then only the titles of that set).
DvdTitles ReadDvdTitles(const QString& path);

}  // namespace lumora
