/*
 * Draws subtitles as ten child labels of the movie window, text labels 1 to 5 and shadow labels 6
 * to 10, each placed and sized where the layout given to ShowCue puts it. A black strip is painted
 * behind them when the layout has one. The overlay follows its parent's size through an event
 * filter and lets mouse events pass through to the window.
 */
#include "player/engine/SubtitleOverlay.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace lumora {
namespace {

QFont FontOf(const SubtitleFont& font) {
    QFont qfont(font.Name);
    // Sizes below 1 are raised to 1 point, because QFont needs a positive point size.
    qfont.setPointSize(std::max(font.Size, 1));
    qfont.setBold((font.Style & kStyleBold) != 0);
    qfont.setItalic((font.Style & kStyleItalic) != 0);
    qfont.setUnderline((font.Style & kStyleUnderline) != 0);
    return qfont;
}

// A Windows colour value, 0x00BBGGRR.
QColor ColourOf(int value) {
    // For example, 0x000000FF is pure red.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

SubtitleOverlay::SubtitleOverlay(QWidget* movieWindow) : QWidget(movieWindow) {
    setObjectName(QStringLiteral("TfrmSubtitle"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(movieWindow->rect());
    // Shadows first, so that the text labels lie above them.
    for (int n : {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSub%1").arg(n));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        // Labels are stored by number, so labels_[0..4] hold the text labels and [5..9] the
        // shadows, whatever the order of creation.
        labels_[static_cast<size_t>(n - 1)] = label;
    }
    movieWindow->installEventFilter(this);
    raise();
}

QSize SubtitleOverlay::MeasureLine(const SubtitleFont& font, const QString& text) const {
    const QFontMetrics metrics(FontOf(font));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void SubtitleOverlay::ShowCue(const StyledCue& cue, const SubtitleLayout& layout) {
    for (int j = 0; j < kSubtitleLabelLines; ++j) {
        const size_t s = static_cast<size_t>(j);
        // Lines past LineCount get empty text and are hidden.
        const bool line = j < cue.LineCount;
        for (int g : {0, 1}) {
            // g 0 picks text label j, and g 1 picks its shadow at j + kSubtitleLabelLines.
            QLabel& label = *labels_[s + static_cast<size_t>(g * kSubtitleLabelLines)];
            const SubtitleLabel& style = g == 0 ? cue.Text[s] : cue.Shadow[s];
            label.setText(line ? style.Text : QString());
            // Shadow labels show only when the layout says so.
            const bool shown = line && (g == 0 || layout.ShadowsShown);
            if (!shown) {
                label.hide();
                continue;
            }
            label.setFont(FontOf(style.Font));
            QPalette palette = label.palette();
            palette.setColor(QPalette::WindowText, ColourOf(style.Colour));
            label.setPalette(palette);
            const QPoint at = g == 0 ? layout.Text[s] : layout.Shadow[s];
            // Each label takes exactly the measured size of its text, the same measure the layout
            // was built from.
            label.setGeometry(QRect(at, MeasureLine(style.Font, style.Text)));
            label.show();
        }
    }
    strip_ = layout.Strip;
    // Raised again so that the layer stays above the video.
    raise();
    update();
}

void SubtitleOverlay::ClearCue() {
    for (QLabel* label : labels_) {
        label->clear();
        label->hide();
    }
    strip_ = QRect();
    update();
}

// Only the first text label is checked.
bool SubtitleOverlay::CueShown() const { return !labels_[0]->text().isEmpty(); }

bool SubtitleOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The overlay keeps covering the whole movie window on every resize; the event is passed on,
    // not consumed.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SubtitleOverlay::paintEvent(QPaintEvent*) {
    // Without a strip nothing is painted, because the overlay fills no background of its own.
    if (strip_.isEmpty()) return;
    QPainter painter(this);
    painter.fillRect(strip_, Qt::black);
}

}  // namespace lumora
