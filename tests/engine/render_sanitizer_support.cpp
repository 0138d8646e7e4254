// Leak checking around Mesa: the GL driver keeps a few process-wide caches
// that it never frees, and SDL unloads the driver when video shuts down, so
// LeakSanitizer would report them from an unknown module. The GL tests keep
// the driver loaded (RenderFixture.h) and its own allocations are not
// counted as leaks of ours.
#include <dlfcn.h>

#include "tests/engine/RenderFixture.h"

namespace engine::test {

void keepGlDriverLoaded() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* lib : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                            "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
}

}  // namespace engine::test

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:kms_swrast_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libLLVM\n"
           "leak:libgallium\n";
}
