#include "platform/media/MpvPlayer.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <array>
#include <stdexcept>
#include <vector>

namespace lumora {

namespace {
constexpr char kRenderContextOutput[] = "libmpv";
constexpr char kNullOutput[] = "null";
constexpr char kPictureOutputs[] = "libmpv,null";

struct Option {
    const char* name;
    const char* value;
};

// Before initialisation. Options that are not listed keep mpv's defaults.
constexpr std::array kOptions = {
    Option{"config", "no"},
    Option{"load-scripts", "no"},
    Option{"terminal", "no"},
    Option{"idle", "yes"},
    // Pictures go to the video widget's render context; while there is none (the widget not
    // shown yet) they go to the null output and the file plays all the same.
    Option{"vo", kPictureOutputs},
    Option{"hwdec", "no"},
    // Where the picture is drawn on the processor, it is scaled as mpv's OpenGL output scales
    // by default (bilinear), not with the far dearer default of the software scaler (lanczos).
    Option{"zimg-scaler", "bilinear"},
    // The system's sound servers and devices, never SDL's output: started by two players at
    // once (video and separate sound) it crashed here. Without a sound device (a server, a test
    // machine) the file still plays, on a clock that runs as a device would.
    Option{"ao", "pipewire,pulse,alsa,jack"},
    Option{"audio-fallback-to-null", "yes"},
    // The cover of a sound file is no picture.
    Option{"audio-display", "no"},
    // The end of the file and of the play range are handled by the control: mpv neither
    // unloads the file nor pauses there by itself.
    Option{"keep-open", "always"},
    Option{"keep-open-pause", "no"},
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
    : context_(context), sink_(std::move(sink)) {}

mpv_handle* MpvPlayer::Handle() {
    if (handle_) return handle_;
    mpv_handle* made = mpv_create();
    if (!made) throw std::runtime_error("mpv could not be created");
    for (const Option& option : kOptions) mpv_set_option_string(made, option.name, option.value);
    if (mpv_initialize(made) < 0) {
        mpv_terminate_destroy(made);
        throw std::runtime_error("mpv could not be initialised");
    }
    handle_ = made;
    mpv_set_wakeup_callback(handle_, &MpvPlayer::OnWakeup, this);
    for (const Observation& observation : observations_)
        mpv_observe_property(handle_, observation.tag, observation.name, observation.format);
    for (const auto& [name, value] : settings_) SetNow(name, value);
    observations_.clear();
    settings_.clear();
    return handle_;
}

MpvPlayer::~MpvPlayer() {
    if (!handle_) return;
    // Once this returns no wakeup runs any more; a drain already posted goes with the context
    // object, which outlives this player.
    mpv_set_wakeup_callback(handle_, nullptr, nullptr);
    mpv_terminate_destroy(handle_);
}

void MpvPlayer::OnWakeup(void* self) {
    auto* player = static_cast<MpvPlayer*>(self);
    if (player->drainPosted_.exchange(true)) return;
    QMetaObject::invokeMethod(
        player->context_, [player] { player->Drain(); }, Qt::QueuedConnection);
}

void MpvPlayer::Drain() {
    drainPosted_ = false;
    for (;;) {
        mpv_event* event = mpv_wait_event(Handle(), 0);
        if (event->event_id == MPV_EVENT_NONE) return;
        sink_(*event);
    }
}

bool MpvPlayer::PumpUntil(const std::function<bool()>& done, int timeoutMs,
                          const std::function<void()>& duty) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) return false;
        mpv_event* event = mpv_wait_event(Handle(), static_cast<double>(left) / 1000);
        if (event->event_id != MPV_EVENT_NONE) sink_(*event);
        // A WakeUp that comes while events wait is used up by the next event, not reported.
        duty();
    }
    return true;
}

void MpvPlayer::WakeUp() {
    if (handle_) mpv_wakeup(handle_);
}

bool MpvPlayer::Command(std::uint64_t replyTag, std::initializer_list<const char*> args) {
    std::vector<const char*> list = nullTerminated(args);
    return mpv_command_async(Handle(), replyTag, list.data()) >= 0;
}

void MpvPlayer::Set(const char* name, const QString& value) {
    if (handle_)
        SetNow(name, value);
    else
        settings_.emplace_back(name, value);
}

void MpvPlayer::SetNow(const char* name, const QString& value) {
    const QByteArray text = value.toUtf8();
    const char* data = text.constData();
    mpv_set_property_async(handle_, 0, name, MPV_FORMAT_STRING, &data);
}

void MpvPlayer::Set(const char* name, bool value) {
    Set(name, value ? QStringLiteral("yes") : QStringLiteral("no"));
}

void MpvPlayer::Set(const char* name, double value) { Set(name, QString::number(value, 'f', 9)); }

void MpvPlayer::Get(std::uint64_t replyTag, const char* name, mpv_format format) {
    mpv_get_property_async(Handle(), replyTag, name, format);
}

void MpvPlayer::Observe(std::uint64_t tag, const char* name, mpv_format format) {
    if (handle_)
        mpv_observe_property(handle_, tag, name, format);
    else
        observations_.push_back({tag, name, format});
}

void MpvPlayer::ReopenPictureOutput() {
    // mpv sets its output up again whenever the list changes.
    Set("vo", QLatin1String(kRenderContextOutput));
    Set("vo", QLatin1String(kPictureOutputs));
}

void MpvPlayer::ParkPictureOutput() { mpv_set_property_string(Handle(), "vo", kNullOutput); }

void MpvPlayer::UnparkPictureOutput() { Set("vo", QLatin1String(kPictureOutputs)); }

}  // namespace lumora
