// The message popup's text convention and placement, apart from the window that shows them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

namespace lumora {

inline constexpr int kDefaultMessageSize = 12;
inline constexpr int kLargestMessageSize = 200;

struct MessageText {
    int PointSize = kDefaultMessageSize;
    QString Text;  // lines separated by "\n"
};

// "14 Movie load|will continue" -> 14 points, "Movie load\nwill continue". Without a leading
// integer and blank the whole text is shown at 12 points. CR LF inside the text also breaks lines.
MessageText ParseMessageText(const QString& message);

// The type size a message is shown at: wanted where the text fits room, otherwise the largest
// smaller size down to kSmallestMessageSize that fits, and that one where none does. measure
// gives the text's size at a point size.
inline constexpr int kSmallestMessageSize = 6;
int FittingMessageSize(int wanted, QSize room, const std::function<QSize(int)>& measure);

// Centred on the pointer, then pushed back onto the screen.
QPoint PlaceMessagePopup(QPoint pointer, QSize size, const QRect& screen);

}  // namespace lumora
