/*
 * Reads a video file's header with libavformat to find its frame rate and frame count. The first
 * video stream that is not an attached picture and has a usable rate is chosen. Its frames are
 * counted from the index for formats that index every frame; otherwise the stream's own count is
 * used, or an estimate from its duration.
 */
#include "platform/media/VideoStreamProbe.h"

#include <QFile>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace lumora {

extern "C" {
#include <libavformat/avformat.h>
}

namespace {
// Containers whose index has one entry for every frame of a stream. An empty entry is a
// dropped frame that is never decoded, so it is not counted.
constexpr std::array kFullyIndexedFormats = {"avi", "mov,mp4,m4a,3gp,3g2,mj2"};

// format->name is libavformat's comma-separated name list, so it is compared as a whole string.
bool indexesEveryFrame(const AVInputFormat* format) {
    for (const char* name : kFullyIndexedFormats)
        if (std::strcmp(format->name, name) == 0) return true;
    return false;
}

std::int64_t countIndexedFrames(AVStream* stream) {
    std::int64_t count = 0;
    const int entries = avformat_index_get_entries_count(stream);
    for (int i = 0; i < entries; ++i)
        if (avformat_index_get_entry(stream, i)->size > 0) ++count;
    return count;
}

// The average rate is preferred; the fallback may itself be 0/0, and a stream with such a rate is
// skipped by the caller.
AVRational streamRate(const AVStream* stream) {
    if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0)
        return stream->avg_frame_rate;
    return stream->r_frame_rate;
}

std::int64_t streamFrames(const AVFormatContext* context, AVStream* stream, AVRational rate) {
    if (indexesEveryFrame(context->iformat)) {
        // An empty count, as with an index that was not read, falls through to the other sources.
        if (const std::int64_t counted = countIndexedFrames(stream)) return counted;
    }
    if (stream->nb_frames > 0) return stream->nb_frames;
    // E.g. a duration of 90000 in a 1/90000 time base is 1 s, which at 25/1 gives 25 frames.
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE && rate.num > 0)
        return std::llround(stream->duration * av_q2d(stream->time_base) * av_q2d(rate));
    return 0;
}

struct InputCloser {
    // avformat_close_input needs the address of a pointer, so it is given this copy.
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
}  // namespace

VideoStreamFacts probeVideoStream(const QString& path) {
    VideoStreamFacts facts;
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return facts;
    std::unique_ptr<AVFormatContext, InputCloser> context(raw);
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        AVStream* stream = context->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO ||
            (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            continue;
        const AVRational rate = streamRate(stream);
        if (rate.num <= 0 || rate.den <= 0) continue;
        facts.found = true;
        facts.rateNum = rate.num;
        facts.rateDen = rate.den;
        facts.frames = streamFrames(context.get(), stream, rate);
        // Only the first stream that qualifies is reported.
        break;
    }
    return facts;
}

}  // namespace lumora
