/*
 * Decides by thread id whether a callback runs at once or waits in a queue for drain(). One mutex
 * guards the thread id and the queue; callbacks run outside it, so they may call run() themselves
 * without deadlocking.
 */
#include "engine/platform/MainThread.h"

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {
namespace {
struct State {
    std::mutex mutex;
    std::optional<std::thread::id> main;
    std::vector<std::function<void()>> queue;
    std::vector<std::function<void()>> running;  // reused, so draining allocates nothing
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void MainThread::setCurrent() {
    std::lock_guard lock(state().mutex);
    state().main = std::this_thread::get_id();
}

void MainThread::clear() {
    std::lock_guard lock(state().mutex);
    state().main.reset();
    state().queue.clear();
}

bool MainThread::isCurrent() {
    std::lock_guard lock(state().mutex);
    return !state().main || *state().main == std::this_thread::get_id();
}

bool MainThread::run(std::function<void()> fn) {
    {
        std::lock_guard lock(state().mutex);
        if (state().main && *state().main != std::this_thread::get_id()) {
            state().queue.push_back(std::move(fn));
            return false;
        }
    }
    fn();
    return true;
}

void MainThread::drain() {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.queue.empty()) return;
        // Swapping empties the queue in one step under the lock. What other threads add while the
        // batch runs goes to the new queue and waits for the next drain().
        s.running.swap(s.queue);
    }
    for (auto& fn : s.running) fn();
    s.running.clear();
}

size_t MainThread::pending() {
    std::lock_guard lock(state().mutex);
    return state().queue.size();
}

}  // namespace engine
