/*
 * Paints every picture of the built-in skin with QPainter instead of loading image files. Draw
 * renders the whole panel three times, with image buttons dim, lit and pressed, and crops each hot
 * element's lit and pressed pictures out of those panels at the places PictureAt gives, so every
 * crop lines up pixel for pixel with the panel beneath it. Digits, LCD captions, volume bars, the
 * ball, the position bar and the markers are drawn on their own small images, and the hatch is
 * drawn over the dim panel. DefaultSkin and DefaultSkinMask build their results in function-local
 * statics on first call and hand out references.
 */
#include "player/controlbar/DefaultSkin.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace lumora {
namespace {

// How a button is drawn: unavailable, available, held down.
enum class Look { Dim, Lit, Pressed };

const QColor kFaceTop(0x2b, 0x2f, 0x3a);
const QColor kFaceBottom(0x11, 0x13, 0x18);
const QColor kLcd(0x06, 0x17, 0x16);
const QColor kLcdGhost(0x10, 0x2c, 0x2a);
const QColor kLcdLit(0x5c, 0xf2, 0xd6);
const QColor kLcdCaption(0x35, 0xa8, 0x98);
const QColor kAccent(0x3f, 0xe0, 0xd0);
const QColor kKeyDim(0x24, 0x27, 0x30);
const QColor kKeyLit(0x34, 0x39, 0x47);
const QColor kKeyPressed(0x0d, 0x5c, 0x60);
const QColor kIconDim(0x4d, 0x53, 0x62);
const QColor kIconLit(0xe9, 0xf3, 0xff);
const QColor kRing(0x1a, 0x1d, 0x24);
// The centre the shuttle, the inner ring's sectors, the ring symbols and the play button are all
// drawn around.
const QPointF kRingCentre(544.5, 51.5);
constexpr QRect kLcdArea(7, 8, 237, 63);
// Shared by the face and Mask, so the window shape follows the painted rounded edge.
constexpr int kCornerRadius = 11;

// Pixel sizes keep text the same number of pixels whatever the screen's resolution, which the
// fixed-size pictures need.
QFont Font(int pixels, bool bold = true) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Lit and Pressed share the bright icon colour; only Dim differs.
QColor IconColour(Look look) { return look == Look::Dim ? kIconDim : kIconLit; }

// A rounded key with a soft bevel.
void DrawKey(QPainter& p, const QRectF& r, Look look, qreal radius = 4) {
    // A pressed key reverses its gradient, darker on top, so it looks sunk, and gets an accent
    // outline.
    const QColor base = look == Look::Pressed ? kKeyPressed : look == Look::Lit ? kKeyLit : kKeyDim;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, look == Look::Pressed ? base.darker(115) : base.lighter(135));
    g.setColorAt(1, look == Look::Pressed ? base.lighter(120) : base.darker(125));
    p.setPen(QPen(look == Look::Pressed ? kAccent : QColor(0x0a, 0x0b, 0x0e), 1));
    p.setBrush(g);
    // Inset by half a pixel so the one-pixel pen lies on pixel centres and stays inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void DrawKeyText(QPainter& p, const QRect& r, const QString& text, Look look, int pixels = 7) {
    p.setFont(Font(pixels));
    p.setPen(IconColour(look));
    p.drawText(r, Qt::AlignCenter, text);
}

void Triangle(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{a, b, c}});
}

// ---- the display --------------------------------------------------------------------------

