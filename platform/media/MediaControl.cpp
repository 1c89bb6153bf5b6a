#include "platform/media/MediaControl.h"

#include <QPointer>
#include <algorithm>
#include <optional>

#include "platform/media/MediaTimeline.h"
#include "platform/media/MediaVideoWidget.h"
#include "platform/media/MediaVolume.h"
#include "platform/media/MpvPlayer.h"
#include "platform/media/VideoStreamProbe.h"

namespace {
// Opening from a slow CD can take seconds; a file that needs longer finishes opening later
// and reports it through OpenStateChange.
constexpr int kOpenTimeoutMs = 15000;
constexpr std::uint64_t kEndReachedTag = 1;
constexpr std::uint64_t kSeekReply = 2;
constexpr double kSlowestRate = 0.01;
constexpr double kFastestRate = 100;

enum class Load { Idle, AwaitingStart, Opening, Open, Failed };
}  // namespace

struct MediaControl::Private {
    Private(MediaControl* control, QWidget* videoParent);

    void handleEvent(const mpv_event& event);
    void open(const QString& path);
    void close();
    void forgetFile();
    void finishOpen();
    void fileEnded();
    void endReached();
    void seekTo(double seconds, bool announce);
    void seekDone(bool reached);
    void applyPlayEnd();
    void attachPictureOutput();
    bool atPlayEnd() const;
    void changePlayState(int state);
    void changeOpenState(int state);
    double mediaSeconds() const;
    double positionAt(double seconds) const;
    double lengthInUnits() const;

    MediaControl* q;
    MpvPlayer mpv;
    QPointer<MediaVideoWidget> video;

    QString fileName;
    Load load = Load::Idle;
    VideoStreamFacts probe;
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

    // A seek on its way: where it goes, and what to announce when it is there.
    std::optional<double> seekSeconds;
    int seekRepliesOutstanding = 0;
    bool announceSeek = false;
    double positionBeforeSeek = 0;
};

MediaControl::Private::Private(MediaControl* control, QWidget* videoParent)
    : q(control), mpv(control, [this](const mpv_event& event) { handleEvent(event); }) {
    mpv.observeFlag(kEndReachedTag, "eof-reached");
    mpv.setDouble("volume", mpvVolumeForLevel(volume));
    video = new MediaVideoWidget(mpv, videoParent);
    if (!videoParent) video->hide();
}

void MediaControl::Private::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
        case MPV_EVENT_START_FILE:
            if (load == Load::AwaitingStart) load = Load::Opening;
            break;
        case MPV_EVENT_FILE_LOADED:
            if (load == Load::Opening) finishOpen();
            break;
        case MPV_EVENT_END_FILE:
            fileEnded();
            break;
        case MPV_EVENT_COMMAND_REPLY:
            if (event.reply_userdata == kSeekReply) {
                --seekRepliesOutstanding;
                if (event.error < 0 && seekRepliesOutstanding == 0) seekDone(false);
            }
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            if (seekSeconds && seekRepliesOutstanding == 0) seekDone(true);
            break;
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* property = static_cast<const mpv_event_property*>(event.data);
            if (event.reply_userdata == kEndReachedTag && property->format == MPV_FORMAT_FLAG &&
                *static_cast<const int*>(property->data) != 0)
                endReached();
            break;
        }
        default:
            break;
    }
}

void MediaControl::Private::forgetFile() {
    // Closing or replacing the file is not an end of the media: no event.
    playState = mpStopped;
    passesPlayed = 0;
    seekSeconds.reset();
    announceSeek = false;
    probe = {};
    timeline = {};
    width = height = 0;
    readyState = mpReadyStateUninitialized;
    mpv.setFlag("pause", true);
    mpv.setString("end", "none");
}

void MediaControl::Private::close() {
    forgetFile();
    if (load != Load::Idle) mpv.command({"stop"});
    load = Load::Idle;
    changeOpenState(nsClosed);
}

void MediaControl::Private::open(const QString& path) {
    forgetFile();
    changeOpenState(nsOpening);
    load = Load::AwaitingStart;
    // A picture output that failed (no usable OpenGL) leaves the picture track switched off.
    mpv.setString("vid", QStringLiteral("auto"));
    if (!mpv.command({"loadfile", path.toUtf8().constData(), "replace"})) {
        load = Load::Failed;
        changeOpenState(nsClosed);
        return;
    }
    // The container is read while mpv opens the file on its own thread.
    probe = probeVideoStream(path);
    mpv.pumpUntil([this] { return load != Load::AwaitingStart && load != Load::Opening; },
                  kOpenTimeoutMs);
}

