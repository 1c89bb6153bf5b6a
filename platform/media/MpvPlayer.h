#pragma once

#include <mpv/client.h>

#include <QString>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QObject;

namespace lumora {

// One mpv instance with the options the playback control needs. mpv tells of new events on a
// thread of its own; they are fetched and handed to the sink on the thread of the context
// object (the user-interface thread), never on mpv's.
//
// mpv itself is made at the first call that needs it (a command, a query, the picture output),
// so a player that has not played yet has not loaded mpv; properties set and observed before
// then are handed to it as it is made.
class MpvPlayer {
  public:
    using EventSink = std::function<void(const mpv_event&)>;

    MpvPlayer(QObject* context, EventSink sink);
    ~MpvPlayer();
    MpvPlayer(const MpvPlayer&) = delete;
    MpvPlayer& operator=(const MpvPlayer&) = delete;

    mpv_handle* Handle();

    // None of these waits for mpv. A call that waits for mpv's core can be held up until
    // the video output gives up waiting for a picture to be drawn, and pictures are drawn on
    // this same thread. Replies arrive as events carrying replyTag. Names are string literals
    // (kept until mpv is made).
    bool Command(std::uint64_t replyTag, std::initializer_list<const char*> args);
    void Set(const char* name, const QString& value);
    void Set(const char* name, bool value);
    void Set(const char* name, double value);
    void Get(std::uint64_t replyTag, const char* name, mpv_format format);
    void Observe(std::uint64_t tag, const char* name, mpv_format format);

    // Makes mpv set its picture output up again, onto a render context that came later.
    void ReopenPictureOutput();
    // A render context may only go once mpv no longer draws on it: taken from under mpv it
    // would end a file that has no sound. Park (this waits for mpv) before freeing it,
    // unpark after.
    void ParkPictureOutput();
    void UnparkPictureOutput();

    // Handles waiting events on the calling thread until done() holds or the time is up;
    // every event still goes to the sink, and duty runs after each (and after each WakeUp).
    // Returns done().
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs,
                   const std::function<void()>& duty);
    // Cuts a wait of PumpUntil short; callable from any thread.
    void WakeUp();

  private:
    struct Observation {
        std::uint64_t tag;
        const char* name;
        mpv_format format;
    };

    static void OnWakeup(void* self);
    void SetNow(const char* name, const QString& value);
    // Hands every waiting event to the sink.
    void Drain();

    mpv_handle* handle_ = nullptr;
    // Until mpv is made.
    std::vector<Observation> observations_;
    std::vector<std::pair<const char*, QString>> settings_;
    QObject* context_;
    EventSink sink_;
    std::atomic<bool> drainPosted_{false};
};

}  // namespace lumora