// The seven segments of a digit in a 9 x 15 box: a top, b top right, c bottom right, d bottom,
// e bottom left, f top left, g middle.
constexpr const char* kSegments[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                       "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

// Letters not in a to g are ignored. Horizontal bars are inset 1.5 on each side so they don't
// overlap the verticals; each vertical is h/2 - 1.5 = 6 tall, the upper from y 1, the lower from y
// 8.
void DrawSegments(QPainter& p, QPointF origin, const char* segments, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal w = 9, h = 15, t = 2;
    auto horizontal = [&](qreal y) {
        p.drawRect(QRectF(origin.x() + 1.5, origin.y() + y, w - 3, t));
    };
    auto vertical = [&](qreal x, qreal y) {
        p.drawRect(QRectF(origin.x() + x, origin.y() + y, t, h / 2 - 1.5));
    };
    for (const char* s = segments; *s; ++s) {
        switch (*s) {
            case 'a':
                horizontal(0);
                break;
            case 'g':
                horizontal(h / 2 - 1);
                break;
            case 'd':
                horizontal(h - t);
                break;
            case 'f':
                vertical(0, 1);
                break;
            case 'b':
                vertical(w - t, 1);
                break;
            case 'e':
                vertical(0, h / 2 + 0.5);
                break;
            case 'c':
                vertical(w - t, h / 2 + 0.5);
                break;
        }
    }
}

// digit must be 0 to 9, as kSegments has ten entries. All seven segments are drawn ghosted first,
// then the digit's own lit over them, so unlit segments still show faintly as on a real LCD.
QImage Digit(int digit) {
    QImage image(9, 15, QImage::Format_RGB32);
    image.fill(kLcd);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSegments(p, QPointF(0, 0), "abcdefg", kLcdGhost);
    DrawSegments(p, QPointF(0, 0), kSegments[digit], kLcdLit);
    return image;
}

// A small picture on the LCD: text in the lit colour (or the caption colour).
QImage LcdText(QSize size, const QString& text, const QColor& colour, int pixels = 7,
               bool framed = false) {
    // Filled with the LCD colour so the picture blends into the display wherever it is drawn.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kLcd);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (framed) {
        p.setPen(colour);
        p.setBrush(Qt::NoBrush);
        // A framed picture gets a rounded outline in its own text colour, half a pixel in so the
        // pen stays inside.
        p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 2, 2);
    }
    QFont font = Font(pixels);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return image;
}

// A speaker body and cone with a cross beside it, on the LCD background.
QImage MuteSign() {
    QImage image(18, 10, QImage::Format_RGB32);
    image.fill(kLcd);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x7a, 0x59));
    p.drawRect(QRectF(1, 3, 3, 4));
    p.drawPolygon(QPolygonF{{QPointF(4, 3), QPointF(8, 0), QPointF(8, 10), QPointF(4, 7)}});
    p.setPen(QPen(QColor(0xff, 0x7a, 0x59), 1.4));
    p.drawLine(QPointF(11, 2.5), QPointF(16, 7.5));
    p.drawLine(QPointF(16, 2.5), QPointF(11, 7.5));
    return image;
}

QImage VolumeBar(int bar) {
    QImage image(14, 3, QImage::Format_RGB32);
    image.fill(kLcd);
    QPainter p(&image);
    // Bar n is 4 + n pixels wide: bar 1 is 5, bar 10 fills all 14 columns, and bars above 9 take
    // the warmer colour.
    const int width = 4 + bar;
    const QColor colour = bar > 9 ? QColor(0xff, 0xb0, 0x4a) : kLcdLit;
    p.fillRect(QRect(0, 0, width, 3), colour);
    return image;
}

QImage Ball() {
    QImage image(10, 10, QImage::Format_RGB32);
    // Filled with the ring colour so the ball's corners vanish on the shuttle ring.
    image.fill(kRing);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(4, 4), 5);
    g.setColorAt(0, QColor(0xff, 0xf0, 0xc0));
    g.setColorAt(0.5, QColor(0xff, 0xa0, 0x30));
    g.setColorAt(1, QColor(0xa0, 0x40, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0.5, 0.5, 9, 9));
    return image;
}

QImage NavBar(bool filled) {
    QImage image(kNavBarArea.size(), QImage::Format_RGB32);
    QPainter p(&image);
    // The filled picture is what the fill shows; the unfilled one is the empty groove with a faint
    // tick every 26 pixels.
    if (filled) {
        QLinearGradient g(0, 0, kNavBarArea.width(), 0);
        g.setColorAt(0, QColor(0x1d, 0x8f, 0x86));
        g.setColorAt(1, kLcdLit);
        p.fillRect(image.rect(), g);
        p.fillRect(QRect(0, 0, kNavBarArea.width(), 1), QColor(0xb8, 0xff, 0xf2));
    } else {
        p.fillRect(image.rect(), QColor(0x05, 0x0d, 0x0d));
        p.fillRect(QRect(0, 4, kNavBarArea.width(), 1), QColor(0x2a, 0x2e, 0x38));
        for (int x = 0; x < kNavBarArea.width(); x += 26) p.fillRect(QRect(x, 0, 1, 2), kLcdGhost);
    }
    return image;
}