void MediaControl::Private::finishOpen() {
    const bool coverArt = mpv.getFlag("current-tracks/video/albumart").value_or(false);
    width = coverArt ? 0 : static_cast<int>(mpv.getInt("current-tracks/video/demux-w").value_or(0));
    height = width ? static_cast<int>(mpv.getInt("current-tracks/video/demux-h").value_or(0)) : 0;
    if (!height) width = 0;
    const double duration = mpv.getDouble("duration").value_or(0);
    if (width && probe.found) {
        const std::int64_t frames =
            probe.frames ? probe.frames : std::llround(duration * probe.rateNum / probe.rateDen);
        timeline = MediaTimeline::picture(frames, probe.rateNum, probe.rateDen);
    } else if (width) {
        // A container without a usable rate: take mpv's, to the millihertz.
        const int milliRate = static_cast<int>(std::lround(
            mpv.getDouble("container-fps").value_or(MediaTimeline::kNominalRate) * 1000));
        timeline =
            MediaTimeline::picture(std::llround(duration * milliRate / 1000), milliRate, 1000);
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
    mpv.setFlag("pause", true);
    changePlayState(mpStopped);
}

bool MediaControl::Private::atPlayEnd() const {
    return !seekSeconds && mpv.getFlag("eof-reached").value_or(false);
}

void MediaControl::Private::seekTo(double seconds, bool announce) {
    if (!seekSeconds) positionBeforeSeek = positionAt(mediaSeconds());
    seekSeconds = seconds;
    announceSeek = announceSeek || announce;
    ++seekRepliesOutstanding;
    const QByteArray target = QByteArray::number(seconds, 'f', 9);
    if (!mpv.commandAsync(kSeekReply, {"seek", target.constData(), "absolute+exact"})) {
        --seekRepliesOutstanding;
        if (seekRepliesOutstanding == 0) seekDone(false);
    }
}

void MediaControl::Private::seekDone(bool reached) {
    const double target = positionAt(*seekSeconds);
    const bool announce = announceSeek && reached;
    seekSeconds.reset();
    announceSeek = false;
    if (announce) {
        const double before = positionBeforeSeek;
        QMetaObject::invokeMethod(
            q, [control = q, before, target] { emit control->PositionChange(before, target); },
            Qt::QueuedConnection);
    }
    // A seek to or past the end while playing ends the pass at once.
    if (reached && playState == mpPlaying && atPlayEnd()) endReached();
}

void MediaControl::Private::applyPlayEnd() {
    const double end = timeline.playEndSeconds();
    mpv.setString("end", end < 0 ? QStringLiteral("none") : QString::number(end, 'f', 9));
}

void MediaControl::Private::attachPictureOutput() {
    if (load != Load::Open || !timeline.hasPicture()) return;
    const double seconds = mediaSeconds();
    // A file opened while the widget had no render context sends its pictures elsewhere.
    if (!mpv.drawsOnRenderContext()) mpv.reopenPictureOutput();
    // Shows the current frame on the new output.
    seekTo(seconds, false);
}

void MediaControl::Private::changePlayState(int state) {
    if (state == playState) return;
    const int before = playState;
    playState = state;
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
    if (seekSeconds) return *seekSeconds;
    return mpv.getDouble("time-pos").value_or(0);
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
    double seconds = 0;
    if (d->displayMode == mpFrames)
        seconds = d->timeline.seekSecondsForFrame(position);
    else if (d->timeline.hasPicture())
        seconds = d->timeline.seekSecondsForFrame(d->timeline.frameAt(position));
    else
        seconds = std::clamp(position, 0.0, d->timeline.seconds());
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
    d->mpv.setDouble("speed", std::clamp(rate, kSlowestRate, kFastestRate));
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
    if (d->atPlayEnd()) d->seekTo(d->timeline.secondsOfFrame(d->timeline.rangeFirstFrame()), false);
    d->mpv.setFlag("pause", false);
    d->changePlayState(mpPlaying);
}

void MediaControl::Stop() {
    if (d->load != Load::Open) return;
    d->mpv.setFlag("pause", true);
    d->changePlayState(mpStopped);
}

void MediaControl::Pause() {
    if (d->load != Load::Open) return;
    d->mpv.setFlag("pause", true);
    d->changePlayState(mpPaused);
}

bool MediaControl::Mute() const { return d->mute; }

void MediaControl::setMute(bool mute) {
    d->mute = mute;
    d->mpv.setFlag("mute", mute);
}

int MediaControl::Volume() const { return d->volume; }

void MediaControl::setVolume(int hundredthsOfDecibel) {
    d->volume = std::min(hundredthsOfDecibel, 0);
    d->mpv.setDouble("volume", mpvVolumeForLevel(d->volume));
}

int MediaControl::ImageSourceWidth() const { return d->width; }

int MediaControl::ImageSourceHeight() const { return d->height; }

int MediaControl::CursorType() const { return d->video ? d->video->cursorType() : 0; }

void MediaControl::setCursorType(int type) {
    if (d->video) d->video->setCursorType(type);
}
