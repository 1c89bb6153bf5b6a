// Where the audio copy and delete popups come up: their left edge at the pointer (or 5 pixels
// from the screen's right edge when they would leave it), their bottom edge at the pointer (or
// their top 5 pixels below the screen's top when they would leave it).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumora {

QPoint PlaceAudioPopup(QPoint pointer, QSize size, const QRect& screen);

}  // namespace lumora
