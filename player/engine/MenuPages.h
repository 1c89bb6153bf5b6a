// The menu of a disc: opening it (the menu video or a menu of still pictures, its size, the
// selections' grid, the background audio), activating pages, the page timers, the end of a page
// with its end action or jump, the automatic movie start after idle time, and the way back into
// the menu from the movie or a special feature.
#pragma once

#include <QObject>
#include <QTimer>

#include "common/PopupTexts.h"
#include "player/engine/PlayerContext.h"

namespace lumora {

class MenuPages : public QObject {
    Q_OBJECT
  public:
    explicit MenuPages(PlayerContext& context, QObject* parent = nullptr);

    // Starts the idle count, which runs from start to exit.
    void Start();

    // Opens the menu of the disc just read; false when it stopped the player.
    bool StartMenu();
    // Loads the still pages' background audio, if any; false when it stopped the player.
    bool StartMenuAudio();
    void ActivatePage(int n);
    void EndOfPage();
    // The menu video went from playing to stopped.
    void EndOfMenuMedia();
    // Back from the movie (kind 1: the menu page) or a special feature (kind 2: the specials
    // page).
    void EnterMenu(int kind);
    // The page timers end: a movie starts or everything stops.
    void StopPageTimers();

    // The menu takes clicks, keys and timers: it is shown and no CD prompt waits.
    bool MenuActive() const;

  private:
    void ShowPicture(const NavPage& page);
    void StartPageVideo(int n, const NavPage& page);
    void tmrPlayTimer();
    void tmrPictureDurationTimer();
    void tmrDoEndOfPageTimer();
    void tmrMenuInactTimer();
    void Fail(Popup popup);

    PlayerContext& context_;
    QTimer tmrPlay_;
    QTimer tmrPictureDuration_;
    QTimer tmrDoEndOfPage_;
    QTimer tmrMenuInact_;
};

}  // namespace lumora
