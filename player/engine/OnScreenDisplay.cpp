/*
 * Keeps the on-screen display's scene (texts, visible elements, seek marker, chapter marks, volume
 * level) and sends it to the view through Show, which lays the scene out again when the layer size
 * has changed. A page sets all the elements at once through PageVisibility. A flash turns on one
 * element and starts that element's single-shot off timer. Mouse callbacks from the view come back
 * here to seek by dragging the marker or clicking the bar, to jump to a chapter and to set the
 * volume. Two state report rows give the page and the tags of the elements shown.
 */
#include "player/engine/OnScreenDisplay.h"

#include <QJsonArray>

#include "platform/media/MediaPlayer.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OsdView.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/StateReport.h"
#include "player/osd/OsdBars.h"
#include "player/osd/OsdPages.h"
#include "player/osd/OsdTexts.h"

namespace lumora {
namespace {

// A brief display lasts 1..10 seconds, whatever the settings file says.
constexpr int kMinFlashSeconds = 1;
constexpr int kMaxFlashSeconds = 10;

// Links a flash reason to the element tag it turns on and to the setting that allows it.
struct FlashRow {
    OsdFlash Why;
    int Tag;
    bool LumoraSettings::*Option;
};

// Chapter and ChapterJump share the chapter tag, so they share one off timer.
constexpr std::array kFlashes{
    FlashRow{OsdFlash::Volume, kOsdTagVolume, &LumoraSettings::TempVolume},
    FlashRow{OsdFlash::Mode, kOsdTagMode, &LumoraSettings::TempMode},
    FlashRow{OsdFlash::Chapter, kOsdTagChapter, &LumoraSettings::TempChapter},
    FlashRow{OsdFlash::ChapterJump, kOsdTagChapter, &LumoraSettings::TempChapterJump},
};

}  // namespace

OnScreenDisplay::OnScreenDisplay(PlayerContext& context, QObject* parent)
    : QObject(parent), context_(context), view_(context.Movie.OsdLayer()) {
    // Components with a caption get it as their first text; the others start empty.
    for (const OsdComponent& c : OsdComponents())
        if (c.Caption) scene_.Text(c.Id) = QString::fromLatin1(c.Caption);
    scene_.Text(OsdId::lblOSDFormat) = PictureFormatText(context_.Settings.PanAndScanInUse);
    // These are the only tags with an off timer, and every tag in kFlashes is one of them.
    for (int tag : {kOsdTagMode, kOsdTagChapter, kOsdTagVolume}) {
        QTimer* timer = TimerOf(tag);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, tag] { OffTimerFired(tag); });
    }
    // The view reports mouse events through these callbacks. BackgroundReleased does nothing until
    // BackgroundClicked is set.
    OsdMouse mouse;
    mouse.MarkerPressed = [this](int x) { MarkerPressed(x); };
    mouse.MarkerMoved = [this](int x) { MarkerMoved(x); };
    mouse.MarkerReleased = [this] { MarkerReleased(); };
    mouse.SeekBackgroundPressed = [this](int x) { SeekBackgroundPressed(x); };
    mouse.ChapterMarkReleased = [this](int chapter) { ChapterMarkReleased(chapter); };
    mouse.VolumePressed = [this](int y) { VolumePressed(y); };
    mouse.BackgroundReleased = [this] {
        if (BackgroundClicked) BackgroundClicked();
    };
    view_.SetMouse(std::move(mouse));
    // The layer stays hidden until SetOverlayShown(true).
    view_.ShowLayer(false);
    context_.State.AddRow(QStringLiteral("OsdPage"), [this] { return page_; });
    context_.State.AddRow(QStringLiteral("OsdVisible"), [this] {
        // Tags run from 1 to kOsdElements; the row lists those currently shown.
        QJsonArray tags;
        for (int tag = 1; tag <= kOsdElements; ++tag)
            if (scene_.ElementShown(tag)) tags.append(tag);
        return tags;
    });
}

// Returns nullptr for a tag without an off timer.
QTimer* OnScreenDisplay::TimerOf(int tag) {
    switch (tag) {
        case kOsdTagMode:
            return &tmrModeOff_;
        case kOsdTagChapter:
            return &tmrChapOff_;
        case kOsdTagVolume:
            return &tmrVolumeOff_;
        default:
            return nullptr;
    }
}

// Flashes and page toggling need fullscreen, transparency in use and the overlay shown.
bool OnScreenDisplay::Placed() const {
    return context_.Session.Fullscreen && context_.Settings.TransparentInUse &&
           context_.Session.OverlayState == kOverlayShown;
}

// These are the states with a video position that can be seeked.
bool OnScreenDisplay::Positioned() const {
    const PlayerState state = context_.Session.State;
    return state == PlayerState::MainMovie || state == PlayerState::FilePlayback ||
           state == PlayerState::Special;
}

