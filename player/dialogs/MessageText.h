// The message popup's text convention and placement, apart from the window that shows them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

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

// Centred on the pointer, then pushed back onto the screen.
QPoint PlaceMessagePopup(QPoint pointer, QSize size, const QRect& screen);

}  // namespace lumora
