// What the subtitle display needs of the layer that draws subtitles over the movie window: text
// measured in a font, the layer's size and place on the screen, and the ten labels shown or
// emptied.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include "player/subtitles/SubtitleLayout.h"
#include "player/subtitles/SubtitleStyling.h"

namespace lumora {

class SubtitleView {
  public:
    virtual ~SubtitleView() = default;
    // The width and line height of text drawn in font.
    virtual QSize MeasureLine(const SubtitleFont& font, const QString& text) const = 0;
    // The layer's size: the screen the lines are laid out on.
    virtual QSize LayerSize() const = 0;
    // The layer's top left on the screen.
    virtual QPoint LayerOrigin() const = 0;
    // Shows the labels of cue where layout puts them.
    virtual void ShowCue(const StyledCue& cue, const SubtitleLayout& layout) = 0;
    // Empties all ten labels (and removes an opaque strip).
    virtual void ClearCue() = 0;
    // True while the first text label has text.
    virtual bool CueShown() const = 0;
    // The layer as a whole: hidden, nothing of it shows and the heartbeat draws no cues.
    virtual void SetLayerShown(bool shown) = 0;
    virtual bool LayerShown() const = 0;
};

}  // namespace lumora