// Ignored in states without a position, and in that case the page number is kept as well.
void OnScreenDisplay::ShowOsdPage(int m) {
    if (!Positioned()) return;
    page_ = m;
    const DiscDescription& disc = context_.Disc;
    OsdPageInputs in;
    in.Page = m;
    in.Display = &context_.Settings.Display;
    in.FileMode = context_.Settings.FileMode == kFileMode;
    in.MainMovie = context_.Session.State == PlayerState::MainMovie;
    in.Special = context_.Session.State == PlayerState::Special;
    in.HasChapters = disc.HasChapters;
    in.RemainingTime = context_.Parts.Display->Display().RemainingTime;
    const OsdPageVisibility visible = PageVisibility(in);
    scene_.Elements = visible.Elements;
    scene_.RemainingCaption = visible.RemainingCaption;
    // When PageVisibility leaves the chapter marks unset, their current visibility stays.
    if (visible.ChapterMarks) scene_.ChapterMarksShown = *visible.ChapterMarks;
    scene_.Text(OsdId::lblOSDFormat) = PictureFormatText(context_.Settings.PanAndScanInUse);
    scene_.VolumeLevel = context_.Settings.Volume;
    Show();
}

void OnScreenDisplay::ToggleOsdPage() {
    if (!Placed()) return;
    // NextOsdPage chooses the following page, taking the UseMode2 setting into account.
    ShowOsdPage(NextOsdPage(page_, context_.Settings.UseMode2));
}

void OnScreenDisplay::FlashOsdElement(OsdFlash why) {
    const LumoraSettings& settings = context_.Settings;
    for (const FlashRow& row : kFlashes) {
        if (row.Why != why) continue;
        // The first row matching the reason decides: when the overlay is not placed or the setting
        // is off, nothing is shown.
        if (!Placed() || !(settings.*row.Option)) return;
        scene_.Elements[static_cast<size_t>(row.Tag)] = true;
        Show();
        QTimer* timer = TimerOf(row.Tag);
        // Example: OSDDisplayTime 0 gives 1000 ms, 25 gives 10000 ms and 4 gives 4000 ms. Starting
        // a running timer starts its countdown over.
        timer->start(std::clamp(settings.OSDDisplayTime, kMinFlashSeconds, kMaxFlashSeconds) *
                     1000);
        return;
    }
}

void OnScreenDisplay::OffTimerFired(int tag) {
    // When StaysAfterFlash holds for this tag, page and display settings, the element stays on.
    if (StaysAfterFlash(tag, page_, context_.Settings.Display)) return;
    scene_.Elements[static_cast<size_t>(tag)] = false;
    Show();
}

void OnScreenDisplay::SetOverlayShown(bool shown) {
    // The scene is sent before the layer is shown, so the layer appears with current content.
    if (shown) Show();
    view_.ShowLayer(shown);
}

void OnScreenDisplay::LayOut() {
    scene_.Layout = LayOutOsd(view_.LayerSize(),
                              [this](int fontHeight) { return view_.LabelHeight(fontHeight); });
    // The seek marker is placed again for the new width from the last frame and length the clock
    // reported.
    scene_.SeekMarkerLeft = SeekMarkerLeft(frame_, length_, scene_.Layout.SeekWidth());
    PlaceMarks();
}

void OnScreenDisplay::PlaceMarks() {
    const int width = scene_.Layout.SeekWidth();
    scene_.ChapterMarks.clear();
    // Mark i belongs to chapter i + 1. A mark whose ChapterMarkLeft gives no position is skipped.
    for (size_t i = 0; i < markFrames_.size(); ++i) {
        const auto left = ChapterMarkLeft(markFrames_[i], markLength_, width);
        if (!left) continue;
        const int chapter = static_cast<int>(i) + 1;
        scene_.ChapterMarks.push_back(
            {chapter, *left, ChapterMarkHint(chapter, context_.Disc.Chapters[chapter].Title)});
    }
}

void OnScreenDisplay::Show() {
    // The layout is computed again only when the layer size differs from the size it was made for.
    if (view_.LayerSize() != scene_.Layout.Screen) LayOut();
    view_.ShowScene(scene_);
}

void OnScreenDisplay::RefreshClock(int seconds, int frame, int length) {
    frame_ = frame;
    length_ = length;
    const QString time = OsdTimeText(seconds);
    // While the marker is dragged, it stays where the mouse holds it and does not follow playback.
    const int left = dragging_ ? scene_.SeekMarkerLeft
                               : SeekMarkerLeft(frame, length, scene_.Layout.SeekWidth());
    // Most heartbeats change neither: the layer is not troubled then.
    if (time == scene_.Text(OsdId::lblOSDTime) && left == scene_.SeekMarkerLeft &&
        view_.LayerSize() == scene_.Layout.Screen)
        return;
    scene_.Text(OsdId::lblOSDTime) = time;
    scene_.SeekMarkerLeft = left;
    Show();
}

