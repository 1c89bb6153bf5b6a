// The disc's main movie and its special features: whole-movie frames across up to three CDs,
// loading the file of a CD or a special, the CD prompt, seeking, chapters, and the ends of a CD,
// of the movie and of a special feature.
#pragma once

#include "player/engine/PlayerContext.h"

class QEventLoop;

namespace lumora {

class MoviePlayback {
  public:
    explicit MoviePlayback(PlayerContext& context);

    // The video position in whole-movie frames (0 for a CD number outside 1..3).
    int CurrentMovieFrame() const;
    // The CDs' frames added up for a disc on several CDs, else the length of the video loaded.
    int MovieLengthFrames() const;

    bool StartMainMovie(int frame);
    bool StartSpecial(int n, int frame);
    // What a load of the main movie does when the language's sound file does not load: abort
    // (a language chosen now, a CD change), or go on in the primary language (a start).
    enum class LanguageFailure { Abort, PrimaryLanguage };
    // Index 1..3 a CD of the main movie; 4 and above special feature index - 3.
    bool LoadMovieFile(int index, LanguageFailure onLanguageFailure = LanguageFailure::Abort);
    // Asks for CD n until it is found in a drive or the user cancels; true when found.
    bool RequestCd(int n);
    void SeekMovieFrame(int frame);
    void ReturnToMovie();
    void MenuButton();
    void PreviousChapterOrFile();
    void NextChapterOrFile();
    // Seeks to a chapter's start, makes it the current one and shows it.
    void GoToChapter(int chapter);
    // The chapter the position lies in becomes the current one.
    void ResyncChapter();
    // Plays the video from where it stands, with its secondary language in step.
    void PlaySynchronised();

    // The video ended while the main movie or a special feature played.
    void EndOfMovieMedia();
    // Heartbeat: reads both drives' descriptions shortly before the end of CD 1, so a drive
    // holding CD 2 has spun up when it is needed.
    void EarlyLookAtSecondCd();

    // Ends a CD prompt that is waiting (Stop, Eject, Exit).
    void CancelCdPrompt();

  private:
    // A start goes to fullscreen first when the setting asks for it.
    void GoFullscreenForMovie();
    // After a start in fullscreen, the overlay is placed again (without a new countdown).
    void PlaceOverlayForMovie();
    void EnterMenu(int kind);
    // The drive holding CD n of the loaded movie, or empty.
    QString FindCdInDrives(int n);
    void MoveDiscFolders(const QString& root);

    PlayerContext& context_;
    QEventLoop* promptWait_ = nullptr;  // the CD prompt's wait while it runs
};

}  // namespace lumora
