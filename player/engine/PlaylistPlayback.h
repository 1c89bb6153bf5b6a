// FILE mode: playing the playlist in order or shuffled, with repeat one or all, stepping to the
// next and previous file, and the end of a file.
#pragma once

#include <QRandomGenerator>
#include <QStringList>

#include "player/engine/PlayerContext.h"
#include "player/engine/PlaylistEditorView.h"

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
    QStringList PlaylistEntries() const;

    void SetEditor(PlaylistEditorView* editor) { editor_ = editor; }
    // The playlist editor on the playlist: OK stores its list and saves the settings, Cancel
    // changes nothing. Nothing while it is open already.
    void EditPlaylist();
    // Puts name first; every entry moves one place back (the last one drops off a full list).
    void InsertInFront(const QString& name);

  private:
    void Shuffle();
    bool LoadEntry(int item);
    void StepTo(int item, int shufflePosition);

    PlayerContext& context_;
    QRandomGenerator random_;
    PlaylistEditorView* editor_ = nullptr;
    bool editorOpen_ = false;
};

}  // namespace lumora
