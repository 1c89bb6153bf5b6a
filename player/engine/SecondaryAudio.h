// A disc's secondary languages: the audio file of the chosen language for the CD in use (from
// its hard-disk copy when there is one, after the copy popup when allowed), video and audio
// started together at the same position, the language changed during the movie, and the
// copies offered for deletion when the movie stops.
#pragma once

#include <optional>

#include "player/engine/AudioCopyPaths.h"
#include "player/engine/AudioPopupsView.h"
#include "player/engine/PlayerContext.h"

namespace lumora {

class SecondaryAudio {
  public:
    explicit SecondaryAudio(PlayerContext& context);

    // Without popups no copy is offered and none is deleted.
    void SetPopups(AudioPopupsView* popups) { popups_ = popups; }

    // Opens the chosen language's audio file for the CD in use; true when none is chosen.
    bool LoadSecondaryAudio();
    // Starts the video and, with a secondary language, the audio at the video's position after
    // the synchronisation wait (the window still draws; input waits).
    void PlaySynchronised();
    // A position was set: in the movie the chapter follows and a playing movie is aligned again.
    void PositionChanged();
    // n = 0 the primary language, else language n.
    void ChangeLanguage(int n);

    // Taken by the stop before the description is cleared: the copies the delete popup offers,
    // when it should come up.
    std::optional<CopyDeletion> CopiesOnStop() const;
    // The delete popup for them; nothing starts while it is open.
    void OfferDeletion(const CopyDeletion& deletion);

  private:
    QString ChooseAudioPath(int cd, const QString& onDisc);
    void HeldWait(int milliseconds);

    PlayerContext& context_;
    AudioPopupsView* popups_ = nullptr;
    bool syncing_ = false;
};

}  // namespace lumora
