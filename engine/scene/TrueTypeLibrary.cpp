#include "engine/scene/TrueTypeLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {

namespace {
// The major version the game was built against.
constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";

TrueTypeLibrary g_library;
bool g_loaded = false;
std::string g_error;

void loadOnce() {
    // Kept loaded for the life of the process.
    void* handle = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        g_error = std::string("cannot load ") + kLibrary + (why ? std::string(": ") + why : "");
        return;
    }
    TrueTypeLibrary lib;
#define AD_TRUETYPE_RESOLVE(name)                                          \
    lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(handle, #name)); \
    if (!lib.name) {                                                       \
        g_error = std::string(kLibrary) + " has no function " #name;       \
        return;                                                            \
    }
    AD_TRUETYPE_FUNCTIONS(AD_TRUETYPE_RESOLVE)
#undef AD_TRUETYPE_RESOLVE
    g_library = lib;
    g_loaded = true;
}
}  // namespace

const TrueTypeLibrary* TrueTypeLibrary::load(std::string* error) {
    static std::once_flag once;
    std::call_once(once, loadOnce);  // orders g_loaded and g_library for every caller
    if (!g_loaded && error) *error = g_error;
    return g_loaded ? &g_library : nullptr;
}

}  // namespace engine