QImage FileEndMarker() {
    QImage image(3, 9, QImage::Format_RGB32);
    image.fill(QColor(0xff, 0xd0, 0x60));
    return image;
}

// ---- the panel ----------------------------------------------------------------------------

void DrawFace(QPainter& p) {
    QLinearGradient g(0, 0, 0, kBarHeight);
    g.setColorAt(0, kFaceTop);
    g.setColorAt(0.45, QColor(0x1b, 0x1e, 0x25));
    g.setColorAt(1, kFaceBottom);
    // The whole 91-row image is painted dark first, so the corners outside the rounded face are
    // set too; Mask cuts them from the window.
    p.fillRect(QRect(0, 0, kBarWidth, 91), QColor(0x08, 0x09, 0x0b));
    p.setPen(QPen(QColor(0x50, 0x56, 0x66), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, kBarWidth - 1, kBarHeight - 1), kCornerRadius,
                      kCornerRadius);
    // A fine highlight along the top edge.
    p.setPen(QPen(QColor(0x6a, 0x72, 0x86, 120), 1));
    // Starts and ends one corner radius in, so the highlight stays on the straight part of the top
    // edge.
    p.drawLine(QPointF(kCornerRadius, 1.5), QPointF(kBarWidth - kCornerRadius, 1.5));
}

void DrawDisplay(QPainter& p) {
    // The LCD window, sunk into the face.
    p.setPen(QPen(QColor(0x03, 0x05, 0x06), 2));
    p.setBrush(kLcd);
    p.drawRoundedRect(QRectF(kLcdArea), 6, 6);
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4e), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(kLcdArea).adjusted(-1.5, -1.5, 1.5, 1.5), 7, 7);
    // Ghost digits and the colons.
    for (int x : kTimeDigitLeft) DrawSegments(p, QPointF(x, kDigitTop), "abcdefg", kLcdGhost);
    for (int x : kChapterDigitLeft) DrawSegments(p, QPointF(x, kDigitTop), "abcdefg", kLcdGhost);
    p.setPen(Qt::NoPen);
    p.setBrush(kLcdCaption);
    // Two colons, at x 168 and 194, each two 2-pixel dots.
    for (int x : {168, 194}) {
        p.drawRect(QRectF(x, 49, 2, 2));
        p.drawRect(QRectF(x, 56, 2, 2));
    }
    // Ghost volume bars.
    for (int bar = 1; bar <= kVolumeBars; ++bar) {
        const QRect place = PictureAt(VolumeBarPicture(bar)).Place;
        // Same place and 4 + bar width as VolumeBar's pictures, so each lit bar covers its ghost
        // exactly.
        p.fillRect(QRect(place.topLeft(), QSize(4 + bar, 3)), kLcdGhost);
    }
    // Faint labels of the small fields.
    p.setFont(Font(6));
    p.setPen(kLcdGhost.lighter(170));
    p.drawText(QRect(46, 59, 36, 8), Qt::AlignCenter, QStringLiteral("SUB"));
    p.drawText(QRect(84, 59, 26, 8), Qt::AlignCenter, QStringLiteral("AUDIO"));
    p.drawText(QRect(214, 59, 28, 8), Qt::AlignCenter, QStringLiteral("VOL"));
    // The position bar's groove.
    p.setPen(QPen(QColor(0x03, 0x05, 0x06), 1));
    p.setBrush(QColor(0x05, 0x0d, 0x0d));
    // The groove border lies 1.5 pixels outside kNavBarArea on every side, so the bar pictures fit
    // inside it.
    p.drawRoundedRect(QRectF(kNavBarArea).adjusted(-1.5, -1.5, 1.5, 1.5), 2, 2);
}

