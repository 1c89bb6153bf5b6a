// The on-screen display over the fullscreen picture: its pages (off, mode 1, mode 2), the brief
// display of the volume, mode and chapter elements with their off timers, the texts the other
// parts hand it, and the mouse on its seek and volume bars. It keeps one scene and hands it to
// the layer that draws it.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "player/engine/PlayerContext.h"
#include "player/osd/OsdScene.h"

namespace lumora {

class OsdView;

// Why an element is shown briefly: each has its own option.
enum class OsdFlash { Volume, Mode, Chapter, ChapterJump };

class OnScreenDisplay : public QObject {
    Q_OBJECT
  public:
    explicit OnScreenDisplay(PlayerContext& context, QObject* parent = nullptr);

    int OsdPage() const { return page_; }
    // Shows the elements page m (0 off, 1, 2) includes; only while something with a position
    // plays.
    void ShowOsdPage(int m);
    // The ToggleOSD command: off, mode 1, mode 2 (when in use), off.
    void ToggleOsdPage();
    void FlashOsdElement(OsdFlash why);
    // The layer as a whole: shown only in fullscreen once the overlay is placed.
    void SetOverlayShown(bool shown);
    // A button released on the layer away from its bars.
    std::function<void()> BackgroundClicked;

    // The texts and values of the elements.
    void RefreshClock(int seconds, int frame, int length);
    void RemainingChanged(bool remaining);
    void SetModeText(const QString& text);
    void ShowChapterLabels(const QString& caption, const QString& number, const QString& name);
    void SetTitle(const QString& text);
    void SetLanguageText(const QString& text);
    void SetSubtitleText(const QString& text);
    void RefreshVolume();
    // A video was loaded: its resolution and the time-scale labels.
    void VideoLoaded();
    // The movie starts: one mark per chapter on the seek bar (none for an empty movie).
    void PlaceChapterMarks();
    void HideChapterMarks();

    const OsdScene& Scene() const { return scene_; }

  private:
    // Fullscreen, the transparent overlay, its placement finished.
    bool Placed() const;
    bool Positioned() const;
    void Show();
    // The layout for the layer's size, with the marker and the chapter marks put on it.
    void LayOut();
    void PlaceMarks();
    void OffTimerFired(int tag);
    QTimer* TimerOf(int tag);

    void MarkerPressed(int x);
    void MarkerMoved(int x);
    void MarkerReleased();
    void SeekBackgroundPressed(int x);
    void ChapterMarkReleased(int chapter);
    void VolumePressed(int y);

    PlayerContext& context_;
    OsdView& view_;
    OsdScene scene_;
    int page_ = 0;
    QTimer tmrModeOff_;
    QTimer tmrChapOff_;
    QTimer tmrVolumeOff_;
    // Where the marker and the chapter marks were put, to put them again on a new layout.
    int frame_ = 0;
    int length_ = 0;
    std::vector<int> markFrames_;
    int markLength_ = 0;
    // Dragging the seek marker: where it was grabbed.
    bool dragging_ = false;
    int grabX_ = 0;
    int grabLeft_ = 0;
};

}  // namespace lumora
