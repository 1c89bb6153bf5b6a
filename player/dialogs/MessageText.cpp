/*
 * Parses the message popup's text convention, picks the largest type size that fits, and places
 * the popup at the pointer; the window calls the three in that order, and none of them keeps
 * state.
 */
#include "player/dialogs/MessageText.h"

#include <algorithm>

namespace lumora {

MessageText ParseMessageText(const QString& message) {
    MessageText result;
    QString text = message;
    const qsizetype blank = message.indexOf(u' ');
    // A text that starts with a blank has no size word. "0 Done" and "300 Done" keep the number as
    // text, because only 1 to kLargestMessageSize is taken as a size.
    if (blank > 0) {
        // Only a usable type size counts; any other first word belongs to the message.
        bool isNumber = false;
        const int size = message.left(blank).toInt(&isNumber);
        if (isNumber && size > 0 && size <= kLargestMessageSize) {
            result.PointSize = size;
            text = message.mid(blank + 1);
        }
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'|', u'\n');
    result.Text = text;
    return result;
}

int FittingMessageSize(int wanted, QSize room, const std::function<QSize(int)>& measure) {
    int size = wanted;
    // When wanted is already at or below kSmallestMessageSize, the loop never runs and wanted
    // comes back without being measured.
    for (; size > kSmallestMessageSize; --size) {
        const QSize needed = measure(size);
        if (needed.width() <= room.width() && needed.height() <= room.height()) break;
    }
    return size;
}

QPoint PlaceMessagePopup(QPoint pointer, QSize size, const QRect& screen) {
    int x = pointer.x() - size.width() / 2;
    int y = pointer.y() - size.height() / 2;
    // Right and bottom are clamped before left and top, so a popup larger than the screen ends up
    // at the screen's top-left corner.
    x = std::min(x, screen.right() + 1 - size.width());
    y = std::min(y, screen.bottom() + 1 - size.height());
    return {std::max(x, screen.left()), std::max(y, screen.top())};
}

}  // namespace lumora
