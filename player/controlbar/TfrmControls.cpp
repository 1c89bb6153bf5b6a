#include "player/controlbar/TfrmControls.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace lumora {
namespace {

const QColor kFace(0x1c, 0x1e, 0x27);
const QColor kLcd(0x0b, 0x16, 0x12);
const QColor kLit(0x7c, 0xf5, 0xb0);
const QColor kDim(0x25, 0x45, 0x36);
const QColor kCaption(0x5f, 0xb8, 0x8a);

// The display's window on the panel, and its elements at their places in the bar's layout.
const QRect kLcdArea(8, 8, 240, 78);
const int kTimeDigitX[6] = {147, 157, 173, 183, 199, 209};
const int kNumberDigitX[3] = {110, 120, 130};
constexpr int kDigitTop = 46;
const QRect kNavBar(10, 74, kNavBarWidth, 5);

void DrawDigit(QPainter& painter, int x, int digit, bool lit) {
    painter.setPen(lit ? kLit : kDim);
    painter.drawText(QRect(x, kDigitTop, 9, 15), Qt::AlignCenter, QString::number(digit));
}

void DrawSmall(QPainter& painter, const QRect& area, const QString& text, const QColor& colour,
               int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    painter.setPen(colour);
    painter.drawText(area, flags, text);
}

}  // namespace

TfrmControls::TfrmControls(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TfrmControls"));
    setFixedSize(kControlBarWidth, kControlBarHeight);
    setAcceptDrops(true);
}

void TfrmControls::DisplayChanged(const ControlBarDisplay& display) {
    display_ = display;
    update();
}

void TfrmControls::BringBarToFront() {
    show();
    raise();
    activateWindow();
}

void TfrmControls::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, height());
    face.setColorAt(0, kFace.lighter(130));
    face.setColorAt(1, kFace.darker(130));
    painter.fillRect(rect(), face);
    painter.setPen(QColor(0x45, 0x4a, 0x5e));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.setPen(QColor(0x30, 0x55, 0x44));
    painter.setBrush(kLcd);
    painter.drawRoundedRect(kLcdArea, 6, 6);
    painter.setBrush(Qt::NoBrush);

    const ControlBarDisplay& d = display_;
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(9);
    small.setBold(true);
    painter.setFont(small);
    // Mode indicators, top left.
    DrawSmall(painter, QRect(14, 12, 40, 10), d.DiscMode ? QStringLiteral("LUMO") : "FILE", kLit);
    const QString source = d.QuickIni ? QStringLiteral("QUICK") : d.Harddisk ? "HDD" : "";
    DrawSmall(painter, QRect(14, 24, 40, 10), source, kCaption);
    QString order;
    if (d.RepeatOne) order = QStringLiteral("RPT 1");
    if (d.RepeatAll) order = QStringLiteral("RPT ALL");
    if (d.Shuffle) order += order.isEmpty() ? "SHUF" : " SHUF";
    DrawSmall(painter, QRect(14, 34, 60, 10), order, kCaption);

    // Captions above the digits.
    static const char* const kTimeCaptions[] = {"CLOCK", "TIME", "REMAIN"};
    DrawSmall(painter, QRect(147, 36, 72, 10),
              QString::fromLatin1(kTimeCaptions[static_cast<int>(d.TimeKind)]), kCaption,
              Qt::AlignCenter);
    if (d.NumberShown)
        DrawSmall(painter, QRect(106, 36, 36, 10),
                  d.NumberKind == NumberCaption::File ? QStringLiteral("FILE") : "CHAP", kCaption,
                  Qt::AlignCenter);
    // Language and subtitle.
    DrawSmall(painter, QRect(46, 46, 36, 14),
              d.SubtitleLabel.isEmpty() ? QStringLiteral("--") : d.SubtitleLabel,
              d.SubtitleLabel.isEmpty() ? kDim : kLit);
    DrawSmall(painter, QRect(84, 46, 24, 14),
              d.LanguageLabel.isEmpty() ? QStringLiteral("--") : d.LanguageLabel,
              d.LanguageLabel.isEmpty() ? kDim : kLit);
    if (d.Muted) DrawSmall(painter, QRect(14, 46, 30, 14), QStringLiteral("MUTE"), kLit);

    // Title lines.
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(11);
    painter.setFont(title);
    if (d.TitleLine2.isEmpty()) {
        DrawSmall(painter, QRect(63, 21, 154, 12), d.TitleLine1, Qt::white, Qt::AlignCenter);
    } else {
        DrawSmall(painter, QRect(63, 15, 154, 12), d.TitleLine1, Qt::white, Qt::AlignCenter);
        DrawSmall(painter, QRect(63, 25, 154, 12), d.TitleLine2, Qt::white, Qt::AlignCenter);
    }

    // Digits.
    QFont digits(QStringLiteral("Liberation Mono"));
    digits.setPixelSize(15);
    digits.setBold(true);
    painter.setFont(digits);
    for (int i = 0; i < 6; ++i)
        DrawDigit(painter, kTimeDigitX[i], d.TimeDigits[static_cast<size_t>(i)], d.TimeShown);
    for (int i = 0; i < 3; ++i)
        DrawDigit(painter, kNumberDigitX[i], d.NumberDigits[static_cast<size_t>(i)], d.NumberShown);
    painter.setPen(d.TimeShown ? kLit : kDim);
    painter.drawText(QRect(165, kDigitTop, 8, 15), Qt::AlignCenter, QStringLiteral(":"));
    painter.drawText(QRect(191, kDigitTop, 8, 15), Qt::AlignCenter, QStringLiteral(":"));

    // Volume bars, rising to the right of the digits.
    for (int k = 1; k <= 11; ++k) {
        const int barHeight = 2 + k * 3 / 2;
        painter.fillRect(QRect(224 + (k - 1) * 2, 66 - barHeight, 1, barHeight),
                         k <= d.VolumeLevel ? kLit : kDim);
    }

    // Position bar with its fill and the CD end markers.
    painter.fillRect(kNavBar, kDim);
    painter.fillRect(QRect(kNavBar.topLeft(), QSize(d.NavBarFill, kNavBar.height())), kLit);
    for (int marker : {d.FileEndMarker1, d.FileEndMarker2})
        if (marker != kNoMarker) painter.fillRect(QRect(marker, 72, 3, 9), Qt::white);

    QFont name(QStringLiteral("Arial"), 11, QFont::Bold);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    painter.setFont(name);
    painter.setPen(QColor(0x88, 0x90, 0xb0));
    painter.drawText(QRect(260, 0, 366, height()), Qt::AlignCenter,
                     QStringLiteral("LUMORA PLAYER"));
}

void TfrmControls::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TfrmControls::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) move(event->globalPosition().toPoint() - dragOffset_);
}

void TfrmControls::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void TfrmControls::closeEvent(QCloseEvent* event) { event->setAccepted(closeAllowed_); }

void TfrmControls::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmControls::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    emit FilesDropped(paths);
}

}  // namespace lumora