void OnScreenDisplay::RemainingChanged(bool remaining) {
    // The caption changes only while the time element is shown.
    if (!scene_.ElementShown(kOsdTagTime)) return;
    scene_.RemainingCaption = remaining;
    Show();
}

void OnScreenDisplay::SetModeText(const QString& text) {
    scene_.Text(OsdId::lblOSDMode) = text;
    Show();
}

void OnScreenDisplay::ShowChapterLabels(const QString& caption, const QString& number,
                                        const QString& name) {
    scene_.Text(OsdId::lblOSDChap2) = caption;
    scene_.Text(OsdId::lblOSDChapNum) = number;
    scene_.Text(OsdId::lblOSDChapName) = name;
    Show();
}

void OnScreenDisplay::SetTitle(const QString& text) {
    scene_.Text(OsdId::lblOSDTitle) = text;
    Show();
}

void OnScreenDisplay::SetLanguageText(const QString& text) {
    scene_.Text(OsdId::lblOSDLang1) = text;
    Show();
}

void OnScreenDisplay::SetSubtitleText(const QString& text) {
    scene_.Text(OsdId::lblOSDSub1) = text;
    Show();
}

void OnScreenDisplay::RefreshVolume() {
    scene_.VolumeLevel = context_.Settings.Volume;
    Show();
}

void OnScreenDisplay::VideoLoaded() {
    const VideoInfo& info = context_.Media.Info();
    scene_.Text(OsdId::lblOSDRes) = info.ResolutionText;
    scene_.TimeScale = info.TimeMarks;
    Show();
}

void OnScreenDisplay::PlaceChapterMarks() {
    const DiscDescription& disc = context_.Disc;
    markFrames_.clear();
    // Marks use whole-movie frames, and at most kChapterMarkCount chapters get one.
    markLength_ = context_.Parts.Movie->MovieLengthFrames();
    if (disc.HasChapters)
        for (int n = 1; n <= std::min(disc.ChapterCount, kChapterMarkCount); ++n)
            if (disc.Chapters.InRange(n)) markFrames_.push_back(disc.Chapters[n].StartFrame);
    // When the layout is out of date, Show lays it out again, and LayOut places the marks itself.
    if (view_.LayerSize() == scene_.Layout.Screen) PlaceMarks();
    Show();
}

void OnScreenDisplay::HideChapterMarks() {
    scene_.ChapterMarksShown = false;
    Show();
}

void OnScreenDisplay::MarkerPressed(int x) {
    if (!Positioned()) return;
    MediaPlayer& video = context_.Movie.MPlayer();
    // The video is paused while dragging. The grab point and the marker's left edge at that moment
    // are kept, so moves shift the marker by the mouse's distance from the grab point.
    if (video.PlayState() == MediaPlayer::mpPlaying) video.Pause();
    dragging_ = true;
    grabX_ = x;
    grabLeft_ = scene_.SeekMarkerLeft;
}

void OnScreenDisplay::MarkerMoved(int x) {
    if (!dragging_) return;
    MoviePlayback& movie = *context_.Parts.Movie;
    const int left = DraggedMarkerLeft(x, grabX_, grabLeft_);
    const auto frame = DragFrame(left, movie.MovieLengthFrames(), scene_.Layout.SeekWidth());
    // When DragFrame gives no frame, neither the marker nor the position changes.
    if (!frame) return;
    scene_.SeekMarkerLeft = left;
    Show();
    movie.SeekMovieFrame(*frame);
    // A seek can leave the positioned states (a CD change that fails stops the player), and then
    // the drag ends.
    if (!Positioned()) dragging_ = false;
}

void OnScreenDisplay::MarkerReleased() {
    if (!dragging_) return;
    dragging_ = false;
    // Playback resumes through PlayOrResume whenever the video is paused at release.
    if (Positioned() && context_.Movie.MPlayer().PlayState() == MediaPlayer::mpPaused)
        context_.Parts.Modes->PlayOrResume();
}

void OnScreenDisplay::SeekBackgroundPressed(int x) {
    if (!Positioned()) return;
    MoviePlayback& movie = *context_.Parts.Movie;
    const auto frame = SeekBackgroundFrame(x, movie.MovieLengthFrames(), scene_.Layout.SeekWidth());
    if (frame) movie.SeekMovieFrame(*frame);
}

void OnScreenDisplay::ChapterMarkReleased(int chapter) {
    // Chapter marks act only during the main movie.
    if (context_.Session.State == PlayerState::MainMovie)
        context_.Parts.Movie->GoToChapter(chapter);
}

void OnScreenDisplay::VolumePressed(int y) {
    // The level comes from y measured against the height of the volume bar's background.
    context_.Media.SetVolumeLevel(VolumeLevelAt(y, scene_.Layout.VolumeBackground().height()));
}

}  // namespace lumora
