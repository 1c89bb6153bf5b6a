// The areas an author draws with the mouse on the two previews, in the "left,top-right,bottom" form
// selections are written in. Both count both edges: a click is an area of 1 x 1 pixel, and the
// player hits a point on any edge.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

// The video preview's area, in pixels of the video: X1 <= X2, Y1 <= Y2.
struct VideoArea {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// X1 + "," + Y1 + "-" + X2 + "," + Y2.
QString AreaTextOf(const VideoArea& area);

// A press sets the anchor, moves span the area between the anchor and the pointer, a release ends
// the drawing; the area stays until the next press. Points beyond the video's edges count as on
// the edge, so the area always lies on the picture.
class VideoAreaDrawing {
  public:
    // 0 x 0 while no video is open: points are then taken as they come.
    void setVideoSize(int width, int height);
    void Press(int x, int y);
    void Move(int x, int y);
    void Release() { drawing_ = false; }

    const VideoArea& area() const { return area_; }
    // The area to insert into a description; nullopt until one has been drawn.
    std::optional<QString> AreaText() const;

  private:
    void Clamp(int& x, int& y) const;

    VideoArea area_;
    int videoWidth_ = 0, videoHeight_ = 0;
    int anchorX_ = 0, anchorY_ = 0;
    bool drawing_ = false;
    bool drawn_ = false;
};

// The picture preview's rectangle, in pixels of the picture.
struct PictureArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
};

enum class AreaButton { Left, Right, Other };

// A left press on the picture starts a rectangle at the point; moves inside the picture span it
// between anchor and pointer; a press on the rectangle drags it, never past the picture's edges;
// releasing the right button removes it. Loading another picture leaves it as it is.
class PictureAreaDrawing {
  public:
    void setPictureSize(int width, int height);

    // x, y in pixels of the picture.
    void Press(AreaButton button, int x, int y);
    void Move(int x, int y);
    void Release(AreaButton button);

    const PictureArea& area() const { return area_; }
    // left,top-(left+width-1),(top+height-1); nullopt while no rectangle is shown.
    std::optional<QString> AreaText() const;

  private:
    bool OnRectangle(int x, int y) const;

    PictureArea area_;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    int anchorX_ = 0, anchorY_ = 0;  // drawing: a picture point; moving: in the rectangle
    bool drawing_ = false;
    bool moving_ = false;
};

// The frame rate measured on opening a video: frames over seconds cut to three decimals; the
// previous rate when the video reports no length in seconds.
double MeasuredFrameRate(double frames, double seconds, double previous);

}  // namespace lumora