// The three volume keys right of the display, the small round keys and the corner keys.
void DrawVolumeKeys(QPainter& p, Look look) {
    const QRect up(247, 39, 25, 9), mute(246, 50, 25, 9), down(246, 61, 25, 9);
    // The volume keys follow the shape look, so they stay lit in the dim panel.
    for (const QRect& r : {up, mute, down}) DrawKey(p, r, look, 3);
    const QColor icon = IconColour(look);
    p.setPen(QPen(icon, 1.6));
    p.drawLine(QPointF(255.5, 43.5), QPointF(263.5, 43.5));
    p.drawLine(QPointF(259.5, 40.5), QPointF(259.5, 46.5));
    p.drawLine(QPointF(254.5, 65.5), QPointF(262.5, 65.5));
    p.setFont(Font(6));
    p.setPen(icon);
    p.drawText(mute, Qt::AlignCenter, QStringLiteral("MUTE"));
}

void DrawRoundKey(QPainter& p, const QRect& r, Look look) {
    // The highlight sits up and left of the centre to light the key from the top left.
    QRadialGradient g(QPointF(r.center()) + QPointF(-2, -3), r.width() * 0.8);
    const QColor base = look == Look::Pressed ? kKeyPressed : look == Look::Lit ? kKeyLit : kKeyDim;
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(1, base.darker(130));
    p.setPen(QPen(look == Look::Pressed ? kAccent : QColor(0x0a, 0x0b, 0x0e), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

enum class Glyph { FrameBack, FrameForward, Zoom, FileMode, Source, Eject, Help, Minimise, Close };

void DrawGlyph(QPainter& p, const QRect& r, Glyph glyph, Look look) {
    const QColor c = IconColour(look);
    // Every glyph is centred on r's centre; outline glyphs use the 1.3 pixel pen set here, while
    // Triangle and fillRect fill solid.
    const QPointF m = QRectF(r).center();
    p.setPen(QPen(c, 1.3));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
        case Glyph::FrameBack:
            Triangle(p, m + QPointF(2, -3.5), m + QPointF(2, 3.5), m + QPointF(-3, 0), c);
            p.fillRect(QRectF(m.x() - 4.5, m.y() - 3.5, 1.3, 7), c);
            break;
        case Glyph::FrameForward:
            Triangle(p, m + QPointF(-2, -3.5), m + QPointF(-2, 3.5), m + QPointF(3, 0), c);
            p.fillRect(QRectF(m.x() + 3.3, m.y() - 3.5, 1.3, 7), c);
            break;
        case Glyph::Zoom:
            p.drawRect(QRectF(m.x() - 4, m.y() - 3, 8, 6));
            p.drawLine(m + QPointF(-1.5, 0), m + QPointF(1.5, 0));
            break;
        case Glyph::FileMode:
            p.drawRect(QRectF(m.x() - 3, m.y() - 4, 6, 8));
            p.drawLine(m + QPointF(-1.5, -1.5), m + QPointF(1.5, -1.5));
            p.drawLine(m + QPointF(-1.5, 1), m + QPointF(1.5, 1));
            break;
        case Glyph::Source:
            p.drawEllipse(m, 4, 4);
            p.drawEllipse(m, 1, 1);
            break;
        case Glyph::Eject:
            Triangle(p, m + QPointF(-4, 1), m + QPointF(4, 1), m + QPointF(0, -4), c);
            p.fillRect(QRectF(m.x() - 4, m.y() + 2.5, 8, 1.5), c);
            break;
        case Glyph::Help:
            p.setFont(Font(10));
            p.setPen(c);
            p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
            break;
        case Glyph::Minimise:
            p.drawLine(m + QPointF(-3.5, 3), m + QPointF(3.5, 3));
            break;
        case Glyph::Close:
            p.drawLine(m + QPointF(-3.5, -3.5), m + QPointF(3.5, 3.5));
            p.drawLine(m + QPointF(3.5, -3.5), m + QPointF(-3.5, 3.5));
            break;
    }
}

void DrawSmallKeys(QPainter& p, Look imageLook, Look shapeLook) {
    struct Small {
        QRect Place;
        Glyph Shows;
        bool Shape;
    };
    const Small keys[] = {
        {QRect(462, 16, 16, 16), Glyph::FrameBack, false},
        {QRect(480, 16, 16, 16), Glyph::FrameForward, false},
        {QRect(472, 46, 16, 16), Glyph::Zoom, false},
        {QRect(462, 65, 16, 16), Glyph::FileMode, true},
        {QRect(482, 65, 16, 16), Glyph::Source, false},
        {QRect(604, 41, 16, 16), Glyph::Eject, true},
        {QRect(604, 60, 16, 16), Glyph::Help, true},
    };
    for (const Small& key : keys) {
        // Keys marked Shape follow shapeLook; the others follow imageLook and so are dim in the
        // dim panel.
        const Look look = key.Shape ? shapeLook : imageLook;
        DrawRoundKey(p, key.Place, look);
        DrawGlyph(p, key.Place, key.Shows, look);
    }
    const QRect minimise(586, 3, 16, 17), close(603, 3, 19, 18);
    DrawKey(p, minimise, shapeLook, 4);
    DrawGlyph(p, minimise, Glyph::Minimise, shapeLook);
    // The close key's face stays dim unless pressed, while its cross is lit even when shapeLook is
    // Dim.
    DrawKey(p, close, shapeLook == Look::Pressed ? Look::Pressed : Look::Dim, 4);
    // Keeps the pen and brush DrawGlyph sets from carrying over in the caller's painter.
    p.save();
    DrawGlyph(p, close, Glyph::Close, shapeLook == Look::Dim ? Look::Lit : shapeLook);
    p.restore();
}

// The twelve advanced keys in the tray the hatch covers.
void DrawAdvancedKeys(QPainter& p, Look imageLook, Look shapeLook) {
    struct Advanced {
        QRect Place;
        const char* Text;
        bool Shape;
    };
    // Two rows of six; QUICK and SETUP follow shapeLook and the other ten follow imageLook.
    const Advanced keys[] = {
        {QRect(286, 48, 25, 18), "TIME", false}, {QRect(314, 48, 25, 18), "MENU", false},
        {QRect(343, 48, 25, 18), "SHUF", false}, {QRect(371, 48, 25, 18), "+BM", false},
        {QRect(399, 48, 25, 18), "LANG", false}, {QRect(427, 49, 25, 17), "QUICK", true},
        {QRect(286, 67, 25, 18), "SPCL", false}, {QRect(314, 67, 25, 18), "CHAP", false},
        {QRect(343, 67, 25, 18), "RPT", false},  {QRect(371, 67, 25, 18), "BMK", false},
        {QRect(399, 67, 25, 18), "SUB", false},  {QRect(428, 68, 24, 17), "SETUP", true},
    };
    for (const Advanced& key : keys) {
        const Look look = key.Shape ? shapeLook : imageLook;
        DrawKey(p, key.Place, look, 3);
        DrawKeyText(p, key.Place, QString::fromLatin1(key.Text), look, 6);
    }
}

// The sunk tray behind the advanced keys, drawn before them so they sit on top.
void DrawTray(QPainter& p) {
    p.setPen(QPen(QColor(0x07, 0x08, 0x0a), 1));
    p.setBrush(QColor(0x0e, 0x10, 0x14));
    p.drawRoundedRect(QRectF(280.5, 44.5, 176, 43), 5, 5);
}

// Drawn on the panel and again on the hatch, so the handle looks the same whether the hatch is
// shown or not.
void DrawHatchHandle(QPainter& p) {
    // The tab above the tray and the knob that slides the hatch.
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0e), 1));
    p.setBrush(QColor(0x3a, 0x3f, 0x4c));
    p.drawRoundedRect(QRectF(351.5, 38.5, 36, 6), 3, 3);
    p.setPen(QPen(QColor(0x8a, 0x92, 0xa6), 1));
    // Six ridges, at x 359 to 379 every 4 pixels.
    for (int x = 359; x <= 379; x += 4) p.drawLine(QPointF(x + 0.5, 40), QPointF(x + 0.5, 43));
    QRadialGradient g(QPointF(368, 45), 6);
    g.setColorAt(0, QColor(0x9c, 0xa4, 0xb8));
    g.setColorAt(1, QColor(0x3a, 0x3f, 0x4c));
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0e), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(364.5, 42.5, 10, 10));
}

