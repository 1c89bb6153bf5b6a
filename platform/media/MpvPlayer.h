#pragma once

#include <mpv/client.h>

#include <QString>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <optional>

class QObject;

// One mpv instance with the options the playback control needs. mpv tells of new events on a
// thread of its own; they are fetched and handed to the sink on the thread of the context
// object (the user-interface thread), never on mpv's.
class MpvPlayer {
  public:
    using EventSink = std::function<void(const mpv_event&)>;

    MpvPlayer(QObject* context, EventSink sink);
    ~MpvPlayer();
    MpvPlayer(const MpvPlayer&) = delete;
    MpvPlayer& operator=(const MpvPlayer&) = delete;

    mpv_handle* handle() const { return handle_; }

    bool command(std::initializer_list<const char*> args);
    // Runs a command without waiting; its completion arrives as MPV_EVENT_COMMAND_REPLY
    // carrying replyTag.
    bool commandAsync(std::uint64_t replyTag, std::initializer_list<const char*> args);
    bool setString(const char* name, const QString& value);
    bool setFlag(const char* name, bool value);
    bool setDouble(const char* name, double value);
    std::optional<double> getDouble(const char* name) const;
    std::optional<std::int64_t> getInt(const char* name) const;
    std::optional<bool> getFlag(const char* name) const;
    QString getString(const char* name) const;
    void observeFlag(std::uint64_t tag, const char* name);

    // Pictures go to the video widget's render context; while there is none (the widget not
    // shown yet) they go to the null output and the file plays all the same.
    bool drawsOnRenderContext() const;
    // Makes mpv set its picture output up again, onto a render context that came later.
    void reopenPictureOutput();
    // A render context may only go once mpv no longer draws on it: taken from under mpv it
    // would end a file that has no sound. Park before freeing it, unpark after.
    void parkPictureOutput();
    void unparkPictureOutput();

    // Handles waiting events on the calling thread until done() holds or the time is up;
    // every event still goes to the sink. Returns done().
    bool pumpUntil(const std::function<bool()>& done, int timeoutMs);
    // Hands every waiting event to the sink.
    void drain();

  private:
    static void wakeup(void* self);

    mpv_handle* handle_ = nullptr;
    QObject* context_;
    EventSink sink_;
    std::atomic<bool> drainPosted_{false};
};
