/*
 * Draws the control bar from the current skin and the ControlBarDisplay model. It routes mouse,
 * wheel, tooltip, close and drop events to the player's signals. Mouse events go to BarPointer
 * together with a snapshot of the display, the hatch and the pressed state. The list of effects it
 * returns is then carried out in order. A skin is either loaded from a folder or built in. The
 * built-in pictures are made on the first call to Pictures(), while the window shape is set at
 * once.
 */
#include "player/controlbar/TfrmControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "common/ApplicationTitle.h"
#include "platform/system/WindowStacking.h"
#include "player/controlbar/DefaultSkin.h"
#include "player/controlbar/WindowShape.h"

namespace lumora {
namespace {

// The same pixel size is used for drawing the titles and for fitting them, so the eliding widths
// match what is painted.
constexpr int kTitlePixels = 11;

QFont LabelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

TfrmControls::TfrmControls(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TfrmControls"));
    setFixedSize(kControlBarWidth, kControlBarHeight);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint starts by filling the whole rectangle black, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only the shape is set here; the built-in pictures are made when first drawn.
    LoadDefaultSkin();
}

void TfrmControls::DisplayChanged(const ControlBarDisplay& display) {
    // Only the time digits that changed are drawn again when nothing else did.
    ControlBarDisplay unchangedDigits = display_;
    // The copy takes the new digit fields onto the old display. If it then equals the new display,
    // only digits changed and just the changed 9x15 digit cells are repainted.
    unchangedDigits.TimeDigits = display.TimeDigits;
    unchangedDigits.ShownSeconds = display.ShownSeconds;
    unchangedDigits.NumberDigits = display.NumberDigits;
    unchangedDigits.ShownNumber = display.ShownNumber;
    if (unchangedDigits == display) {
        for (size_t i = 0; i < display.TimeDigits.size(); ++i)
            if (display.TimeDigits[i] != display_.TimeDigits[i])
                update(QRect(kTimeDigitLeft[i], kDigitTop, 9, 15));
        for (size_t i = 0; i < display.NumberDigits.size(); ++i)
            if (display.NumberDigits[i] != display_.NumberDigits[i])
                update(QRect(kChapterDigitLeft[i], kDigitTop, 9, 15));
    } else {
        update();
    }
    // Stored after the comparisons, because those compare against the previous display.
    display_ = display;
}

void TfrmControls::BringBarToFront() {
    show();
    BringToFront(*this);
}

void TfrmControls::SetTopmost(bool topmost) { SetStaysOnTop(*this, topmost); }

// ---- skins --------------------------------------------------------------------------------

bool TfrmControls::LoadSkin(const QString& folder) {
    const SkinLoadResult loaded = LoadSkinFolder(folder);
    if (!loaded.Pictures) {
        // The box gets the bar as parent only while the bar is visible.
        QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                        QStringLiteral("Error loading skin \"%1\".\r\nCheck your skin files! "
                                       "Reverting to default skin.")
                            .arg(folder),
                        QMessageBox::Ok, isVisible() ? this : nullptr);
        box.setObjectName(QStringLiteral("SkinError"));
        box.exec();
        // On failure skinPath_ is left cleared by LoadDefaultSkin, so SkinPath() is empty.
        LoadDefaultSkin();
        return false;
    }
    UseSkin(*loaded.Pictures);
    skinPath_ = folder;
    return true;
}

void TfrmControls::LoadDefaultSkin() {
    // The old pictures are dropped now; Pictures() fills them on its next call because of the
    // pending flag.
    skin_ = {};
    defaultSkinPending_ = true;
    skinPath_.clear();
    ApplyWindowShape(DefaultSkinMask());
    update();
}

const SkinPictures& TfrmControls::Pictures() const {
    if (defaultSkinPending_) {
        // Pictures() is const but fills the mutable cache on first use after LoadDefaultSkin.
        skin_ = DefaultSkin();
        defaultSkinPending_ = false;
    }
    return skin_;
}

void TfrmControls::UseSkin(const SkinPictures& pictures) {
    skin_ = pictures;
    // Clearing the flag keeps a later Pictures() call from replacing this skin with the default
    // one.
    defaultSkinPending_ = false;
    ApplyWindowShape(skin_[Picture::Mask]);
    update();
}

void TfrmControls::ApplyWindowShape(const QImage& skinMask) {
    // The mask cuts the bar where it is white; a mask smaller than the bar leaves the rest, and
    // one that would cut everything away leaves the bar whole rather than gone.
    QImage mask(size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    // A skin mask larger than the bar is cut off at the bar's size.
    QPainter(&mask).drawImage(0, 0, skinMask);
    const QRegion shape = WindowShape(mask);
    if (shape.isEmpty())
        clearMask();
    else
        setMask(shape);
    update();
}

void TfrmControls::ShowHatch(bool shown) {
    hatchShown_ = shown;
    update();
}

// ---- drawing ------------------------------------------------------------------------------

void TfrmControls::DrawPicture(QPainter& painter, Picture picture, QPoint at) const {
    painter.drawImage(at, Pictures()[picture]);
}

void TfrmControls::DrawDisplay(QPainter& painter) const {
    const ControlBarDisplay& d = display_;
    auto place = [](Picture p) { return PictureAt(p).Place.topLeft(); };
    if (d.TimeShown) {
        // Any time caption other than Clock or Elapsed shows the remaining-time caption.
        const Picture caption = d.TimeKind == TimeCaption::Clock     ? Picture::DisplayClock
                                : d.TimeKind == TimeCaption::Elapsed ? Picture::DisplayTime
                                                                     : Picture::DisplayRemTime;
        DrawPicture(painter, caption, place(caption));
        for (size_t i = 0; i < d.TimeDigits.size(); ++i)
            DrawPicture(painter, DigitPicture(d.TimeDigits[i]),
                        QPoint(kTimeDigitLeft[i], kDigitTop));
    }
    if (d.NumberShown) {
        const Picture caption =
            d.NumberKind == NumberCaption::File ? Picture::DisplayFile : Picture::DisplayChap;
        DrawPicture(painter, caption, place(caption));
        for (size_t i = 0; i < d.NumberDigits.size(); ++i)
            DrawPicture(painter, DigitPicture(d.NumberDigits[i]),
                        QPoint(kChapterDigitLeft[i], kDigitTop));
    }
    painter.setPen(Qt::white);
    painter.setFont(LabelFont(kTitlePixels, false));
    // ShownTitleLines always returns two entries, so both indexes are valid.
    const QStringList titles = ShownTitleLines();
    if (d.TitleLine2.isEmpty()) {
        painter.drawText(kTitleLine1Single, Qt::AlignCenter, titles[0]);
    } else {
        painter.drawText(kTitleLine1Double, Qt::AlignCenter, titles[0]);
        painter.drawText(kTitleLine2, Qt::AlignCenter, titles[1]);
    }
    painter.setFont(LabelFont(10, true));
    // An empty label shows the skin's placeholder picture instead of text.
    if (d.LanguageLabel.isEmpty())
        DrawPicture(painter, Picture::NoLanguage, place(Picture::NoLanguage));
    else
        painter.drawText(kLanguageLabel, Qt::AlignCenter, d.LanguageLabel);
    if (d.SubtitleLabel.isEmpty())
        DrawPicture(painter, Picture::NoSub, place(Picture::NoSub));
    else
        painter.drawText(kSubtitleLabel, Qt::AlignCenter, d.SubtitleLabel);
    const std::pair<bool, Picture> indicators[] = {
        {d.Muted, Picture::Mute},        {d.DiscMode, Picture::DiscMode},
        {d.Harddisk, Picture::Harddisk}, {d.QuickIni, Picture::QuickINI},
        {d.RepeatOne, Picture::Repeat},  {d.RepeatAll, Picture::RepeatAll},
        {d.Shuffle, Picture::Shuffle},
    };
    for (const auto& [shown, picture] : indicators)
        if (shown) DrawPicture(painter, picture, place(picture));
    // A level of zero or less draws no bars; a level above kVolumeBars draws them all.
    for (int bar = 1; bar <= std::min(d.VolumeLevel, kVolumeBars); ++bar)
        DrawPicture(painter, VolumeBarPicture(bar), place(VolumeBarPicture(bar)));
    // The empty bar goes down first, and the full bar is then copied over it from its left edge
    // for NavBarFill pixels.
    DrawPicture(painter, Picture::NavBarB, kNavBarArea.topLeft());
    if (d.NavBarFill > 0) {
        const QImage& bar = Pictures()[Picture::NavBar];
        painter.drawImage(kNavBarArea.topLeft(), bar, QRect(0, 0, d.NavBarFill, bar.height()));
    }
    if (d.FileEndMarker1 != kNoMarker)
        DrawPicture(painter, Picture::FileEndMarker, QPoint(d.FileEndMarker1, kFileEndMarkerTop));
    if (d.FileEndMarker2 != kNoMarker)
        DrawPicture(painter, Picture::FileEndMarker2, QPoint(d.FileEndMarker2, kFileEndMarkerTop));
}

void TfrmControls::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The order sets what covers what: background, display, available hot pictures, speed ball,
    // hatch, and the held button on top.
    painter.fillRect(rect(), Qt::black);
    DrawPicture(painter, Picture::Controls, QPoint(0, 0));
    DrawDisplay(painter);
    for (const HotElement& hot : HotElements())
        if (hot.HotPicture != Picture::None && display_.IsAvailable(hot.Needs))
            DrawPicture(painter, hot.HotPicture, hot.Hot.topLeft());
    // Only ball positions 1 to 9 are drawn; any other value hides the ball.
    if (display_.SpeedBall >= 1 && display_.SpeedBall <= 9)
        DrawPicture(painter, Picture::Ball, SpeedBallAt(display_.SpeedBall));
    if (hatchShown_) DrawPicture(painter, Picture::Hatch, kHatchAt);
    if (pressed_ != Picture::None) DrawPicture(painter, pressed_, pressedAt_);
}

// ---- the mouse ----------------------------------------------------------------------------

void TfrmControls::ShowPressed(Picture picture, QPoint at) {
    pressed_ = picture;
    pressedAt_ = at;
    update();
}

void TfrmControls::HidePressed() {
    // With nothing pressed, this returns early so no extra repaint is forced.
    if (pressed_ == Picture::None) return;
    pressed_ = Picture::None;
    update();
    // The released button is drawn up before its operation runs.
    repaint();
}

namespace {

BarMouseButton ButtonOf(const QMouseEvent* event) {
    // Every button other than the left one reaches BarPointer as Other.
    return event->button() == Qt::LeftButton ? BarMouseButton::Left : BarMouseButton::Other;
}

}  // namespace

void TfrmControls::mousePressEvent(QMouseEvent* event) {
    // Each call hands BarPointer the current display, the hatch state and whether a button is
    // shown pressed.
    Carry(pointer_.Press(event->position().toPoint(), ButtonOf(event),
                         {display_, hatchShown_, pressed_ != Picture::None}));
}

void TfrmControls::mouseMoveEvent(QMouseEvent* event) {
    Carry(pointer_.Move(event->position().toPoint()));
}

void TfrmControls::mouseReleaseEvent(QMouseEvent* event) {
    Carry(pointer_.Release(event->position().toPoint(), ButtonOf(event),
                           {display_, hatchShown_, pressed_ != Picture::None}));
}

void TfrmControls::ClickButton(const HotElement& hot) {
    const QPoint middle = hot.Hot.center();
    // The press is carried out before the release is built, so the release's snapshot already sees
    // the pressed picture.
    Carry(pointer_.Press(middle, BarMouseButton::Left,
                         {display_, hatchShown_, pressed_ != Picture::None}));
    Carry(pointer_.Release(middle, BarMouseButton::Left,
                           {display_, hatchShown_, pressed_ != Picture::None}));
}

void TfrmControls::Carry(const std::vector<BarEffect>& effects) {
    for (const BarEffect& effect : effects) {
        switch (effect.What) {
            case BarEffect::Kind::ShowPressed:
                ShowPressed(effect.Pressed, effect.At);
                break;
            case BarEffect::Kind::HidePressed:
                HidePressed();
                break;
            case BarEffect::Kind::SeekPressed:
                emit SeekPressed(effect.Value);
                break;
            case BarEffect::Kind::SeekMoved:
                emit SeekMoved(effect.Value);
                break;
            case BarEffect::Kind::SeekReleased:
                emit SeekReleased();
                break;
            case BarEffect::Kind::Shuttle:
                emit ShuttlePressed(effect.Value);
                break;
            case BarEffect::Kind::MoveBar:
                // For MoveBar, At is an offset added to the window's position, not a place.
                move(pos() + effect.At);
                emit BarMoved();
                break;
            case BarEffect::Kind::RunCommand:
                emit ButtonCommand(effect.Value);
                break;
            case BarEffect::Kind::RunAction:
                emit ButtonAction(effect.Action);
                break;
            case BarEffect::Kind::ToggleHatch:
                // The hatch is flipped first, so the signal carries the new state.
                ShowHatch(!hatchShown_);
                emit HatchToggled(hatchShown_);
                break;
        }
    }
}

void TfrmControls::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // Only the vertical delta counts, and its size is ignored; a purely horizontal turn emits
    // nothing.
    if (delta > 0)
        emit WheelCommand(static_cast<int>(Command::VolumeUp));
    else if (delta < 0)
        emit WheelCommand(static_cast<int>(Command::VolumeDown));
}

