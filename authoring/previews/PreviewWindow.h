// What both preview windows are: black, titled, and exactly the size of what they show.
#pragma once

#include <QString>

class QWidget;

namespace lumora {

// Makes window black with title, and holds content at its own size with no margin.
void SetUpPreviewWindow(QWidget& window, const QString& title, QWidget* content);

}  // namespace lumora
