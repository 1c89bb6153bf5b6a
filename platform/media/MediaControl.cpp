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

    void handleEvent(const mpv_event& event);
    void handleReply(std::uint64_t tag, int error, const mpv_event_property* property);
    void handleObserved(std::uint64_t tag, const mpv_event_property& property);

    void open(const QString& path);
    void close();
    void forgetFile();
    void describeFile();
    void finishOpen();
    void fileEnded();
    void endReached();
    bool mustStartOver() const;
    void seekTo(double seconds, bool announce);
    void seekDone(bool reached);
    void attachPictureOutput();
    void holdStill(int state);
    void waitForMpv(const std::function<bool()>& done, int timeoutMs);

    void applyPlayEnd();
    void setPaused(bool paused);
    void changePlayState(int state);
    void changeOpenState(int state);

    double mediaSeconds() const;
    double positionAt(double seconds) const;
    double lengthInUnits() const;

    MediaControl* q;
    MpvPlayer mpv;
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
    : q(control), mpv(control, [this](const mpv_event& event) { handleEvent(event); }) {
    mpv.observe(kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv.observe(kEndReached, "eof-reached", MPV_FORMAT_FLAG);
    mpv.set("volume", mpvVolumeForLevel(volume));
    video = new MediaVideoWidget(mpv, videoParent);
}

void MediaControl::Private::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
        case MPV_EVENT_START_FILE:
            if (load == Load::AwaitingStart) load = Load::Opening;
            break;
        case MPV_EVENT_FILE_LOADED:
            if (load == Load::Opening) describeFile();
            break;
        case MPV_EVENT_END_FILE:
            fileEnded();
            break;
        case MPV_EVENT_COMMAND_REPLY:
            handleReply(event.reply_userdata, event.error, nullptr);
            break;
        case MPV_EVENT_GET_PROPERTY_REPLY:
            handleReply(event.reply_userdata, event.error,
                        static_cast<const mpv_event_property*>(event.data));
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            if (seekSeconds && seekRepliesOutstanding == 0) seekDone(true);
            break;
        case MPV_EVENT_PROPERTY_CHANGE:
            handleObserved(event.reply_userdata,
                           *static_cast<const mpv_event_property*>(event.data));
            break;
        default:
            break;
    }
}

