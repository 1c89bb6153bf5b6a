#include "authoring/previews/TfrmPicture.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>

#include "authoring/previews/PictureBox.h"
#include "authoring/previews/PreviewWindow.h"
#include "platform/pictures/JpegPicture.h"

namespace lumora {
namespace {

// Shown until the first picture is loaded.
QImage Placeholder() {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("No picture loaded"));
    return image;
}

}  // namespace

TfrmPicture::TfrmPicture(QWidget* parent) : QWidget(parent), imgPicture_(new PictureBox(this)) {
    SetUpPreviewWindow(*this, QStringLiteral("Menu Picture"), imgPicture_);
    imgPicture_->setPicture(Placeholder());
}

bool TfrmPicture::LoadPicture(const QString& path) {
    const JpegPicture picture = ReadJpegPictureFile(path);
    if (picture.Image.isNull()) {
        QMessageBox::critical(this, QStringLiteral("Discwright"),
                              path + QStringLiteral(":\n") + picture.Error);
        return false;
    }
    imgPicture_->setPicture(picture.Image);
    // The window takes the picture's size now, and is painted whole at that size: a window that
    // grows later, through its layout, would show only the part it had before.
    layout()->activate();
    if (QWidget* window = parentWidget()) {
        window->adjustSize();
        window->update();
    }
    return true;
}

QString TfrmPicture::PictureSizeText() const {
    return QStringLiteral("%1,%2")
        .arg(imgPicture_->picture().width())
        .arg(imgPicture_->picture().height());
}

std::optional<QString> TfrmPicture::AreaText() const { return imgPicture_->drawing().AreaText(); }

void TfrmPicture::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (parentWidget()) parentWidget()->showMinimized();
}

}  // namespace lumora
