#include "platform/media/MediaControl.h"

#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/media/MediaTimeline.h"
#include "platform/media/MediaVideoWidget.h"
#include "platform/media/MediaVolume.h"
#include "platform/media/MpvPlayer.h"
#include "platform/media/PictureAdjustment.h"
#include "platform/media/PictureRendering.h"
#include "platform/media/VideoStreamProbe.h"

namespace lumora {

namespace {
// Opening from a slow CD can take seconds; a file that needs longer finishes opening later
// and reports it through OpenStateChange.
constexpr int kOpenTimeoutMs = 15000;
constexpr int kSettleTimeoutMs = 1000;
constexpr double kSlowestRate = 0.01;
constexpr double kFastestRate = 100;

// Observed properties.
enum Observed : std::uint64_t { kTimePos = 1, kEndReached = 2 };

// Replies carry what they answer and the file (its generation) they were asked for, so that a
// late reply about a file that is gone is recognised.
enum Reply : std::uint64_t { kIgnored = 0, kLoad = 1, kSeek = 2, kFact = 3, kPosition = 4 };

std::uint64_t replyTag(std::uint32_t generation, Reply reply, std::size_t index = 0) {
    return (std::uint64_t{generation} << 16) | (index << 8) | reply;
}

// What is asked of mpv once it has opened a file.
enum Fact : std::size_t { kDuration, kWidth, kHeight, kContainerRate, kFactCount };
struct FactQuery {
    const char* name;
    mpv_format format;
};
constexpr std::array<FactQuery, kFactCount> kFactQueries = {
    FactQuery{"duration", MPV_FORMAT_DOUBLE},
    FactQuery{"current-tracks/video/demux-w", MPV_FORMAT_INT64},
    FactQuery{"current-tracks/video/demux-h", MPV_FORMAT_INT64},
    FactQuery{"container-fps", MPV_FORMAT_DOUBLE},
};

double numberIn(const mpv_event_property& property) {
    switch (property.format) {
        case MPV_FORMAT_DOUBLE:
            return *static_cast<const double*>(property.data);
        case MPV_FORMAT_INT64:
            return static_cast<double>(*static_cast<const std::int64_t*>(property.data));
        case MPV_FORMAT_FLAG:
            return *static_cast<const int*>(property.data);
        default:
            return 0;
    }
}

enum class Load { Idle, AwaitingStart, Opening, Describing, Open, Failed };
}  // namespace

struct MediaControl::Private {
    Private(MediaControl* control, QWidget* videoParent);

    void HandleEvent(const mpv_event& event);
    void HandleReply(std::uint64_t tag, int error, const mpv_event_property* property);
    void HandleObserved(std::uint64_t tag, const mpv_event_property& property);

    void open(const QString& path);
    void close();
    void SendPicture();
    void ForgetFile();
    void DescribeFile();
    void FinishOpen();
    void FileEnded();
    void EndReached();
    bool MustStartOver() const;
    void SeekTo(double seconds, bool announce);
    void SeekDone(bool reached);
    void AttachPictureOutput();
    void HoldStill(int state);
    void WaitForMpv(const std::function<bool()>& done, int timeoutMs);

    void ApplyPlayEnd();
    void SetPaused(bool paused);
    void ChangePlayState(int state);
    void ChangeOpenState(int state);

    double MediaSeconds() const;
    double PositionAt(double seconds) const;
    double LengthInUnits() const;

    MediaControl* q;
    MpvPlayer mpv;
    PictureAdjustment picture;
    // Levels set while no file is open wait for the next one: how they reach mpv depends on the
    // picture rendering, whose probe (an OpenGL context) start-up need not pay for.
    bool picturePending = false;
    QPointer<MediaVideoWidget> video;

    QString fileName;
    std::uint32_t generation = 0;
    Load load = Load::Idle;
    VideoStreamFacts probe;
    std::array<double, kFactCount> facts{};
    std::size_t factsOutstanding = 0;
    MediaTimeline timeline;
    int width = 0;
    int height = 0;
    int readyState = mpReadyStateUninitialized;
    int openState = nsClosed;

    int displayMode = mpTime;
    int playState = mpStopped;
    int playCount = 1;
    int passesPlayed = 0;
    double rate = 1;
    bool mute = false;
    int volume = 0;

    // mpv's position and end state as last reported.
    double timePos = 0;
    bool positionAnswered = false;
    bool endReachedNow = false;
    // Playback ran to the end and stopped there; nothing has moved since.
    bool stoppedAtEnd = false;

