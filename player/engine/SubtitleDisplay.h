// The subtitle of the main movie on screen: which cue is current (moved by the heartbeat,
// found again after starts, seeks and subtitle changes), how long it stays, and its lines styled
// and laid out on the subtitle layer. Also the choice of subtitle by the subtitle commands.
#pragma once

#include <QJsonArray>

#include "player/engine/PlayerContext.h"
#include "player/subtitles/SubtitleLayout.h"
#include "player/subtitles/SubtitleStyling.h"

namespace lumora {

class SubtitleDisplay {
  public:
    explicit SubtitleDisplay(PlayerContext& context);

    // Every heartbeat: moves to the next cue when its start is reached and draws the current one.
    void AdvanceSubtitleCue();
    // Finds the cue of the current frame again; the next heartbeat draws it.
    void SyncSubtitleCue();
    // Draws the current cue, or removes it when it has run out.
    void ShowSubtitleCue();
    // Empties all ten labels.
    void ClearSubtitleLabels();

    // Item n of the subtitle list: subtitle n, anything else none.
    void ChooseSubtitle(int n);

    int CueIndex() const { return cueIndex_; }

  private:
    // The table of the current subtitle; nullptr without subtitles or for a number outside
    // 1..SubtitleCount.
    const SubtitleTable* CurrentTable() const;
    QJsonArray ShownLines() const;

    PlayerContext& context_;
    int cueIndex_ = 1;
    int shownCue_ = -1;
    QSize laidOutOn_;
    StyledCue shown_;
    SubtitleLayout layout_;
};

}  // namespace lumora
