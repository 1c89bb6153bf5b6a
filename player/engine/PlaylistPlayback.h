// FILE mode: playing the playlist in order or shuffled, with repeat one or all, stepping to the
// next and previous file, and the end of a file.
#pragma once

#include <QRandomGenerator>
#include <QStringList>

#include "player/engine/PlayerContext.h"

namespace lumora {

class PlaylistPlayback {
  public:
    explicit PlaylistPlayback(PlayerContext& context);

    // Play from Idle: the current file, or the first one (of the shuffle order when shuffling).
    bool StartFilePlayback();
    void ToggleShuffle();
    void CycleRepeat();
    void NextFile();
    void PreviousFile();
    void EndOfFile();
    // Plays playlist entry item (from Idle as the play command does); outside the list nothing.
    void PlayEntry(int item);

    void ReplacePlaylist(const QStringList& entries);
    // Puts name first; every entry moves one place back (the last one drops off a full list).
    void InsertInFront(const QString& name);

  private:
    void Shuffle();
    bool LoadEntry(int item);
    void StepTo(int item, int shufflePosition);

    PlayerContext& context_;
    QRandomGenerator random_;
};

}  // namespace lumora
