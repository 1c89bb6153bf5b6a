#pragma once

#include <cstdint>

namespace lumora {

// Where the frames of an open file lie in time, and the play range inside them.
//
// Positions the player keeps are frame numbers. A file with a picture counts its own frames at
// the video's own rate, so its length in seconds is frames / rate whatever the container
// claims; a file with sound only is counted in frames of a fixed nominal rate so that frame
// units still work for it.
class MediaTimeline {
  public:
    static constexpr int kNominalRate = 25;

    MediaTimeline() = default;  // nothing open: length 0
    static MediaTimeline Picture(std::int64_t frames, int rateNum, int rateDen);
    static MediaTimeline Sound(double seconds);

    bool HasPicture() const { return picture_; }
    std::int64_t Frames() const { return frames_; }
    double Seconds() const { return SecondsOfFrame(static_cast<double>(frames_)); }

    double SecondsOfFrame(double frame) const;
    // The frame shown at a media time: frames of a picture sit on the rate's grid, so the time
    // of a shown frame is rounded to it; sound is counted in whole frames passed.
    double FrameAt(double seconds) const;
    // The media time to seek to for a frame: its own start, which is where an exact seek lands
    // on it (clamped into the file).
    double SeekSecondsForFrame(double frame) const;

    // Play range in frames; -1 leaves that end open (start of file, end of file).
    void SetSelection(double start, double end);
    double SelectionStart() const { return selStart_; }
    double SelectionEnd() const { return selEnd_; }
    double RangeFirstFrame() const;
    double RangeLastFrame() const;
    // Where playback has to end: a quarter frame into the last frame of the range, or of the
    // file, so that frame is shown and the next one is not (a longer sound track is cut off);
    // negative when playback runs to the file's own end.
    double PlayEndSeconds() const;
    double FileEndSeconds() const;

  private:
    double ClampFrame(double frame) const;

    bool picture_ = false;
    std::int64_t frames_ = 0;
    int rateNum_ = kNominalRate;
    int rateDen_ = 1;
    double selStart_ = -1;
    double selEnd_ = -1;
};

}  // namespace lumora