void DrawLogo(QPainter& p) {
    QFont font = Font(15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(font);
    p.setPen(QColor(0xc8, 0xd0, 0xe0));
    p.drawText(QRect(357, 5, 80, 22), Qt::AlignCenter, QStringLiteral("LUMORA"));
    QFont small = Font(6, false);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(small);
    p.setPen(kAccent);
    p.drawText(QRect(357, 24, 80, 9), Qt::AlignCenter, QStringLiteral("MOVIE DISC PLAYER"));
    p.setPen(QColor(0x60, 0x66, 0x78));
    p.setFont(Font(6));
    p.drawText(QRect(276, 8, 78, 9), Qt::AlignLeft, QStringLiteral("ADVANCED"));
    p.drawText(QRect(462, 6, 34, 9), Qt::AlignCenter, QStringLiteral("FRAME"));
    p.drawText(QRect(458, 82, 44, 8), Qt::AlignCenter, QStringLiteral("FILE  SRC"));
}

// ---- the ring -----------------------------------------------------------------------------

QPainterPath Sector(qreal inner, qreal outer, qreal fromDeg, qreal spanDeg) {
    // An annular sector: the outer arc from fromDeg over spanDeg, then the inner arc back the
    // other way, then closed. Angles are Qt's degrees counter-clockwise from three o'clock.
    QPainterPath path;
    const QRectF outerBox(kRingCentre - QPointF(outer, outer), QSizeF(2 * outer, 2 * outer));
    const QRectF innerBox(kRingCentre - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner));
    path.arcMoveTo(outerBox, fromDeg);
    path.arcTo(outerBox, fromDeg, spanDeg);
    path.arcTo(innerBox, fromDeg + spanDeg, -spanDeg);
    path.closeSubpath();
    return path;
}

