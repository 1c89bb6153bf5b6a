#include "authoring/previews/TfrmPicture.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

#include "authoring/previews/JpegPicture.h"
#include "authoring/previews/PictureBox.h"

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
    setWindowTitle(QStringLiteral("Menu Picture"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(imgPicture_);
    imgPicture_->setPicture(Placeholder());
}

bool TfrmPicture::LoadPicture(const QString& path) {
    QString error;
    const std::optional<RgbPicture> picture = ReadJpegPicture(path, error);
    if (!picture) {
        QMessageBox::critical(this, QStringLiteral("Discwright"),
                              path + QStringLiteral(":\n") + error);
        return false;
    }
    const QImage image(reinterpret_cast<const uchar*>(picture->Rgb.constData()), picture->Width,
                       picture->Height, picture->Width * 3, QImage::Format_RGB888);
    imgPicture_->setPicture(image.copy());
    if (parentWidget()) parentWidget()->adjustSize();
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
