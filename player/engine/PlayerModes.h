// Play and Stop, the two modes (LUMO mode for discs, FILE mode for the playlist), the three disc
// sources (the CD drive, a description file, Quick-INI), dropped files and the end of the media.
#pragma once

#include <QObject>

#include "player/engine/PlayerContext.h"

namespace lumora {

class PlayerModes : public QObject {
    Q_OBJECT
  public:
    explicit PlayerModes(PlayerContext& context, QObject* parent = nullptr);

    // The Play command: starts what the settings select, resumes, or restarts a file.
    void PlayOrResume();
    // Back to Idle, from anywhere; remembers where the movie was. Cannot fail.
    void StopPlayback();
    // The stop after a failed start that began at start (the session's StartCount then): a
    // start or stop while its message was read has taken over, and is left alone.
    void StopFailedStart(int start);
    // LUMO mode from Idle: reads the description and starts the movie.
    bool StartDisc();
    void SwitchFileMode();
    void CycleMovieSource();
    // Asks for the three Quick-INI files and plays them.
    void ComposeQuickIni();
    // A file dropped on the control bar.
    void DropFiles(const QString& name);
    // The video went from playing to stopped.
    void EndOfMedia();

  private:
    void CommonTail();
    bool LoadDescription();

    PlayerContext& context_;
    bool starting_ = false;      // a start from Idle is under way
    bool startStopped_ = false;  // and a stop came while it waited
};

}  // namespace lumora