    // A seek on its way: where it goes, and what to announce when it is there.
    std::optional<double> seekSeconds;
    int seekRepliesOutstanding = 0;
    bool announceSeek = false;
    double positionBeforeSeek = 0;

    // What mpv was last told, so that nothing is set again for nothing (a change makes mpv
    // redraw).
    bool mpvPaused = true;
    QString mpvEnd = QStringLiteral("none");
};

MediaControl::Private::Private(MediaControl* control, QWidget* videoParent)
    : q(control), mpv(control, [this](const mpv_event& event) { HandleEvent(event); }) {
    mpv.Observe(kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv.Observe(kEndReached, "eof-reached", MPV_FORMAT_FLAG);
    mpv.Set("volume", MpvVolumeForLevel(volume));
    video = new MediaVideoWidget(mpv, videoParent);
}

void MediaControl::Private::HandleEvent(const mpv_event& event) {
    switch (event.event_id) {
        case MPV_EVENT_START_FILE:
            if (load == Load::AwaitingStart) load = Load::Opening;
            break;
        case MPV_EVENT_FILE_LOADED:
            if (load == Load::Opening) DescribeFile();
            break;
        case MPV_EVENT_END_FILE:
            FileEnded();
            break;
        case MPV_EVENT_COMMAND_REPLY:
            HandleReply(event.reply_userdata, event.error, nullptr);
            break;
        case MPV_EVENT_GET_PROPERTY_REPLY:
            HandleReply(event.reply_userdata, event.error,
                        static_cast<const mpv_event_property*>(event.data));
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            if (seekSeconds && seekRepliesOutstanding == 0) SeekDone(true);
            break;
        case MPV_EVENT_PROPERTY_CHANGE:
            HandleObserved(event.reply_userdata,
                           *static_cast<const mpv_event_property*>(event.data));
            break;
        default:
            break;
    }
}

void MediaControl::Private::HandleReply(std::uint64_t tag, int error,
                                        const mpv_event_property* property) {
    if (tag >> 16 != generation) return;
    switch (static_cast<Reply>(tag & 0xff)) {
        case kLoad:
            if (error < 0 && load == Load::AwaitingStart) {
                load = Load::Failed;
                ChangeOpenState(nsClosed);
            }
            break;
        case kSeek:
            if (--seekRepliesOutstanding == 0 && error < 0 && seekSeconds) SeekDone(false);
            break;
        case kFact:
            if (load != Load::Describing) break;
            if (error >= 0 && property) facts[(tag >> 8) & 0xff] = numberIn(*property);
            if (--factsOutstanding == 0) FinishOpen();
            break;
        case kPosition:
            if (error >= 0 && property && property->format == MPV_FORMAT_DOUBLE)
                timePos = numberIn(*property);
            positionAnswered = true;
            break;
        case kIgnored:
            break;
    }
}

void MediaControl::Private::HandleObserved(std::uint64_t tag, const mpv_event_property& property) {
    const bool known = property.format != MPV_FORMAT_NONE;
    if (tag == kTimePos) {
        timePos = known ? numberIn(property) : 0;
    } else if (tag == kEndReached) {
        endReachedNow = known && numberIn(property) != 0;
        if (endReachedNow) EndReached();
    }
}

void MediaControl::Private::ForgetFile() {
    // Closing or replacing the file is not an end of the media: no event.
    ++generation;
    playState = mpStopped;
    passesPlayed = 0;
    seekSeconds.reset();
    seekRepliesOutstanding = 0;
    announceSeek = false;
    timePos = 0;
    endReachedNow = false;
    stoppedAtEnd = false;
    probe = {};
    facts = {};
    timeline = {};
    width = height = 0;
    readyState = mpReadyStateUninitialized;
    SetPaused(true);
    ApplyPlayEnd();
}

void MediaControl::Private::close() {
    ForgetFile();
    if (load != Load::Idle) mpv.Command(replyTag(generation, kIgnored), {"stop"});
    load = Load::Idle;
    ChangeOpenState(nsClosed);
}

void MediaControl::Private::open(const QString& path) {
    ForgetFile();
    ChangeOpenState(nsOpening);
    load = Load::AwaitingStart;
    // Only files are opened: as an absolute path no name is taken for one of mpv's protocols
    // ("av://", "fd://", "memory://", ...). A picture output that failed once (no usable
    // OpenGL) leaves the picture track off; each file asks for it again.
    const QString file = QFileInfo(path).absoluteFilePath();
    if (picturePending) SendPicture();
    if (!mpv.Command(replyTag(generation, kLoad),
                     {"loadfile", file.toUtf8().constData(), "replace", "vid=auto"})) {
        load = Load::Failed;
        ChangeOpenState(nsClosed);
        return;
    }
    // The container is read while mpv opens the file on its own thread.
    probe = probeVideoStream(file);
    WaitForMpv([this] { return load == Load::Open || load == Load::Failed; }, kOpenTimeoutMs);
}

void MediaControl::Private::SendPicture() {
    picturePending = false;
    const MpvPictureOptions options =
        MpvOptionsFor(picture, pictureRenderingOfThisProcess() == PictureRendering::Software
                                   ? EqualizerWay::Filters
                                   : EqualizerWay::Properties);
    mpv.Set("brightness", QString::number(options.Brightness));
    mpv.Set("contrast", QString::number(options.Contrast));
    mpv.Set("saturation", QString::number(options.Saturation));
    mpv.Set("hue", QString::number(options.Hue));
    mpv.Set("vf", options.VideoFilter);
}

void MediaControl::Private::WaitForMpv(const std::function<bool()>& done, int timeoutMs) {
    // While this thread waits it draws what mpv's video output waits to have drawn (the old
    // file's last picture, the new one's first): mpv would otherwise stall until it gives up.
    mpv.PumpUntil(done, timeoutMs, [this] {
        if (video) video->DrawWaitingFrame();
    });
}

void MediaControl::Private::HoldStill(int state) {
    SetPaused(true);
    ChangePlayState(state);
    if (seekSeconds) return;
    // mpv pauses in its own time: ask where it stands then, so that the position read after
    // Stop or Pause is the frame on screen.
    positionAnswered = false;
    mpv.Get(replyTag(generation, kPosition), "time-pos", MPV_FORMAT_DOUBLE);
    WaitForMpv([this] { return positionAnswered; }, kSettleTimeoutMs);
}

void MediaControl::Private::DescribeFile() {
    load = Load::Describing;
    factsOutstanding = kFactQueries.size();
    for (std::size_t i = 0; i < kFactQueries.size(); ++i)
        mpv.Get(replyTag(generation, kFact, i), kFactQueries[i].name, kFactQueries[i].format);
}

void MediaControl::Private::FinishOpen() {
    width = static_cast<int>(facts[kWidth]);
    height = static_cast<int>(facts[kHeight]);
    if (width <= 0 || height <= 0) width = height = 0;
    const double duration = facts[kDuration];
    if (width && probe.found) {
        const std::int64_t frames =
            probe.frames ? probe.frames : std::llround(duration * probe.rateNum / probe.rateDen);
        timeline = MediaTimeline::Picture(frames, probe.rateNum, probe.rateDen);
    } else if (width) {
        // A container without a usable rate of its own: take mpv's, to the millihertz.
        const double milliRate = std::round(
            (facts[kContainerRate] > 0 ? facts[kContainerRate] : MediaTimeline::kNominalRate) *
            1000);
        timeline = MediaTimeline::Picture(std::llround(duration * milliRate / 1000),
                                          static_cast<int>(milliRate), 1000);
    } else {
        timeline = MediaTimeline::Sound(duration);
    }
    load = Load::Open;
    readyState = mpReadyStateComplete;
    ApplyPlayEnd();
    ChangeOpenState(nsOpen);
}

void MediaControl::Private::FileEnded() {
    switch (load) {
        case Load::AwaitingStart:  // the end of the file that is being replaced
        case Load::Idle:
        case Load::Failed:
            return;
        case Load::Opening:
        case Load::Describing:
            load = Load::Failed;
            ChangeOpenState(nsClosed);
            return;
        case Load::Open:
            // The file could not be read on: an end of the media all the same.
            if (playState == mpPlaying) ChangePlayState(mpStopped);
            ForgetFile();
            load = Load::Failed;
            ChangeOpenState(nsClosed);
            return;
    }
}

void MediaControl::Private::EndReached() {
    if (load != Load::Open || playState != mpPlaying || seekSeconds) return;
    ++passesPlayed;
    if (playCount == 0 || passesPlayed < playCount) {
        SeekTo(timeline.SecondsOfFrame(timeline.RangeFirstFrame()), false);
        return;
    }
    SetPaused(true);
    ChangePlayState(mpStopped);
    // mpv stops on the last frame but may have run its sound on; the exact seek puts it back
    // on that frame, and the position reads it at once.
    SeekTo(timeline.SecondsOfFrame(timeline.RangeLastFrame()), false);
    stoppedAtEnd = true;
}

bool MediaControl::Private::MustStartOver() const {
    return stoppedAtEnd || (!seekSeconds && timeline.FrameAt(timePos) > timeline.RangeLastFrame());
}

void MediaControl::Private::SeekTo(double seconds, bool announce) {
    stoppedAtEnd = false;
    if (!seekSeconds) positionBeforeSeek = PositionAt(MediaSeconds());
    seekSeconds = seconds;
    announceSeek = announceSeek || announce;
    const QByteArray target = QByteArray::number(seconds, 'f', 9);
    if (mpv.Command(replyTag(generation, kSeek), {"seek", target.constData(), "absolute+exact"}))
        ++seekRepliesOutstanding;
    else if (seekRepliesOutstanding == 0)
        SeekDone(false);
}

void MediaControl::Private::SeekDone(bool reached) {
    const double target = *seekSeconds;
    const bool announce = announceSeek && reached;
    seekSeconds.reset();
    announceSeek = false;
    // mpv reports the new time with its next frame; until then it is the target.
    if (reached) timePos = target;
    if (announce) {
        const double before = positionBeforeSeek;
        const double after = PositionAt(target);
        QMetaObject::invokeMethod(
            q, [control = q, before, after] { emit control->PositionChange(before, after); },
            Qt::QueuedConnection);
    }
    // A seek to or past the end while playing ends the pass at once.
    if (reached && endReachedNow) EndReached();
}

void MediaControl::Private::AttachPictureOutput() {
    if (load != Load::Open || !timeline.HasPicture()) return;
    // The file was opened while the widget had no render context (or had another one), so
    // its pictures go elsewhere; the exact seek shows the current frame on the new output.
    const double seconds = MediaSeconds();
    mpv.ReopenPictureOutput();
    SeekTo(seconds, false);
}

void MediaControl::Private::ApplyPlayEnd() {
    // The play range ends playback only while playing: stopped or paused, any position can be
    // set and shown, also past the range.
    const double seconds =
        playState == mpPlaying ? timeline.PlayEndSeconds() : timeline.FileEndSeconds();
    const QString end = seconds < 0 ? QStringLiteral("none") : QString::number(seconds, 'f', 9);
    if (end == mpvEnd) return;
    mpv.Set("end", end);
    mpvEnd = end;
}

void MediaControl::Private::SetPaused(bool paused) {
    if (paused == mpvPaused) return;
    mpv.Set("pause", paused);
    mpvPaused = paused;
}

void MediaControl::Private::ChangePlayState(int state) {
    if (state == playState) return;
    const int before = playState;
    playState = state;
    ApplyPlayEnd();
    QMetaObject::invokeMethod(
        q, [control = q, before, state] { emit control->PlayStateChange(before, state); },
        Qt::QueuedConnection);
}

void MediaControl::Private::ChangeOpenState(int state) {
    if (state == openState) return;
    const int before = openState;
    openState = state;
    QMetaObject::invokeMethod(
        q, [control = q, before, state] { emit control->OpenStateChange(before, state); },
        Qt::QueuedConnection);
}

double MediaControl::Private::MediaSeconds() const {
    if (load != Load::Open) return 0;
    return seekSeconds ? *seekSeconds : timePos;
}

double MediaControl::Private::PositionAt(double seconds) const {
    const double frame = timeline.FrameAt(seconds);
    if (displayMode == mpFrames) return frame;
    // A picture is on screen from its own start; sound has no frames to snap to.
    return timeline.HasPicture() ? timeline.SecondsOfFrame(frame)
                                 : std::clamp(seconds, 0.0, timeline.Seconds());
}

double MediaControl::Private::LengthInUnits() const {
    return displayMode == mpFrames ? static_cast<double>(timeline.Frames()) : timeline.Seconds();
}

MediaControl::MediaControl(QWidget* videoParent, QObject* parent)
    : MediaPlayer(parent), d(std::make_unique<Private>(this, videoParent)) {
    connect(d->video, &MediaVideoWidget::MouseDown, this, &MediaControl::MouseDown);
    connect(d->video, &MediaVideoWidget::MouseMove, this, &MediaControl::MouseMove);
    connect(d->video, &MediaVideoWidget::MouseUp, this, &MediaControl::MouseUp);
    connect(d->video, &MediaVideoWidget::Enter, this, &MediaControl::Enter);
    connect(d->video, &MediaVideoWidget::PictureOutputReady, this,
            [this] { d->AttachPictureOutput(); });
}

MediaControl::~MediaControl() {
    // The widget's render context has to go before mpv does.
    delete d->video.data();
}

MediaVideoWidget* MediaControl::VideoWidget() const { return d->video; }

QString MediaControl::FileName() const { return d->fileName; }

void MediaControl::SetFileName(const QString& path) {
    d->fileName = path;
    if (path.isEmpty())
        d->close();
    else
        d->open(path);
}

int MediaControl::ReadyState() const { return d->readyState; }

double MediaControl::Duration() const { return d->LengthInUnits(); }

double MediaControl::CurrentPosition() const {
    if (d->load != Load::Open) return 0;
    return d->PositionAt(d->MediaSeconds());
}

void MediaControl::SetCurrentPosition(double position) {
    if (d->load != Load::Open) return;
    const MediaTimeline& timeline = d->timeline;
    double seconds = 0;
    if (d->displayMode == mpFrames)
        seconds = timeline.SeekSecondsForFrame(position);
    else if (timeline.HasPicture())
        seconds = timeline.SeekSecondsForFrame(timeline.FrameAt(position));
    else
        seconds = std::clamp(position, 0.0, timeline.Seconds());
    d->SeekTo(seconds, true);
}

int MediaControl::DisplayMode() const { return d->displayMode; }

void MediaControl::SetDisplayMode(int mode) {
    d->displayMode = mode == mpFrames ? mpFrames : mpTime;
}

double MediaControl::Rate() const { return d->rate; }

void MediaControl::SetRate(double rate) {
    if (!(rate > 0)) return;
    d->rate = rate;
    d->mpv.Set("speed", std::clamp(rate, kSlowestRate, kFastestRate));
}

int MediaControl::PlayCount() const { return d->playCount; }

void MediaControl::SetPlayCount(int count) { d->playCount = std::max(count, 0); }

double MediaControl::SelectionStart() const { return d->timeline.SelectionStart(); }

void MediaControl::SetSelectionStart(double frame) {
    d->timeline.SetSelection(frame, d->timeline.SelectionEnd());
    d->ApplyPlayEnd();
}

double MediaControl::SelectionEnd() const { return d->timeline.SelectionEnd(); }

void MediaControl::SetSelectionEnd(double frame) {
    d->timeline.SetSelection(d->timeline.SelectionStart(), frame);
    d->ApplyPlayEnd();
}

int MediaControl::PlayState() const { return d->playState; }

void MediaControl::Play() {
    if (d->load != Load::Open) return;
    if (d->playState == mpStopped) d->passesPlayed = 0;
    if (d->MustStartOver())
        d->SeekTo(d->timeline.SecondsOfFrame(d->timeline.RangeFirstFrame()), false);
    d->ChangePlayState(mpPlaying);  // sets the end of the play range first
    d->SetPaused(false);
}

void MediaControl::Stop() {
    if (d->load == Load::Open) d->HoldStill(mpStopped);
}

void MediaControl::Pause() {
    if (d->load == Load::Open) d->HoldStill(mpPaused);
}

bool MediaControl::Mute() const { return d->mute; }

void MediaControl::SetMute(bool mute) {
    d->mute = mute;
    d->mpv.Set("mute", mute);
}

int MediaControl::Volume() const { return d->volume; }

void MediaControl::SetVolume(int hundredthsOfDecibel) {
    d->volume = std::min(hundredthsOfDecibel, 0);
    d->mpv.Set("volume", MpvVolumeForLevel(d->volume));
}

int MediaControl::ImageSourceWidth() const { return d->width; }

int MediaControl::ImageSourceHeight() const { return d->height; }

int MediaControl::CursorType() const { return d->video ? d->video->CursorType() : 0; }

void MediaControl::SetCursorType(int type) {
    if (d->video) d->video->SetCursorType(type);
}

void MediaControl::SetPicture(const PictureAdjustment& adjustment) {
    d->picture = WithinRange(adjustment);
    if (d->load == Load::Idle)
        d->picturePending = true;
    else
        d->SendPicture();
}

PictureAdjustment MediaControl::Picture() const { return d->picture; }

}  // namespace lumora
