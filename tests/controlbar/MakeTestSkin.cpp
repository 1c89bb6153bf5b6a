// make_test_skin FOLDER [LEAVE-OUT...]: writes a complete skin folder, the built-in pictures in
// warm colours with a mask that cuts the bar's corners on a slant, and leaves out the files named
// after the folder. Used by the end-to-end tests and for looking at a loaded skin.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "player/controlbar/DefaultSkin.h"
#include "player/controlbar/SkinFiles.h"

namespace {

// Turns the cool teal and grey of the built-in skin into amber and bronze.
QImage Warm(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(qBlue(row[x]), qGreen(row[x]) * 3 / 4, qRed(row[x]) / 2);
    }
    return image;
}

QImage SlantedMask() {
    QImage mask(lumora::kBarWidth, lumora::kBarHeight, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon{{0, 0}, {24, 0}, {0, 24}});
    painter.drawPolygon(QPolygon{{lumora::kBarWidth, lumora::kBarHeight},
                                 {lumora::kBarWidth - 24, lumora::kBarHeight},
                                 {lumora::kBarWidth, lumora::kBarHeight - 24}});
    return mask;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: make_test_skin FOLDER [LEAVE-OUT...]\n");
        return 64;
    }
    const QDir folder(arguments.first());
    if (!folder.mkpath(".")) return 1;
    const lumora::SkinPictures& skin = lumora::DefaultSkin();
    for (const lumora::SkinFile& file : lumora::SkinFiles()) {
        const QString name = QString::fromLatin1(file.Name);
        if (arguments.mid(1).contains(name)) continue;
        const bool jpeg = file.Kind == lumora::SkinFileKind::Jpeg;
        const QImage picture =
            file.Feeds == lumora::Picture::Mask ? SlantedMask() : Warm(skin[file.Feeds]);
        if (!picture.save(folder.filePath(name), jpeg ? "JPG" : "BMP", 95)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
