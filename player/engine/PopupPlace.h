// Where the popups that come up at the mouse pointer go: their left edge gap pixels right of the
// pointer (or 5 pixels from the screen's right edge when they would leave it), their bottom edge
// gap pixels above it (or their top 5 pixels below the screen's top when they would leave it).
// The audio copy and delete popups and the playlist editor sit right at the pointer; the
// add-bookmark popup keeps 5 pixels from it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumora {

QPoint PlacePopupAtPointer(QPoint pointer, QSize size, const QRect& screen, int gap = 0);

}  // namespace lumora
