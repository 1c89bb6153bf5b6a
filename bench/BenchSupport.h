// What the media benchmarks share: libmpv on its own (a render context in an OpenGL widget,
// nothing else) to compare against, running both sides once per iteration, waiting until a
// numbered frame is on screen, and making the media files with ffmpeg.
#pragma once

#include <benchmark/benchmark.h>
#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>

#include "tests/media/NumberedPicture.h"

namespace lumora::bench {
using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// libmpv on its own: a render context in an OpenGL widget, nothing else.
class BareMpv : public QOpenGLWidget {
  public:
    BareMpv() : handle_(mpv_create()) {
        for (const auto& [name, value] : {std::pair{"vo", "libmpv"},
                                          {"pause", "yes"},
                                          {"keep-open", "always"},
                                          {"hr-seek", "yes"},
                                          {"audio-fallback-to-null", "yes"}})
            mpv_set_option_string(handle_, name, value);
        mpv_initialize(handle_);
    }
    ~BareMpv() override {
        makeCurrent();
        if (render_) mpv_render_context_free(render_);
        doneCurrent();
        mpv_terminate_destroy(handle_);
    }

    // Opens the file and asks for its length and picture size, without waiting for mpv
    // anywhere but in waitFor. Returns length + width + height.
    double open(const QString& path) {
        const QByteArray name = path.toUtf8();
        const char* command[] = {"loadfile", name.constData(), "replace", nullptr};
        mpv_command_async(handle_, 0, command);
        waitFor(MPV_EVENT_FILE_LOADED);
        mpv_get_property_async(handle_, 0, "duration", MPV_FORMAT_DOUBLE);
        mpv_get_property_async(handle_, 0, "current-tracks/video/demux-w", MPV_FORMAT_DOUBLE);
        mpv_get_property_async(handle_, 0, "current-tracks/video/demux-h", MPV_FORMAT_DOUBLE);
        double sum = 0;
        for (int replies = 0; replies < 3; ++replies) {
            const mpv_event* reply = waitFor(MPV_EVENT_GET_PROPERTY_REPLY);
            if (reply->error >= 0)
                sum += *static_cast<double*>(static_cast<mpv_event_property*>(reply->data)->data);
        }
        return sum;
    }

    void seekToFrame(int frame) {
        const QByteArray target = QByteArray::number(frame / 25.0, 'f', 9);
        const char* command[] = {"seek", target.constData(), "absolute+exact", nullptr};
        mpv_command_async(handle_, 0, command);
    }

  protected:
    void initializeGL() override {
        mpv_opengl_init_params glInit{
            [](void*, const char* name) -> void* {
                return reinterpret_cast<void*>(
                    QOpenGLContext::currentContext()->getProcAddress(name));
            },
            nullptr};
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
            {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_create(&render_, handle_, params);
        mpv_render_context_set_update_callback(
            render_,
            [](void* self) {
                QMetaObject::invokeMethod(static_cast<BareMpv*>(self),
                                          qOverload<>(&QWidget::update), Qt::QueuedConnection);
            },
            this);
    }

    void paintGL() override {
        mpv_opengl_fbo target{static_cast<int>(defaultFramebufferObject()), width(), height(), 0};
        int flipY = 1;
        int block = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(render_, params);
    }

  private:
    // Waits for the event, drawing what mpv's video output waits to have drawn meanwhile (as
    // the control does); without that mpv stalls until it gives up waiting.
    const mpv_event* waitFor(mpv_event_id id) {
        for (;;) {
            const mpv_event* event = mpv_wait_event(handle_, 0.005);
            if (event->event_id == id) return event;
            if (render_ && (mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME)) {
                makeCurrent();
                paintGL();
                doneCurrent();
            }
        }
    }

    mpv_handle* handle_;
    mpv_render_context* render_ = nullptr;
};

// Runs both sides once per iteration; the control's time is the benchmark's.
inline void compare(benchmark::State& state, const std::function<void(int)>& control,
                    const std::function<void(int)>& bare) {
    double controlSeconds = 0;
    double bareSeconds = 0;
    int round = 0;
    for (auto _ : state) {
        const Clock::time_point controlStart = Clock::now();
        control(round);
        const double controlTime = secondsSince(controlStart);
        const Clock::time_point bareStart = Clock::now();
        bare(round);
        bareSeconds += secondsSince(bareStart);
        controlSeconds += controlTime;
        state.SetIterationTime(controlTime);
        ++round;
    }
    state.counters["bare_ms"] =
        benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareSeconds > 0 ? controlSeconds / bareSeconds : 0;
}

inline void showVideo(QWidget* video) {
    video->resize(320, 240);
    video->show();
    QApplication::processEvents();
}

inline void waitUntilShown(QWidget* video, int frame) {
    while (numberInPicture(video->grab().toImage()) != frame)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Makes the fixture media files in dir.
inline bool makeMedia(const QString& dir) {
    QProcess maker;
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QStringLiteral("sh"), {QStringLiteral(LUMORA_FIXTURE_SCRIPT), dir});
    return maker.waitForFinished(-1) && maker.exitCode() == 0;
}

// The benchmark programs' main: makes the media files in a scratch folder, tells where through
// mediaDir, and runs the benchmarks.
inline int RunMediaBenchmarks(int argc, char** argv, QString& mediaDir) {
    // Bare libmpv draws through OpenGL; the control is made to draw the same way, so the two
    // sides differ only in what the control adds (unless the caller forces a way itself).
    if (!qEnvironmentVariableIsSet("LUMORA_PICTURE_RENDERING"))
        qputenv("LUMORA_PICTURE_RENDERING", "opengl");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !makeMedia(dir.path())) {
        std::fprintf(stderr, "could not make the media files\n");
        return 1;
    }
    mediaDir = dir.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace lumora::bench
