#include "engine/platform/desktop/GlDriverWarmup.h"

#include <dlfcn.h>

#include <cstdlib>

namespace engine {
namespace {

// Where Debian and other distributions install Mesa's drivers; every name
// in the folder is the same file, so the software one stands for all.
constexpr const char* kDriverPaths[] = {
    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
    "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
    "/usr/lib64/dri/swrast_dri.so",
    "/usr/lib/dri/swrast_dri.so",
};

void* loadDriver() {
    if (const char* own = std::getenv("LIBGL_DRIVERS_PATH"); own && *own) return nullptr;
    for (const char* path : kDriverPaths)
        // The flags Mesa's own loader uses, so that its later load of the
        // same file only counts a reference.
        if (void* h = dlopen(path, RTLD_NOW | RTLD_GLOBAL)) return h;
    return nullptr;
}

}  // namespace

GlDriverWarmup::GlDriverWarmup() : thread_([this] { handle_ = loadDriver(); }) {}

GlDriverWarmup::~GlDriverWarmup() {
    wait();
    // The GL context, if one was made, holds its own reference.
    if (handle_) dlclose(handle_);
}

void GlDriverWarmup::wait() {
    if (thread_.joinable()) thread_.join();
}

bool GlDriverWarmup::loaded() {
    wait();
    return handle_ != nullptr;
}

}  // namespace engine
