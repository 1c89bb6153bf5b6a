#pragma once

#include <QString>
#include <cstdint>

namespace lumora {

// What the container says about a file's first video stream: its own frame rate and how many
// frames it holds. The container's overall duration is no use for this (a sound track that
// runs longer than the picture makes it longer), so the frames are counted from the stream.
struct VideoStreamFacts {
    bool found = false;
    int rateNum = 0;
    int rateDen = 1;
    std::int64_t frames = 0;  // 0 when the container does not tell
};

VideoStreamFacts probeVideoStream(const QString& path);

}  // namespace lumora
