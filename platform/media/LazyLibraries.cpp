// libmpv and libavformat, loaded when the player first needs them rather than when it starts.
// Loading them with their dependencies (some two hundred libraries) takes longer than the whole
// rest of the player's start-up, and nothing at start plays yet. The program is not linked with
// them; the functions of theirs that it calls are defined here, and each looks its namesake up
// in the library on its first call.
//
// A library that cannot be loaded makes mpv_create and avformat_open_input fail, as they do when
// mpv or a file cannot be opened; the other functions are reached only through what those two
// give, so they are never called then.
extern "C" {
#include <libavformat/avformat.h>
}
#include <dlfcn.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include <cstdio>
#include <mutex>

namespace {

class Library {
  public:
    explicit Library(const char* soname) : soname_(soname) {}

    // The function name of the library, typed as the declaration it stands in for; null when
    // the library cannot be loaded.
    template <typename Function>
    Function Symbol(const char* name) {
        std::call_once(loaded_, [this] {
            handle_ = ::dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
            if (!handle_) std::fprintf(stderr, "lumop: %s\n", ::dlerror());
        });
        return handle_ ? reinterpret_cast<Function>(::dlsym(handle_, name)) : nullptr;
    }

  private:
    const char* soname_;
    std::once_flag loaded_;
    void* handle_ = nullptr;
};

Library& Mpv() {
    static Library library(LUMORA_MPV_LIBRARY);
    return library;
}

Library& AvFormat() {
    static Library library(LUMORA_AVFORMAT_LIBRARY);
    return library;
}

}  // namespace

// real: the library's own function of the same name, looked up once.
#define LUMORA_REAL(library, name) static const auto real = library().Symbol<decltype(&name)>(#name)

extern "C" {

mpv_handle* mpv_create() {
    LUMORA_REAL(Mpv, mpv_create);
    return real ? real() : nullptr;
}

int mpv_initialize(mpv_handle* ctx) {
    LUMORA_REAL(Mpv, mpv_initialize);
    return real(ctx);
}

void mpv_terminate_destroy(mpv_handle* ctx) {
    LUMORA_REAL(Mpv, mpv_terminate_destroy);
    real(ctx);
}

int mpv_set_option_string(mpv_handle* ctx, const char* name, const char* data) {
    LUMORA_REAL(Mpv, mpv_set_option_string);
    return real(ctx, name, data);
}

void mpv_set_wakeup_callback(mpv_handle* ctx, void (*cb)(void* d), void* d) {
    LUMORA_REAL(Mpv, mpv_set_wakeup_callback);
    real(ctx, cb, d);
}

mpv_event* mpv_wait_event(mpv_handle* ctx, double timeout) {
    LUMORA_REAL(Mpv, mpv_wait_event);
    return real(ctx, timeout);
}

void mpv_wakeup(mpv_handle* ctx) {
    LUMORA_REAL(Mpv, mpv_wakeup);
    real(ctx);
}

int mpv_command_async(mpv_handle* ctx, uint64_t reply_userdata, const char** args) {
    LUMORA_REAL(Mpv, mpv_command_async);
    return real(ctx, reply_userdata, args);
}

int mpv_set_property_async(mpv_handle* ctx, uint64_t reply_userdata, const char* name,
                           mpv_format format, void* data) {
    LUMORA_REAL(Mpv, mpv_set_property_async);
    return real(ctx, reply_userdata, name, format, data);
}

int mpv_set_property_string(mpv_handle* ctx, const char* name, const char* data) {
    LUMORA_REAL(Mpv, mpv_set_property_string);
    return real(ctx, name, data);
}

int mpv_get_property_async(mpv_handle* ctx, uint64_t reply_userdata, const char* name,
                           mpv_format format) {
    LUMORA_REAL(Mpv, mpv_get_property_async);
    return real(ctx, reply_userdata, name, format);
}

int mpv_observe_property(mpv_handle* mpv, uint64_t reply_userdata, const char* name,
                         mpv_format format) {
    LUMORA_REAL(Mpv, mpv_observe_property);
    return real(mpv, reply_userdata, name, format);
}

int mpv_render_context_create(mpv_render_context** res, mpv_handle* mpv, mpv_render_param* params) {
    LUMORA_REAL(Mpv, mpv_render_context_create);
    return real(res, mpv, params);
}

void mpv_render_context_set_update_callback(mpv_render_context* ctx, mpv_render_update_fn callback,
                                            void* callback_ctx) {
    LUMORA_REAL(Mpv, mpv_render_context_set_update_callback);
    real(ctx, callback, callback_ctx);
}

uint64_t mpv_render_context_update(mpv_render_context* ctx) {
    LUMORA_REAL(Mpv, mpv_render_context_update);
    return real(ctx);
}

int mpv_render_context_render(mpv_render_context* ctx, mpv_render_param* params) {
    LUMORA_REAL(Mpv, mpv_render_context_render);
    return real(ctx, params);
}

void mpv_render_context_free(mpv_render_context* ctx) {
    LUMORA_REAL(Mpv, mpv_render_context_free);
    real(ctx);
}

int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt,
                        AVDictionary** options) {
    LUMORA_REAL(AvFormat, avformat_open_input);
    return real ? real(ps, url, fmt, options) : AVERROR(ENOSYS);
}

void avformat_close_input(AVFormatContext** s) {
    LUMORA_REAL(AvFormat, avformat_close_input);
    real(s);
}

int avformat_index_get_entries_count(const AVStream* st) {
    LUMORA_REAL(AvFormat, avformat_index_get_entries_count);
    return real(st);
}

const AVIndexEntry* avformat_index_get_entry(AVStream* st, int idx) {
    LUMORA_REAL(AvFormat, avformat_index_get_entry);
    return real(st, idx);
}

}  // extern "C"
