// The transport's view of the video preview's media control.
#pragma once

#include "authoring/shell/Transport.h"
#include "platform/media/MediaControl.h"

namespace lumora {

// Forwards each transport call unchanged to the media control it holds by reference, so that
// control must outlive this object.
class MediaTransport : public TransportMedia {
  public:
    explicit MediaTransport(MediaControl& control) : control_(control) {}

    bool FullyOpen() const override {
        // The media counts as open only once the control's ready state reaches complete; every
        // earlier state reads as not open.
        return control_.ReadyState() == MediaControl::mpReadyStateComplete;
    }
    int PlayState() const override { return control_.PlayState(); }
    void Play() override { control_.Play(); }
    void Pause() override { control_.Pause(); }
    void SetTimeUnits(bool seconds) override {
        // True switches the control's display to time and false to frames.
        control_.SetDisplayMode(seconds ? MediaControl::mpTime : MediaControl::mpFrames);
    }
    double Duration() const override { return control_.Duration(); }
    double CurrentPosition() const override { return control_.CurrentPosition(); }
    void SetCurrentPosition(double position) override { control_.SetCurrentPosition(position); }
    void SetRate(double rate) override { control_.SetRate(rate); }

  private:
    MediaControl& control_;
};

}  // namespace lumora
