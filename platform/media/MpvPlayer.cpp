#include "platform/media/MpvPlayer.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <array>
#include <stdexcept>
#include <vector>

namespace {
constexpr char kRenderContextOutput[] = "libmpv";
constexpr char kNullOutput[] = "null";
constexpr char kPictureOutputs[] = "libmpv,null";

struct Option {
    const char* name;
    const char* value;
};

// Before initialisation. Options that are not listed keep mpv's defaults (the sound output
// among them: mpv picks the system's).
constexpr std::array kOptions = {
    Option{"config", "no"},
    Option{"load-scripts", "no"},
    Option{"terminal", "no"},
    Option{"idle", "yes"},
    Option{"vo", kPictureOutputs},
    Option{"hwdec", "no"},
    // Without a sound device (a server, a test machine) the file still plays, on a clock
    // that runs as a device would.
    Option{"audio-fallback-to-null", "yes"},
    // The cover of a sound file is no picture.
    Option{"audio-display", "no"},
    // The end of the file and of the play range are handled by the control.
    Option{"keep-open", "always"},
    Option{"hr-seek", "yes"},
    // Files open stopped; Play starts them.
    Option{"pause", "yes"},
    // The picture fills the video area; its owner gives it the proportions.
    Option{"keepaspect", "no"},
    // The control shows nothing of its own and takes no keys.
    Option{"osc", "no"},
    Option{"osd-level", "0"},
    Option{"input-default-bindings", "no"},
    Option{"input-vo-keyboard", "no"},
    Option{"input-cursor", "no"},
    Option{"cursor-autohide", "no"},
    // Subtitles are the player's own; mpv picks up none beside the file.
    Option{"sub-auto", "no"},
    Option{"sid", "no"},
    Option{"ytdl", "no"},
    Option{"volume-max", "100"},
};

std::vector<const char*> nullTerminated(std::initializer_list<const char*> args) {
    std::vector<const char*> list(args);
    list.push_back(nullptr);
    return list;
}
}  // namespace

MpvPlayer::MpvPlayer(QObject* context, EventSink sink)
    : handle_(mpv_create()), context_(context), sink_(std::move(sink)) {
    if (!handle_) throw std::runtime_error("mpv could not be created");
    for (const Option& option : kOptions) mpv_set_option_string(handle_, option.name, option.value);
    if (mpv_initialize(handle_) < 0) {
        mpv_terminate_destroy(handle_);
        throw std::runtime_error("mpv could not be initialised");
    }
    mpv_set_wakeup_callback(handle_, &MpvPlayer::wakeup, this);
}

MpvPlayer::~MpvPlayer() {
    // Once this returns no wakeup runs any more; a drain already posted goes with the context
    // object, which outlives this player.
    mpv_set_wakeup_callback(handle_, nullptr, nullptr);
    mpv_terminate_destroy(handle_);
}

void MpvPlayer::wakeup(void* self) {
    auto* player = static_cast<MpvPlayer*>(self);
    if (player->drainPosted_.exchange(true)) return;
    QMetaObject::invokeMethod(
        player->context_, [player] { player->drain(); }, Qt::QueuedConnection);
}

void MpvPlayer::drain() {
    drainPosted_ = false;
    for (;;) {
        mpv_event* event = mpv_wait_event(handle_, 0);
        if (event->event_id == MPV_EVENT_NONE) return;
        sink_(*event);
    }
}

bool MpvPlayer::pumpUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) return false;
        mpv_event* event = mpv_wait_event(handle_, left / 1000.0);
        if (event->event_id != MPV_EVENT_NONE) sink_(*event);
    }
    return true;
}

bool MpvPlayer::command(std::initializer_list<const char*> args) {
    std::vector<const char*> list = nullTerminated(args);
    return mpv_command(handle_, list.data()) >= 0;
}

bool MpvPlayer::commandAsync(std::uint64_t replyTag, std::initializer_list<const char*> args) {
    std::vector<const char*> list = nullTerminated(args);
    return mpv_command_async(handle_, replyTag, list.data()) >= 0;
}

bool MpvPlayer::setString(const char* name, const QString& value) {
    return mpv_set_property_string(handle_, name, value.toUtf8().constData()) >= 0;
}

bool MpvPlayer::setFlag(const char* name, bool value) {
    int flag = value ? 1 : 0;
    return mpv_set_property(handle_, name, MPV_FORMAT_FLAG, &flag) >= 0;
}

bool MpvPlayer::setDouble(const char* name, double value) {
    return mpv_set_property(handle_, name, MPV_FORMAT_DOUBLE, &value) >= 0;
}

std::optional<double> MpvPlayer::getDouble(const char* name) const {
    double value = 0;
    if (mpv_get_property(handle_, name, MPV_FORMAT_DOUBLE, &value) < 0) return std::nullopt;
    return value;
}

std::optional<std::int64_t> MpvPlayer::getInt(const char* name) const {
    std::int64_t value = 0;
    if (mpv_get_property(handle_, name, MPV_FORMAT_INT64, &value) < 0) return std::nullopt;
    return value;
}

std::optional<bool> MpvPlayer::getFlag(const char* name) const {
    int value = 0;
    if (mpv_get_property(handle_, name, MPV_FORMAT_FLAG, &value) < 0) return std::nullopt;
    return value != 0;
}

QString MpvPlayer::getString(const char* name) const {
    char* value = mpv_get_property_string(handle_, name);
    const QString text = QString::fromUtf8(value);
    mpv_free(value);
    return text;
}

bool MpvPlayer::drawsOnRenderContext() const {
    return getString("current-vo") == QLatin1String(kRenderContextOutput);
}

void MpvPlayer::reopenPictureOutput() {
    // mpv sets its output up again whenever the list changes.
    setString("vo", QLatin1String(kRenderContextOutput));
    setString("vo", QLatin1String(kPictureOutputs));
}

void MpvPlayer::parkPictureOutput() { setString("vo", QLatin1String(kNullOutput)); }

void MpvPlayer::unparkPictureOutput() { setString("vo", QLatin1String(kPictureOutputs)); }

void MpvPlayer::observeFlag(std::uint64_t tag, const char* name) {
    mpv_observe_property(handle_, tag, name, MPV_FORMAT_FLAG);
}
