#pragma once
// The engine's main-loop thread (the GL thread on Android). Host callbacks
// that arrive on another thread are not run there and then, where they
// would race with the frame: they wait in a queue that the main loop runs
// at the start of its next frame.
//
// Until a main thread is set (desktop, tests, before the first surface)
// every call runs at once.
#include <functional>

namespace engine {

class MainThread {
public:
    // The calling thread becomes the main thread.
    static void setCurrent();
    static void clear();
    static bool isCurrent();  // true while no main thread is set

    // Runs `fn` now on the main thread, otherwise queues it; returns true
    // when it ran now.
    static bool run(std::function<void()> fn);
    // Runs what other threads queued; called by the main loop.
    static void drain();
    static size_t pending();
};

}  // namespace engine