QPointF Polar(qreal r, qreal radians) {
    // y is negated because screen y grows downward, so angles run counter-clockwise as in Sector.
    return kRingCentre + QPointF(r * std::cos(radians), -r * std::sin(radians));
}

void DrawShuttle(QPainter& p) {
    // The outer ring with its scale over the upper half: wind back on the left, forward right.
    QPainterPath ring = Sector(34, 44, -40, 260);
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0e), 1));
    p.setBrush(kRing);
    p.drawPath(ring);
    // Tick angles are in radians; each tick runs from radius 36 to 42, inside the ring's 34 to 44.
    const double ticks[] = {0.37, 0.85, 1.32, 1.84, 2.29, 2.72, 3.09, 3.44};
    p.setPen(QPen(QColor(0x4a, 0x50, 0x60), 1));
    for (double t : ticks) p.drawLine(Polar(36, t), Polar(42, t));
    p.setPen(QPen(QColor(0x2f, 0x7f, 0x78), 1));
    // drawArc takes sixteenths of a degree: this arc runs from -12 over 204 degrees, to 192, just
    // outside the ring.
    p.drawArc(QRectF(kRingCentre - QPointF(45.5, 45.5), QSizeF(91, 91)), -12 * 16, 204 * 16);
}

void DrawInnerRing(QPainter& p, Look stop, Look pause, Look back, Look next, Look play) {
    struct Part {
        qreal From, Span;
        Look Shows;
    };
    // Degrees counter-clockwise from the right, as the sectors of the hit test.
    const Part parts[] = {{225, 90, stop}, {39, 102, pause}, {146, 68, back}, {-33, 66, next}};
    for (const Part& part : parts) {
        const QColor base = part.Shows == Look::Pressed ? kKeyPressed
                            : part.Shows == Look::Lit   ? kKeyLit
                                                        : kKeyDim;
        QRadialGradient g(kRingCentre, 33);
        g.setColorAt(0.45, base.lighter(125));
        g.setColorAt(1, base.darker(120));
        p.setPen(QPen(part.Shows == Look::Pressed ? kAccent : QColor(0x0a, 0x0b, 0x0e), 1));
        p.setBrush(g);
        // Each sector spans radius 16 to 32, inside the shuttle's 34 and outside the play button's
        // 14.
        p.drawPath(Sector(16, 32, part.From, part.Span));
    }
    // Symbols.
    p.setPen(Qt::NoPen);
    p.setBrush(IconColour(stop));
    p.drawRect(QRectF(540.5, 72, 8, 7));
    p.setBrush(IconColour(pause));
    p.drawRect(QRectF(539.5, 23.5, 3, 8));
    p.drawRect(QRectF(546.5, 23.5, 3, 8));
    const QColor b = IconColour(back);
    Triangle(p, QPointF(519, 51.5), QPointF(524, 47.5), QPointF(524, 55.5), b);
    p.fillRect(QRectF(517, 47.5, 1.4, 8), b);
    const QColor n = IconColour(next);
    Triangle(p, QPointF(570, 51.5), QPointF(565, 47.5), QPointF(565, 55.5), n);
    p.fillRect(QRectF(571, 47.5, 1.4, 8), n);
    // The play button in the centre.
    QRadialGradient g(kRingCentre + QPointF(-3, -4), 16);
    g.setColorAt(0, play == Look::Pressed ? kAccent.lighter(130) : QColor(0x4a, 0x50, 0x60));
    g.setColorAt(1, play == Look::Pressed ? kKeyPressed : QColor(0x1e, 0x21, 0x29));
    p.setPen(QPen(play == Look::Pressed ? kAccent : QColor(0x0a, 0x0b, 0x0e), 1));
    p.setBrush(g);
    p.drawEllipse(kRingCentre, 14, 14);
    // The triangle turns white on the pressed button and is in the accent colour otherwise.
    Triangle(p, kRingCentre + QPointF(-4, -6.5), kRingCentre + QPointF(-4, 6.5),
             kRingCentre + QPointF(7, 0), play == Look::Pressed ? Qt::white : kAccent);
}

