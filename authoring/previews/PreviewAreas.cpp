/*
 * Tracks mouse drawing on both previews and turns the result into selection text. Each drawing
 * gets its size first, then Press, Move and Release from the mouse. Press sets an anchor, Move
 * rebuilds the area from the anchor and the pointer, and AreaText reads the area once there is
 * one.
 */
#include "authoring/previews/PreviewAreas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/media/FrameRate.h"

namespace lumora {
namespace {

QString AreaText(int left, int top, int right, int bottom) {
    // Example: 10, 20, 110, 70 gives "10,20-110,70".
    return QStringLiteral("%1,%2-%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}

}  // namespace

QString AreaTextOf(const VideoArea& area) { return AreaText(area.X1, area.Y1, area.X2, area.Y2); }

void VideoAreaDrawing::setVideoSize(int width, int height) {
    videoWidth_ = width;
    videoHeight_ = height;
}

void VideoAreaDrawing::Clamp(int& x, int& y) const {
    // On a 720 x 576 video, x = -5 becomes 0 and x = 800 becomes 719.
    if (videoWidth_ <= 0 || videoHeight_ <= 0) return;
    x = std::clamp(x, 0, videoWidth_ - 1);
    y = std::clamp(y, 0, videoHeight_ - 1);
}

void VideoAreaDrawing::Press(int x, int y) {
    Clamp(x, y);
    area_ = VideoArea{x, y, x, y};
    anchorX_ = x;
    anchorY_ = y;
    drawing_ = true;
    // drawn_ is never reset, so AreaText keeps the last area after the release.
    drawn_ = true;
}

void VideoAreaDrawing::Move(int x, int y) {
    if (!drawing_) return;
    Clamp(x, y);
    // Dragging left still keeps X1 <= X2: anchor 100 and pointer 40 give X1 40 and X2 100.
    area_ = VideoArea{std::min(anchorX_, x), std::min(anchorY_, y), std::max(anchorX_, x),
                      std::max(anchorY_, y)};
}

std::optional<QString> VideoAreaDrawing::AreaText() const {
    if (!drawn_) return std::nullopt;
    return AreaTextOf(area_);
}

void PictureAreaDrawing::setPictureSize(int width, int height) {
    pictureWidth_ = width;
    pictureHeight_ = height;
}

bool PictureAreaDrawing::OnRectangle(int x, int y) const {
    return area_.Visible && x >= area_.Left && x < area_.Left + area_.Width && y >= area_.Top &&
           y < area_.Top + area_.Height;
}

void PictureAreaDrawing::Press(AreaButton button, int x, int y) {
    // A press on the shown rectangle with any button drags it, and the anchor becomes the offset
    // inside it, so the rectangle keeps its place under the pointer.
    if (OnRectangle(x, y)) {
        anchorX_ = x - area_.Left;
        anchorY_ = y - area_.Top;
        moving_ = true;
    } else if (button == AreaButton::Left) {
        area_ = PictureArea{x, y, 1, 1, true};
        anchorX_ = x;
        anchorY_ = y;
        drawing_ = true;
    }
}

void PictureAreaDrawing::Move(int x, int y) {
    if (drawing_) {
        // Points outside the picture are dropped, not clamped, so the rectangle keeps its last
        // shape inside the picture.
        if (x < 0 || x >= pictureWidth_ || y < 0 || y >= pictureHeight_) return;
        area_.Left = std::min(x, anchorX_);
        area_.Top = std::min(y, anchorY_);
        // Both edges count: anchor 10 and pointer 14 give a width of 5.
        area_.Width = std::abs(x - anchorX_) + 1;
        area_.Height = std::abs(y - anchorY_) + 1;
    } else if (moving_) {
        // A fast drag past an edge still ends with the rectangle on that edge.
        area_.Left = std::clamp(x - anchorX_, 0, std::max(0, pictureWidth_ - area_.Width));
        // On a 320-wide picture, a 100-wide rectangle's Left stays in 0..220; max(0, …) keeps the
        // upper bound from going below zero when the rectangle is larger than the picture.
        area_.Top = std::clamp(y - anchorY_, 0, std::max(0, pictureHeight_ - area_.Height));
    }
}

void PictureAreaDrawing::Release(AreaButton button) {
    drawing_ = false;
    moving_ = false;
    if (button == AreaButton::Right) area_ = PictureArea{};
}

std::optional<QString> PictureAreaDrawing::AreaText() const {
    if (!area_.Visible) return std::nullopt;
    // Left 10 with Width 5 gives a right edge of 14.
    return lumora::AreaText(area_.Left, area_.Top, area_.Left + area_.Width - 1,
                            area_.Top + area_.Height - 1);
}

double MeasuredFrameRate(double frames, double seconds, double previous) {
    // With no length in seconds, the previous rate is kept instead of dividing by zero.
    if (seconds == 0) return previous;
    return CutFrameRate(frames, seconds);
}

}  // namespace lumora
