// Reading the disc's subtitle files (five formats) into the subtitle tables, and converting their
// times to frames of the movie.
#pragma once

#include <QString>

#include "common/MessageSink.h"
#include "player/disc/DiscDescription.h"

namespace lumora {

enum SubtitleFormatNumber {
    kFormatUnknown = -1,
    kFormatNative = 0,      // {start}{end}text, frames
    kFormatSubViewer1 = 1,  // [hh:mm:ss], seconds, no end
    kFormatSubRip = 2,      // milliseconds
    kFormatSubViewer2 = 3,  // milliseconds
    kFormatTmPlayer = 4,    // hh:mm:ss:text, seconds, no end
};

// The format a file's first line shows, or kFormatUnknown.
int DetectSubtitleFormat(QStringView firstLine);

// Fills Tables[1..SubtitleCount] from the subtitle files; reports problems through messages and
// never fails the disc.
void LoadSubtitleFiles(DiscDescription& disc, MessageSink& messages);

void ReportSubtitleError(MessageSink& messages, const QString& path, const QString& detail,
                         int line);

// Converts every table to frames at the movie's rate; afterwards SubtitleFormat is 0.
void ConvertSubtitlesToFrames(DiscDescription& disc, double framesPerSecond);

}  // namespace lumora
