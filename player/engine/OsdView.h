// What the on-screen display needs of the layer that draws it over the movie window: the height
// of its labels, drawing a scene, being shown as a whole, and the mouse on its bars.
#pragma once

#include <QSize>
#include <functional>

#include "player/osd/OsdScene.h"

namespace lumora {

// The mouse on the layer, in the layer's pixels.
struct OsdMouse {
    std::function<void(int x)> MarkerPressed;  // the left button on the seek marker
    std::function<void(int x)> MarkerMoved;    // the pointer moves while it is held
    std::function<void()> MarkerReleased;
    std::function<void(int x)> SeekBackgroundPressed;  // x from the bar's left
    std::function<void(int chapter)> ChapterMarkReleased;
    std::function<void(int y)> VolumePressed;  // y from the volume background's top
    // A button released anywhere else on the layer.
    std::function<void()> BackgroundReleased;
};

class OsdView {
  public:
    virtual ~OsdView() = default;
    // The layer's size: the screen the display is laid out on.
    virtual QSize LayerSize() const = 0;
    // The height of a one-line label in a font of that pixel height.
    virtual int LabelHeight(int fontHeight) const = 0;
    // Draws scene, repainting only what differs from the scene drawn before.
    virtual void ShowScene(const OsdScene& scene) = 0;
    virtual void ShowLayer(bool shown) = 0;
    virtual bool LayerShown() const = 0;
    virtual void SetMouse(OsdMouse mouse) = 0;
};

}  // namespace lumora
