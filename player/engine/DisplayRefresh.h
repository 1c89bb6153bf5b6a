// The control bar's refresh operations: they keep its display model up to date (buttons, time
// and chapter digits, title lines, indicators, labels, position bar, CD end markers, speed ball,
// volume) and hand it to the control bar to draw. Nothing here lets window events run.
#pragma once

#include "player/controlbar/ControlBarDisplay.h"
#include "player/engine/PlayerContext.h"

namespace lumora {

class DisplayRefresh {
  public:
    explicit DisplayRefresh(PlayerContext& context);

    const ControlBarDisplay& Display() const { return display_; }

    void RefreshButtons();
    void RefreshIndicators();
    // Time digits, position bar; every heartbeat.
    void RefreshClock();
    // The chapter or file number and its title, when the number changed.
    void RefreshChapterDisplay();
    // The chapter title lines and the movie window's caption.
    void ShowTitle(const QString& text);
    // All digits to 0, the position bar empty, what was shown forgotten.
    void ResetDisplay();
    void RefreshVolume();
    void ShowMute(bool muted);

    // The captions and visibility of the two digit groups.
    void ShowTimeDigits(bool shown);
    void ShowPlayingCaptions(NumberCaption number);
    void ShowClockCaption();
    void ShowNumberDigits(bool shown);
    void ToggleRemainingTime();

    void ShowLanguageLabel(const QString& shortName);  // empty: no language
    void ShowSubtitleLabel(const QString& shortName);  // empty: no subtitle
    void ShowFileEndMarkers();
    void HideFileEndMarkers();
    void SetSpeedBall(int position);  // 1..9; 0 hides it

  private:
    void Changed();

    PlayerContext& context_;
    ControlBarDisplay display_;
};

}  // namespace lumora
