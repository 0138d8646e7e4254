#pragma once
// Mesa builds every GL driver into one shared library, with LLVM behind it;
// loading it is about half of opening a GL window on a software rasteriser.
// A GlDriverWarmup loads it on a thread while the rest of the start goes on,
// so that the window finds it loaded. Where there is no Mesa driver (or
// LIBGL_DRIVERS_PATH points elsewhere) it does nothing.
#include <thread>

namespace engine {

class GlDriverWarmup {
public:
    GlDriverWarmup();   // starts loading
    ~GlDriverWarmup();  // waits for the load, then lets the library go
    GlDriverWarmup(const GlDriverWarmup&) = delete;
    GlDriverWarmup& operator=(const GlDriverWarmup&) = delete;

    // True once the driver is loaded (waits for the thread); false when no
    // Mesa driver was found.
    bool loaded();

private:
    void wait();

    std::thread thread_;
    void* handle_ = nullptr;
};

}  // namespace engine
