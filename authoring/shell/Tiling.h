// Window > Tile: the places of the frame's child windows, side by side or one above the other.
#pragma once

#include <QList>
#include <QRect>

namespace lumora {

// count places filling area in equal shares, left to right or top to bottom; the last share
// takes what the division leaves over.
QList<QRect> TilePlaces(int count, const QRect& area, bool sideBySide);

}  // namespace lumora
