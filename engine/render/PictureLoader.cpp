/*
 * Runs each requested picture through the states Queued, Decoding and Done, on worker threads or
 * on the caller's. entries_ holds the truth about a name, while queue_ and ready_ only give the
 * order and may hold names whose entry has gone, which readers skip. The mutex guards all three
 * and is released during the decode itself. Results leave through take() or takeReady(), which
 * remove the entry, so the same name can be requested again.
 */
#include "engine/render/PictureLoader.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

int PictureLoader::defaultThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    // Two: the pictures of a scene decode while the scene before it plays,
    // and the rasteriser keeps the other cores.
    return 2;
#endif
}

PictureLoader::PictureLoader(int threads) {
    setThreads(threads);
}

// Joins the workers, since destroying a joinable std::thread ends the program. Running decodes
// finish first; queued ones are not started.
PictureLoader::~PictureLoader() {
    setThreads(0);
}

void PictureLoader::setThreads(int threads) {
    threads = std::max(0, threads);
    // To shrink, all workers are stopped and the smaller number started afresh; from 3 to 1, three
    // are joined and one is created. Queued requests survive this.
    if (threads < static_cast<int>(workers_.size())) {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex so that a worker about to wait cannot miss it.
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& w : workers_) w.join();
        workers_.clear();
        std::lock_guard lock(mutex_);
        // Must be cleared before new workers start, or they would leave at once.
        stopping_ = false;
    }
    while (static_cast<int>(workers_.size()) < threads) workers_.emplace_back([this] { work(); });
}

PictureLoader::Decoded PictureLoader::decode(const std::string& name) {
    Decoded d;
    d.image = Image::load(name, &d.error);
    if (d.image) d.coverage = scanAlpha(*d.image);
    return d;
}

void PictureLoader::work() {
#if defined(__linux__)
    // Below the drawing thread: a frame that is due goes first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 5);
#endif
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        std::string name;
        if (!startNext(lock, name)) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            continue;
        }
        // Requests and takes go on during the decode; the Decoding state keeps others from
        // starting the same name.
        lock.unlock();
        Decoded d = decode(name);
        lock.lock();
        finish(name, std::move(d));
    }
}

bool PictureLoader::startNext(std::unique_lock<std::mutex>&, std::string& name) {
    while (!queue_.empty()) {
        name = std::move(queue_.front());
        queue_.pop_front();
        auto it = entries_.find(name);
        // Skips names already taken or dropped. A name dropped and requested again can stand in
        // the queue twice; the first slot starts it and the second is passed over.
        if (it == entries_.end() || it->second.state != State::Queued) continue;
        it->second.state = State::Decoding;
        return true;
    }
    return false;
}

void PictureLoader::finish(const std::string& name, Decoded decoded) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return;  // cleared meanwhile
    if (it->second.dropped) {
        entries_.erase(it);
        // Wakes a take() waiting for this name, which then finds no entry and returns nullopt.
        done_.notify_all();
        return;
    }
    it->second.decoded = std::move(decoded);
    it->second.state = State::Done;
    ready_.push_back(name);
    done_.notify_all();
}

void PictureLoader::request(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (!entries_.try_emplace(name).second) return;
    queue_.push_back(name);
    wake_.notify_one();
}

bool PictureLoader::requested(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return entries_.count(name) != 0;
}

std::optional<PictureLoader::Decoded> PictureLoader::take(const std::string& name) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    if (it->second.state == State::Queued) {
        // Not started: decoded here rather than waited for.
        entries_.erase(it);
        lock.unlock();
        return decode(name);
    }
    done_.wait(lock, [&] {
        // Looked up anew on each wake, because a request() made during the wait can rehash the map
        // and invalidate iterators.
        auto e = entries_.find(name);
        return e == entries_.end() || e->second.state == State::Done;
    });
    it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    Decoded d = std::move(it->second.decoded);
    entries_.erase(it);
    std::erase(ready_, name);
    return d;
}

std::optional<std::pair<std::string, PictureLoader::Decoded>> PictureLoader::takeReady() {
    std::lock_guard lock(mutex_);
    while (!ready_.empty()) {
        std::string name = std::move(ready_.front());
        ready_.erase(ready_.begin());
        auto it = entries_.find(name);
        // retainOnly() erases entries without touching ready_, so a name here may have none.
        if (it == entries_.end() || it->second.state != State::Done) continue;
        Decoded d = std::move(it->second.decoded);
        entries_.erase(it);
        return std::pair{std::move(name), std::move(d)};
    }
    return std::nullopt;
}

bool PictureLoader::decodeOne() {
    std::unique_lock lock(mutex_);
    std::string name;
    if (!startNext(lock, name)) return false;
    lock.unlock();
    Decoded d = decode(name);
    lock.lock();
    finish(name, std::move(d));
    return true;
}

void PictureLoader::clear() {
    std::unique_lock lock(mutex_);
    // Emptied before the wait, which releases the mutex; otherwise the workers would go on
    // starting old requests.
    queue_.clear();
    done_.wait(lock, [this] {
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const auto& kv) { return kv.second.state == State::Decoding; });
    });
    entries_.clear();
    ready_.clear();
}

void PictureLoader::retainOnly(const std::unordered_set<std::string>& wanted) {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (wanted.count(it->first)) {
            ++it;
        } else if (it->second.state == State::Decoding) {
            // The entry stays until finish() erases it, so the name cannot be started a second
            // time meanwhile.
            it->second.dropped = true;
            ++it;
        } else {
            it = entries_.erase(it);  // its queue slot and ready mark are skipped
        }
    }
}

size_t PictureLoader::pending() const {
    std::lock_guard lock(mutex_);
    // Counts decoded pictures not yet taken as well as queued and running ones.
    return entries_.size();
}

}  // namespace engine
