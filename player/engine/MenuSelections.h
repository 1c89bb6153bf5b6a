// What happens on the selections of a menu page: clicks on the menu video and on the still
// picture, the pointing hand over a selection, the selection cursor moved by the cursor keys of
// the keyboard and the remote control, the select key, and the actions a selection runs.
#pragma once

#include <QObject>

#include "player/engine/PlayerContext.h"

namespace lumora {

class MenuSelections : public QObject {
    Q_OBJECT
  public:
    explicit MenuSelections(PlayerContext& context, QObject* parent = nullptr);
    ~MenuSelections() override;

    // A cursor key of the remote control (whose receiver holds back the repeats of a held key)
    // or of the keyboard's commands; both act on every call.
    enum class MenuKey {
        RemoteUp = 1,
        RemoteRight,
        RemoteDown,
        RemoteLeft,
        RemoteSelect,
        Up,
        Right,
        Down,
        Left,
        Select,
    };
    void MenuCursor(MenuKey menuKey);
    // Moves the mouse pointer onto the centre of the selection under the cursor.
    void PointAtCurrentSelection();
    // Runs "a1#a2#..." with "p1#p2#..." until one leaves the menu.
    void RunActions(const QString& actions, const QString& parameters);

    // The selection under the mouse pointer now, 0 for none or outside the menu.
    int PointerSelection() const;

    // Mouse handlers: on the menu video (pixels of the video area) and on the still picture
    // (points of the picture).
    void MPlayerMouseUp(int button, int shift, int x, int y);
    void MPlayerMouseMove(int button, int shift, int x, int y);
    void imgMenuMouseUp(int button, QPoint at);
    void imgMenuMouseMove(QPoint at);

  private:
    const NavPage* CurrentPage() const;
    // The selection at (x, y) of an area of size size, when the page has selections.
    int SelectionAt(const NavPage& page, QPointF at, QSize size) const;
    bool IsTransition(const NavPage& page) const;
    // The prohibition of a video page's early and late frames: true when the click or select
    // ends there (an early one jumps to where selections are allowed).
    bool Prohibited(const NavPage& page);
    bool SelectionsAllowedNow(const NavPage& page) const;
    void ClickedBesideSelections();
    void RunSelection(const NavPage& page, int n);

    PlayerContext& context_;
};

}  // namespace lumora
