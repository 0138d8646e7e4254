#pragma once
// Decodes pictures away from the drawing thread: requested by name, taken
// by name (waiting when the decode is still running) or as soon as any is
// ready. With no threads (a build without them, or a test asking for it)
// nothing decodes until asked: decodeOne() decodes the oldest request on
// the caller's thread, take() the one it is given.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PictureLoader {
public:
    struct Decoded {
        std::optional<Image> image;
        std::optional<AlphaCoverage> coverage;  // found by the thread that decoded it
        std::string error;
    };

    // The threads a build can give the loader: none where the platform
    // has no threads (a web build without them).
    static int defaultThreads();

    explicit PictureLoader(int threads);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Fewer or more threads from now on (0: decodes only when asked).
    void setThreads(int threads);
    int threads() const { return static_cast<int>(workers_.size()); }

    // Queues the decode of `name` (once: a name already requested is not
    // queued again).
    void request(const std::string& name);
    bool requested(const std::string& name) const;
    // The decoded picture of a requested name, waiting for its decode (or
    // decoding it here when no thread has started it); nullopt when the
    // name was never requested (or was taken already).
    std::optional<Decoded> take(const std::string& name);
    // A decoded picture that is ready, without waiting, and its name;
    // nullopt when none is.
    std::optional<std::pair<std::string, Decoded>> takeReady();
    // Decodes the oldest queued picture on this thread; false when none is
    // queued.
    bool decodeOne();
    // Forgets every request: queued ones are dropped, running ones are
    // waited for.
    void clear();
    // Forgets the requests of names not in `wanted`: queued and decoded ones
    // are dropped at once, running ones when they finish.
    void retainOnly(const std::unordered_set<std::string>& wanted);
    size_t pending() const;

private:
    enum class State { Queued, Decoding, Done };
    struct Entry {
        State state = State::Queued;
        bool dropped = false;  // forgotten while it decoded
        Decoded decoded;
    };
    static Decoded decode(const std::string& name);
    void work();
    // Takes the oldest queued name and marks it decoding; false when none.
    bool startNext(std::unique_lock<std::mutex>& lock, std::string& name);
    void finish(const std::string& name, Decoded decoded);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;  // a request was queued
    std::condition_variable_any done_;  // a decode finished
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<std::string> ready_;  // done and not yet taken, oldest first
    // Plain threads and a flag of our own: the web build's C++ library has
    // no std::jthread.
    std::vector<std::thread> workers_;
    bool stopping_ = false;  // under mutex_: the workers leave
};

}  // namespace engine
