// The control bar's window shape from a skin's transparency mask: every pure white pixel is cut
// out. Computed in runs per row, rows with the same runs merged into one band, so a mask of any
// content costs one pass over its pixels.
#pragma once

#include <QImage>
#include <QRegion>

namespace lumora {

QRegion WindowShape(const QImage& mask);

}  // namespace lumora
