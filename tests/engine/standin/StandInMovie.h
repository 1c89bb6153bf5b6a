// The movie window without a window: its two stand-in players, and a record of what the engine
// asked it to show, where, and how.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

#include "player/engine/EngineViews.h"
#include "player/engine/OsdView.h"
#include "player/engine/SubtitleView.h"
#include "tests/engine/standin/StandInPlayer.h"

namespace lumora::test {

// Lines measured as if every character were half the font's size wide.
class StandInSubtitles : public SubtitleView {
  public:
    // Width is characters × Size / 2 and height is Size × 3 / 2, worked left to right in integers:
    // "Hello" at size 20 gives 50×30, and at size 21 gives 105 / 2 = 52 by 31.
    QSize MeasureLine(const SubtitleFont& font, const QString& text) const override {
        return {static_cast<int>(text.size()) * font.Size / 2, font.Size * 3 / 2};
    }
    // The layer size can be changed by tests and starts at the same 1280×1024 as ScreenSize, with
    // its origin at 0,0.
    QSize LayerSize() const override { return Size; }
    QPoint LayerOrigin() const override { return {}; }
    void ShowCue(const StyledCue& cue, const SubtitleLayout&) override { Shown = cue; }
    void ClearCue() override { Shown = {}; }
    // Only the first line's text is checked. ClearCue resets it to empty, so false means nothing
    // is on screen.
    bool CueShown() const override { return !Shown.Text[0].Text.isEmpty(); }
    void SetLayerShown(bool shown) override { Visible = shown; }
    bool LayerShown() const override { return Visible; }

    QSize Size{1280, 1024};
    StyledCue Shown;
    bool Visible = true;
};

class StandInOsd : public OsdView {
  public:
    QSize LayerSize() const override { return {1280, 1024}; }
    // Labels are a quarter taller than the font, in integers: 16 gives 20 and 10 gives 12.
    int LabelHeight(int fontHeight) const override { return fontHeight * 5 / 4; }
    void ShowScene(const OsdScene& scene) override { Scene = scene; }
    void ShowLayer(bool shown) override { Visible = shown; }
    bool LayerShown() const override { return Visible; }
    void SetMouse(OsdMouse mouse) override { Mouse = std::move(mouse); }

    OsdScene Scene;
    bool Visible = false;
    OsdMouse Mouse;
};

// Records every request the engine makes into public fields that the tests read. The players are
// the only parts with behaviour.
class StandInMovie : public MovieView {
  public:
    StandInPlayer& MPlayer() override { return video; }
    StandInPlayer& APlayer() override { return audio; }
    void SetVideoArea(const QRect& area) override { VideoArea = area; }
    QRect VideoAreaRect() const override { return VideoArea; }
    void ShowVideoArea(bool shown) override { VideoShown = shown; }
    void ShowMenuPicture(bool shown) override { MenuPictureShown = shown; }
    void ClearMenuPicture() override { MenuPicture = {}; }
    void ShowWindow(bool shown) override { WindowVisible = shown; }
    bool WindowShown() const override { return WindowVisible; }
    // Only the picture size is kept: the first test compares ClientSize with the file's 640×360.
    void PlaceAbove(const QRect&, QSize picture) override { ClientSize = picture; }
    void MoveOutOfSight() override {}
    void SetCaptionText(const QString& text) override { Caption = text; }
    void SetMenuPicture(const QImage& picture) override { MenuPicture = picture; }
    // Only the size changes; the area's top-left corner stays where SetMenuPictureArea put it.
    void SetMenuPictureSize(QSize size) override { MenuPictureArea.setSize(size); }
    QRect MenuPictureRect() const override { return MenuPictureArea; }
    void SetMenuPictureHand(bool hand) override { MenuPictureHand = hand; }
    // The callbacks are kept so a test can act as the user; ReleaseOnMenuPicture calls the
    // released one.
    void SetMenuPictureMouse(std::function<void(int, QPoint)> released,
                             std::function<void(QPoint)> moved) override {
        menuReleased_ = std::move(released);
        menuMoved_ = std::move(moved);
    }
    void MovePointerTo(QPoint point) override { Pointer = point; }
    QPoint PointerPosition() const override { return Pointer; }
    QSize ScreenSize() const override { return {1280, 1024}; }
    void SetFullscreen(bool fullscreen) override { Fullscreen = fullscreen; }
    void SetMenuPictureArea(const QRect& area) override { MenuPictureArea = area; }
    SubtitleView& SubtitleLayer() override { return subtitles; }
    void SetTopmost(bool topmost) override { Topmost = topmost; }
    void BringWindowToFront() override {}
    void ShowCountdown(int) override {}
    void CoverWithBlack(bool covered) override { Black = covered; }
    void SetWindowClick(std::function<void()> clicked) override {
        windowClicked_ = std::move(clicked);
    }
    OsdView& OsdLayer() override { return osd; }
    void ShowHint(const QString& text, int) override { Hint = text; }
    void SetHintClick(std::function<void()>) override {}

    // A button released over the still menu picture at that point of it.
    void ReleaseOnMenuPicture(int button, QPoint at) {
        // Does nothing until the engine has set a handler.
        if (menuReleased_) menuReleased_(button, at);
    }

    StandInPlayer video;
    StandInPlayer audio;
    StandInSubtitles subtitles;
    StandInOsd osd;
    // Starts at 1×1 until the engine sets an area. The menu test scales its click from whatever
    // area the engine set.
    QRect VideoArea{0, 0, 1, 1};
    QRect MenuPictureArea;
    QSize ClientSize;
    QImage MenuPicture;
    QString Caption;
    QString Hint;
    QPoint Pointer;
    bool VideoShown = false;
    bool MenuPictureShown = false;
    bool MenuPictureHand = false;
    bool WindowVisible = false;
    bool Fullscreen = false;
    bool Topmost = false;
    bool Black = false;

  private:
    std::function<void(int, QPoint)> menuReleased_;
    std::function<void(QPoint)> menuMoved_;
    std::function<void()> windowClicked_;
};

}  // namespace lumora::test
