/*
 * Computes the top-left corner of a popup from the pointer, pulling it back inside the screen's
 * right and top edges.
 */
#include "player/engine/AudioPopupPlace.h"

namespace lumora {

QPoint PlaceAudioPopup(QPoint pointer, QSize size, const QRect& screen) {
    constexpr int kMargin = 5;
    int left = pointer.x();
    // right() is the last pixel column, hence the +1. For example, on screen 0..1919 a 300-wide
    // popup at x 1800 goes to 1615.
    if (left + size.width() > screen.right() + 1)
        left = screen.right() + 1 - size.width() - kMargin;
    int top = pointer.y() - size.height();
    if (top < screen.top()) top = screen.top() + kMargin;
    return {left, top};
}

}  // namespace lumora
