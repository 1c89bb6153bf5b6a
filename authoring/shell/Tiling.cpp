/*
 * Splits the area's width or height into count strips by integer division of running offsets, so
 * strip sizes differ by at most one pixel and together cover the length exactly.
 */
#include "authoring/shell/Tiling.h"

namespace lumora {

QList<QRect> TilePlaces(int count, const QRect& area, bool sideBySide) {
    QList<QRect> places;
    const int length = sideBySide ? area.width() : area.height();
    for (int i = 0; i < count; ++i) {
        // Length 10 and count 3 give offsets 0, 3, 6 and 10, so the sizes are 3, 3 and 4. A count
        // of 0 or less gives an empty list.
        const int from = length * i / count;
        const int to = length * (i + 1) / count;
        places.append(sideBySide ? QRect(area.left() + from, area.top(), to - from, area.height())
                                 : QRect(area.left(), area.top() + from, area.width(), to - from));
    }
    return places;
}

}  // namespace lumora