void MediaControl::Private::handleReply(std::uint64_t tag, int error,
                                        const mpv_event_property* property) {
    if (tag >> 16 != generation) return;
    switch (static_cast<Reply>(tag & 0xff)) {
        case kLoad:
            if (error < 0 && load == Load::AwaitingStart) {
                load = Load::Failed;
                changeOpenState(nsClosed);
            }
            break;
        case kSeek:
            if (--seekRepliesOutstanding == 0 && error < 0 && seekSeconds) seekDone(false);
            break;
        case kFact:
            if (load != Load::Describing) break;
            if (error >= 0 && property) facts[(tag >> 8) & 0xff] = numberIn(*property);
            if (--factsOutstanding == 0) finishOpen();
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

void MediaControl::Private::handleObserved(std::uint64_t tag, const mpv_event_property& property) {
    const bool known = property.format != MPV_FORMAT_NONE;
    if (tag == kTimePos) {
        timePos = known ? numberIn(property) : 0;
    } else if (tag == kEndReached) {
        endReachedNow = known && numberIn(property) != 0;
        if (endReachedNow) endReached();
    }
}

void MediaControl::Private::forgetFile() {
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
    setPaused(true);
    applyPlayEnd();
}

void MediaControl::Private::close() {
    forgetFile();
    if (load != Load::Idle) mpv.command(replyTag(generation, kIgnored), {"stop"});
    load = Load::Idle;
    changeOpenState(nsClosed);
}

void MediaControl::Private::open(const QString& path) {
    forgetFile();
    changeOpenState(nsOpening);
    load = Load::AwaitingStart;
    // Only files are opened: as an absolute path no name is taken for one of mpv's protocols
    // ("av://", "fd://", "memory://", ...). A picture output that failed once (no usable
    // OpenGL) leaves the picture track off; each file asks for it again.
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!mpv.command(replyTag(generation, kLoad),
                     {"loadfile", file.toUtf8().constData(), "replace", "vid=auto"})) {
        load = Load::Failed;
        changeOpenState(nsClosed);
        return;
    }
    // The container is read while mpv opens the file on its own thread.
    probe = probeVideoStream(file);
    waitForMpv([this] { return load == Load::Open || load == Load::Failed; }, kOpenTimeoutMs);
}

void MediaControl::Private::waitForMpv(const std::function<bool()>& done, int timeoutMs) {
    // While this thread waits it draws what mpv's video output waits to have drawn (the old
    // file's last picture, the new one's first): mpv would otherwise stall until it gives up.
    mpv.pumpUntil(done, timeoutMs, [this] {
        if (video) video->drawWaitingFrame();
    });
}

void MediaControl::Private::holdStill(int state) {
    setPaused(true);
    changePlayState(state);
    if (seekSeconds) return;
    // mpv pauses in its own time: ask where it stands then, so that the position read after
    // Stop or Pause is the frame on screen.
    positionAnswered = false;
    mpv.get(replyTag(generation, kPosition), "time-pos", MPV_FORMAT_DOUBLE);
    waitForMpv([this] { return positionAnswered; }, kSettleTimeoutMs);
}

void MediaControl::Private::describeFile() {
    load = Load::Describing;
    factsOutstanding = kFactQueries.size();
    for (std::size_t i = 0; i < kFactQueries.size(); ++i)
        mpv.get(replyTag(generation, kFact, i), kFactQueries[i].name, kFactQueries[i].format);
}

void MediaControl::Private::finishOpen() {
    width = static_cast<int>(facts[kWidth]);
    height = static_cast<int>(facts[kHeight]);
    if (width <= 0 || height <= 0) width = height = 0;
    const double duration = facts[kDuration];
    if (width && probe.found) {
        const std::int64_t frames =
            probe.frames ? probe.frames : std::llround(duration * probe.rateNum / probe.rateDen);
        timeline = MediaTimeline::picture(frames, probe.rateNum, probe.rateDen);
    } else if (width) {
        // A container without a usable rate of its own: take mpv's, to the millihertz.
        const double milliRate = std::round(
            (facts[kContainerRate] > 0 ? facts[kContainerRate] : MediaTimeline::kNominalRate) *
            1000);
        timeline = MediaTimeline::picture(std::llround(duration * milliRate / 1000),
                                          static_cast<int>(milliRate), 1000);
    } else {
        timeline = MediaTimeline::sound(duration);
    }
    load = Load::Open;
    readyState = mpReadyStateComplete;
    applyPlayEnd();
    changeOpenState(nsOpen);
}

void MediaControl::Private::fileEnded() {
    switch (load) {
        case Load::AwaitingStart:  // the end of the file that is being replaced
        case Load::Idle:
        case Load::Failed:
            return;
        case Load::Opening:
        case Load::Describing:
            load = Load::Failed;
            changeOpenState(nsClosed);
            return;
        case Load::Open:
            // The file could not be read on: an end of the media all the same.
            if (playState == mpPlaying) changePlayState(mpStopped);
            forgetFile();
            load = Load::Failed;
            changeOpenState(nsClosed);
            return;
    }
}

void MediaControl::Private::endReached() {
    if (load != Load::Open || playState != mpPlaying || seekSeconds) return;
    ++passesPlayed;
    if (playCount == 0 || passesPlayed < playCount) {
        seekTo(timeline.secondsOfFrame(timeline.rangeFirstFrame()), false);
        return;
    }
    setPaused(true);
    changePlayState(mpStopped);
    // mpv stops on the last frame but may have run its sound on; the exact seek puts it back
    // on that frame, and the position reads it at once.
    seekTo(timeline.secondsOfFrame(timeline.rangeLastFrame()), false);
    stoppedAtEnd = true;
}

bool MediaControl::Private::mustStartOver() const {
    return stoppedAtEnd || (!seekSeconds && timeline.frameAt(timePos) > timeline.rangeLastFrame());
}

void MediaControl::Private::seekTo(double seconds, bool announce) {
    stoppedAtEnd = false;
    if (!seekSeconds) positionBeforeSeek = positionAt(mediaSeconds());
    seekSeconds = seconds;
    announceSeek = announceSeek || announce;
    const QByteArray target = QByteArray::number(seconds, 'f', 9);
    if (mpv.command(replyTag(generation, kSeek), {"seek", target.constData(), "absolute+exact"}))
        ++seekRepliesOutstanding;
    else if (seekRepliesOutstanding == 0)
        seekDone(false);
}

void MediaControl::Private::seekDone(bool reached) {
    const double target = *seekSeconds;
    const bool announce = announceSeek && reached;
    seekSeconds.reset();
    announceSeek = false;
    // mpv reports the new time with its next frame; until then it is the target.
    if (reached) timePos = target;
    if (announce) {
        const double before = positionBeforeSeek;
        const double after = positionAt(target);
        QMetaObject::invokeMethod(
            q, [control = q, before, after] { emit control->PositionChange(before, after); },
            Qt::QueuedConnection);
    }
    // A seek to or past the end while playing ends the pass at once.
    if (reached && endReachedNow) endReached();
}

void MediaControl::Private::attachPictureOutput() {
    if (load != Load::Open || !timeline.hasPicture()) return;
    // The file was opened while the widget had no render context (or had another one), so
    // its pictures go elsewhere; the exact seek shows the current frame on the new output.
    const double seconds = mediaSeconds();
    mpv.reopenPictureOutput();
    seekTo(seconds, false);
}

void MediaControl::Private::applyPlayEnd() {
    // The play range ends playback only while playing: stopped or paused, any position can be
    // set and shown, also past the range.
    const double seconds =
        playState == mpPlaying ? timeline.playEndSeconds() : timeline.fileEndSeconds();
    const QString end = seconds < 0 ? QStringLiteral("none") : QString::number(seconds, 'f', 9);
    if (end == mpvEnd) return;
    mpv.set("end", end);
    mpvEnd = end;
}

void MediaControl::Private::setPaused(bool paused) {
    if (paused == mpvPaused) return;
    mpv.set("pause", paused);
    mpvPaused = paused;
}

void MediaControl::Private::changePlayState(int state) {
    if (state == playState) return;
    const int before = playState;
    playState = state;
    applyPlayEnd();
    QMetaObject::invokeMethod(
        q, [control = q, before, state] { emit control->PlayStateChange(before, state); },
        Qt::QueuedConnection);
}

void MediaControl::Private::changeOpenState(int state) {
    if (state == openState) return;
    const int before = openState;
    openState = state;
    QMetaObject::invokeMethod(
        q, [control = q, before, state] { emit control->OpenStateChange(before, state); },
        Qt::QueuedConnection);
}

double MediaControl::Private::mediaSeconds() const {
    if (load != Load::Open) return 0;
    return seekSeconds ? *seekSeconds : timePos;
}

double MediaControl::Private::positionAt(double seconds) const {
    const double frame = timeline.frameAt(seconds);
    if (displayMode == mpFrames) return frame;
    // A picture is on screen from its own start; sound has no frames to snap to.
    return timeline.hasPicture() ? timeline.secondsOfFrame(frame)
                                 : std::clamp(seconds, 0.0, timeline.seconds());
}

double MediaControl::Private::lengthInUnits() const {
    return displayMode == mpFrames ? static_cast<double>(timeline.frames()) : timeline.seconds();
}

MediaControl::MediaControl(QWidget* videoParent, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(this, videoParent)) {
    connect(d->video, &MediaVideoWidget::MouseDown, this, &MediaControl::MouseDown);
    connect(d->video, &MediaVideoWidget::MouseMove, this, &MediaControl::MouseMove);
    connect(d->video, &MediaVideoWidget::MouseUp, this, &MediaControl::MouseUp);
    connect(d->video, &MediaVideoWidget::Enter, this, &MediaControl::Enter);
    connect(d->video, &MediaVideoWidget::pictureOutputReady, this,
            [this] { d->attachPictureOutput(); });
}

MediaControl::~MediaControl() {
    // The widget's render context has to go before mpv does.
    delete d->video.data();
}

MediaVideoWidget* MediaControl::videoWidget() const { return d->video; }

QString MediaControl::FileName() const { return d->fileName; }

void MediaControl::setFileName(const QString& path) {
    d->fileName = path;
    if (path.isEmpty())
        d->close();
    else
        d->open(path);
}

int MediaControl::ReadyState() const { return d->readyState; }

double MediaControl::Duration() const { return d->lengthInUnits(); }

double MediaControl::CurrentPosition() const {
    if (d->load != Load::Open) return 0;
    return d->positionAt(d->mediaSeconds());
}

void MediaControl::setCurrentPosition(double position) {
    if (d->load != Load::Open) return;
    const MediaTimeline& timeline = d->timeline;
    double seconds = 0;
    if (d->displayMode == mpFrames)
        seconds = timeline.seekSecondsForFrame(position);
    else if (timeline.hasPicture())
        seconds = timeline.seekSecondsForFrame(timeline.frameAt(position));
    else
        seconds = std::clamp(position, 0.0, timeline.seconds());
    d->seekTo(seconds, true);
}

int MediaControl::DisplayMode() const { return d->displayMode; }

void MediaControl::setDisplayMode(int mode) {
    d->displayMode = mode == mpFrames ? mpFrames : mpTime;
}

double MediaControl::Rate() const { return d->rate; }

void MediaControl::setRate(double rate) {
    if (!(rate > 0)) return;
    d->rate = rate;
    d->mpv.set("speed", std::clamp(rate, kSlowestRate, kFastestRate));
}

int MediaControl::PlayCount() const { return d->playCount; }

void MediaControl::setPlayCount(int count) { d->playCount = std::max(count, 0); }

double MediaControl::SelectionStart() const { return d->timeline.selectionStart(); }

void MediaControl::setSelectionStart(double frame) {
    d->timeline.setSelection(frame, d->timeline.selectionEnd());
    d->applyPlayEnd();
}

double MediaControl::SelectionEnd() const { return d->timeline.selectionEnd(); }

void MediaControl::setSelectionEnd(double frame) {
    d->timeline.setSelection(d->timeline.selectionStart(), frame);
    d->applyPlayEnd();
}

int MediaControl::PlayState() const { return d->playState; }

void MediaControl::Play() {
    if (d->load != Load::Open) return;
    if (d->playState == mpStopped) d->passesPlayed = 0;
    if (d->mustStartOver())
        d->seekTo(d->timeline.secondsOfFrame(d->timeline.rangeFirstFrame()), false);
    d->changePlayState(mpPlaying);  // sets the end of the play range first
    d->setPaused(false);
}

void MediaControl::Stop() {
    if (d->load == Load::Open) d->holdStill(mpStopped);
}

void MediaControl::Pause() {
    if (d->load == Load::Open) d->holdStill(mpPaused);
}

bool MediaControl::Mute() const { return d->mute; }

void MediaControl::setMute(bool mute) {
    d->mute = mute;
    d->mpv.set("mute", mute);
}

int MediaControl::Volume() const { return d->volume; }

void MediaControl::setVolume(int hundredthsOfDecibel) {
    d->volume = std::min(hundredthsOfDecibel, 0);
    d->mpv.set("volume", mpvVolumeForLevel(d->volume));
}

int MediaControl::ImageSourceWidth() const { return d->width; }

int MediaControl::ImageSourceHeight() const { return d->height; }

int MediaControl::CursorType() const { return d->video ? d->video->cursorType() : 0; }

void MediaControl::setCursorType(int type) {
    if (d->video) d->video->setCursorType(type);
}

}  // namespace lumora
