// A top-level window's place among the others: kept above every normal window or not, and
// brought to the front. The stay-on-top change goes to the window system at once, without
// re-creating the window (a fullscreen window stays as it is).
#pragma once

class QWidget;

namespace lumora {

void SetStaysOnTop(QWidget& window, bool onTop);
bool StaysOnTop(const QWidget& window);
// Raises a shown window and gives it the keyboard.
void BringToFront(QWidget& window);

}  // namespace lumora
