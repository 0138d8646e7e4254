/*
 * Keeps observers in registration order and calls those matching a posted name before post()
 * returns.
 */
#include "engine/base/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter c;
    return c;
}

void NotificationCenter::addObserver(const std::string& name, const void* owner, std::function<void()> fn) {
    entries_.push_back({name, owner, std::move(fn)});
}

void NotificationCenter::removeObserver(const void* owner) {
    // Drops the owner's entries under every name.
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void NotificationCenter::post(const std::string& name) {
    // An observer removed during a post may still be called by it.
    auto snapshot = entries_;  // observers may add or remove observers
    for (auto& e : snapshot)
        if (e.name == name) e.fn();
}

}  // namespace engine