// The whole panel with every image button in imageLook and every shape in shapeLook.
QImage Panel(Look imageLook, Look shapeLook) {
    QImage image(kBarWidth, 91, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawFace(p);
    DrawDisplay(p);
    DrawVolumeKeys(p, shapeLook);
    DrawTray(p);
    DrawAdvancedKeys(p, imageLook, shapeLook);
    DrawHatchHandle(p);
    DrawLogo(p);
    DrawSmallKeys(p, imageLook, shapeLook);
    DrawShuttle(p);
    // The play button is never dim: pressed in the pressed panel, lit in the others.
    DrawInnerRing(p, imageLook, imageLook, imageLook, imageLook,
                  shapeLook == Look::Pressed ? Look::Pressed : Look::Lit);
    return image;
}

// The cover over the advanced keys, on the panel whose keys it hides.
QImage Hatch(const QImage& dimPanel) {
    const QRect place = PictureAt(Picture::Hatch).Place;
    QImage image(place.size(), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Translated so the panel's coordinates can be used unchanged while drawing into the hatch's
    // smaller image.
    p.translate(-place.topLeft());
    // What lies around the cover, so that its rounded corners sit on the face.
    p.drawImage(QPoint(0, 0), dimPanel);
    QLinearGradient g(0, 44, 0, 88);
    g.setColorAt(0, QColor(0x4a, 0x50, 0x5e));
    g.setColorAt(0.5, QColor(0x30, 0x34, 0x3e));
    g.setColorAt(1, QColor(0x22, 0x25, 0x2d));
    p.setPen(QPen(QColor(0x07, 0x08, 0x0a), 1));
    p.setBrush(g);
    // One pixel larger than the tray on every side, so the cover hides the tray's outline.
    p.drawRoundedRect(QRectF(279.5, 43.5, 178, 44), 5, 5);
    p.setPen(QPen(QColor(0x5a, 0x60, 0x70, 90), 1));
    // Grille lines every 3 pixels, from y 58 to 84.
    for (int y = 58; y <= 84; y += 3) p.drawLine(QPointF(284, y + 0.5), QPointF(453, y + 0.5));
    QFont font = Font(8);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(font);
    p.setPen(QColor(0x9a, 0xa2, 0xb6));
    p.drawText(QRect(280, 62, 178, 12), Qt::AlignCenter, QStringLiteral("ADVANCED"));
    DrawHatchHandle(p);
    return image;
}

QImage Crop(const QImage& panel, Picture picture, QPoint at) {
    // The size comes from PictureAt and the corner from the caller, so the crop matches the place
    // the picture is later drawn.
    return panel.copy(QRect(at, PictureAt(picture).Place.size()));
}

// The window shape: the corners outside the rounded face are white, so they are cut out.
QImage Mask() {
    QImage image(kBarWidth, kBarHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, kBarWidth, kBarHeight), kCornerRadius, kCornerRadius);
    return image;
}

SkinPictures Draw() {
    SkinPictures s;
    // The dim panel has image buttons dim but shapes lit; the lit panel has all lit; the pressed
    // panel has all pressed.
    const QImage dim = Panel(Look::Dim, Look::Lit);
    const QImage lit = Panel(Look::Lit, Look::Lit);
    const QImage pressed = Panel(Look::Pressed, Look::Pressed);
    // The dim panel is the background the bar shows when no button is hot or pressed.
    s[Picture::Controls] = dim;
    for (int d = 0; d <= 9; ++d) s[DigitPicture(d)] = Digit(d);
    for (const HotElement& hot : HotElements()) {
        // Lit crops come from each hot rectangle's top-left and pressed crops from PressedAt; None
        // means the element has no such picture.
        if (hot.HotPicture != Picture::None)
            s[hot.HotPicture] = Crop(lit, hot.HotPicture, hot.Hot.topLeft());
        if (hot.Pressed != Picture::None)
            s[hot.Pressed] = Crop(pressed, hot.Pressed, hot.PressedAt);
    }
    s[Picture::Ball] = Ball();
    s[Picture::DiscMode] = LcdText(QSize(30, 9), QStringLiteral("LUMO"), kLcdLit, 7, true);
    s[Picture::Harddisk] = LcdText(QSize(32, 8), QStringLiteral("HDD"), kLcdCaption);
    s[Picture::QuickINI] = LcdText(QSize(32, 8), QStringLiteral("QUICK"), kLcdCaption);
    s[Picture::DisplayChap] = LcdText(QSize(29, 6), QStringLiteral("CHAP"), kLcdCaption, 6);
    s[Picture::DisplayFile] = LcdText(QSize(21, 6), QStringLiteral("FILE"), kLcdCaption, 6);
    s[Picture::DisplayClock] = LcdText(QSize(70, 6), QStringLiteral("CLOCK"), kLcdCaption, 6);
    s[Picture::DisplayTime] = LcdText(QSize(70, 6), QStringLiteral("ELAPSED"), kLcdCaption, 6);
    s[Picture::DisplayRemTime] = LcdText(QSize(70, 6), QStringLiteral("REMAINING"), kLcdCaption, 6);
    s[Picture::NoLanguage] = LcdText(QSize(22, 12), QStringLiteral("--"), kLcdGhost.lighter(200));
    // No language and no subtitle show the same picture.
    s[Picture::NoSub] = s[Picture::NoLanguage];
    s[Picture::Mute] = MuteSign();
    s[Picture::Repeat] = LcdText(QSize(22, 6), QStringLiteral("RPT 1"), kLcdLit, 6);
    s[Picture::RepeatAll] = LcdText(QSize(22, 7), QStringLiteral("RPT ALL"), kLcdLit, 6);
    s[Picture::Shuffle] = LcdText(QSize(16, 5), QStringLiteral("SHUF"), kLcdLit, 5);
    for (int bar = 1; bar <= kVolumeBars; ++bar) s[VolumeBarPicture(bar)] = VolumeBar(bar);
    s[Picture::NavBar] = NavBar(true);
    s[Picture::NavBarB] = NavBar(false);
    s[Picture::FileEndMarker] = FileEndMarker();
    // Both CD end markers use one picture.
    s[Picture::FileEndMarker2] = s[Picture::FileEndMarker];
    s[Picture::Hatch] = Hatch(dim);
    // Taken through DefaultSkinMask so the mask is built once and shared with callers outside the
    // skin.
    s[Picture::Mask] = DefaultSkinMask();
    return s;
}

}  // namespace

const QImage& DefaultSkinMask() {
    // A function-local static is built on the first call only, and C++ makes that first build safe
    // across threads.
    static const QImage mask = Mask();
    return mask;
}

const SkinPictures& DefaultSkin() {
    // The whole skin is drawn on the first call; later calls return the same pictures.
    static const SkinPictures pictures = Draw();
    return pictures;
}

}  // namespace lumora
