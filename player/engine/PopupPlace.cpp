/*
 * Computes the top-left corner for a popup of the given size at the pointer.
 */
#include "player/engine/PopupPlace.h"

namespace lumora {

QPoint PlacePopupAtPointer(QPoint pointer, QSize size, const QRect& screen, int gap) {
    constexpr int kMargin = 5;
    int left = pointer.x() + gap;
    // QRect::right is inclusive, so right + 1 is the first column past the screen.
    if (left + size.width() > screen.right() + 1)
        left = screen.right() + 1 - size.width() - kMargin;
    int top = pointer.y() - gap - size.height();
    if (top < screen.top()) top = screen.top() + kMargin;
    return {left, top};
}

}  // namespace lumora