// ---- hints, closing, dropping -------------------------------------------------------------

QString TfrmControls::HintAt(QPoint point) const {
    // Hot elements take precedence over the fixed hint shapes; a point on neither gives no hint.
    if (const HotElement* hot = HotElementAt(point, display_.Available, hatchShown_))
        return QString::fromLatin1(hot->Hint);
    for (const HintShape& shape : HintShapes())
        if (shape.Place.contains(point)) return QString::fromLatin1(shape.Hint);
    return QString();
}

bool TfrmControls::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Tooltip events are always handled here; with tooltips off, any shown tip is hidden.
        const QString hint = tooltips_ ? HintAt(help->pos()) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}

// Refused until AllowClose has been called.
void TfrmControls::closeEvent(QCloseEvent* event) { event->setAccepted(closeAllowed_); }

void TfrmControls::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag that carries URLs is accepted here; non-local ones are filtered out only on drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmControls::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    // A drop holding no local files is neither accepted nor signalled.
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    emit FilesDropped(paths);
}

// A title line wider than its place ends in "…" rather than being cut at both sides.
QStringList TfrmControls::ShownTitleLines() const {
    const QFontMetrics metrics(LabelFont(kTitlePixels, false));
    // Each line is fitted with the same font that DrawDisplay uses, cut at the right end.
    return {metrics.elidedText(display_.TitleLine1, Qt::ElideRight, kTitleLine1Single.width()),
            metrics.elidedText(display_.TitleLine2, Qt::ElideRight, kTitleLine2.width())};
}

}  // namespace lumora
