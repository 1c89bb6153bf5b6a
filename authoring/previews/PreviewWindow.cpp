/*
 * Gives a preview window its title, a black background and a layout with no margins whose
 * fixed-size constraint keeps the window exactly the size of its content.
 */
#include "authoring/previews/PreviewWindow.h"

#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace lumora {

void SetUpPreviewWindow(QWidget& window, const QString& title, QWidget* content) {
    window.setWindowTitle(title);
    window.setAutoFillBackground(true);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(content);
}

}  // namespace lumora
