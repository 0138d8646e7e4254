#include "engine/audio/FfmpegLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/audio/DecoderWarmup.h"

extern "C" {
#include <libavcodec/version_major.h>
#include <libavformat/version_major.h>
#include <libavutil/macros.h>
#include <libavutil/version.h>
#include <libswresample/version_major.h>
}

namespace engine {

namespace {
FfmpegLibrary g_library;
std::atomic<bool> g_loaded{false};
std::string g_error;

// The versions the game was built against; a newer major version may
// differ in these functions' signatures.
constexpr const char* kLibraries[] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
};

template <class Fn>
bool resolve(void* const* handles, size_t count, const char* name, Fn& fn) {
    for (size_t i = 0; i < count; ++i)
        if (void* p = dlsym(handles[i], name)) {
            fn = reinterpret_cast<Fn>(p);
            return true;
        }
    return false;
}

void loadOnce() {
    void* handles[std::size(kLibraries)] = {};
    for (size_t i = 0; i < std::size(kLibraries); ++i) {
        // Kept loaded for the life of the process.
        handles[i] = dlopen(kLibraries[i], RTLD_LAZY | RTLD_LOCAL);
        if (!handles[i]) {
            const char* why = dlerror();
            g_error = std::string("cannot load ") + kLibraries[i] + (why ? std::string(": ") + why : "");
            return;
        }
    }
    FfmpegLibrary lib;
#define AD_FFMPEG_RESOLVE(name)                                   \
    if (!resolve(handles, std::size(handles), #name, lib.name)) { \
        g_error = "FFmpeg has no function " #name;                \
        return;                                                   \
    }
    AD_FFMPEG_FUNCTIONS(AD_FFMPEG_RESOLVE)
#undef AD_FFMPEG_RESOLVE
    // Broken assets get one line in our own log; FFmpeg's chatter about
    // each bad packet would only bury it.
    lib.av_log_set_level(AV_LOG_QUIET);
    g_library = lib;
    g_loaded.store(true, std::memory_order_release);
}
}  // namespace

bool FfmpegLibrary::load(std::string* error) {
    static std::once_flag once;
    std::call_once(once, loadOnce);
    const bool ok = g_loaded.load(std::memory_order_acquire);
    if (!ok && error) *error = g_error;
    return ok;
}

void FfmpegLibrary::loadInBackground() {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    static std::once_flag started;
    std::call_once(started, [] {
        // Joined at exit, should the process end while it loads.
        static std::jthread loader([] { load(); });
    });
#endif
}

bool FfmpegLibrary::loaded() {
    return g_loaded.load(std::memory_order_acquire);
}

const FfmpegLibrary& ffmpeg() {
    return g_library;
}

void warmUpSoundDecoder() {
    FfmpegLibrary::loadInBackground();
}

}  // namespace engine
