#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* d) {
    if (d && !isRegistered(d)) delegates_.push_back(d);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* d) {
    std::erase(delegates_, d);
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* d) const {
    return std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end();
}

void KeypadDispatcher::dispatchBack() {
    if (!enabled_) {
        if (heldBack_ < kMostHeldBack) ++heldBack_;
        return;
    }
    deliverBack();
}

void KeypadDispatcher::deliverHeldBack() {
    if (!enabled_ || heldBack_ == 0) return;
    --heldBack_;
    deliverBack();
}

void KeypadDispatcher::deliverBack() {
    // A handler may replace the scene and so unregister handlers: only those
    // still registered when their turn comes are called.
    snapshot_ = delegates_;
    for (KeypadDelegate* d : snapshot_)
        if (isRegistered(d)) d->keyBackClicked();
}

void KeypadDispatcher::dispatchMenu() {
    if (!enabled_) return;
    snapshot_ = delegates_;
    for (KeypadDelegate* d : snapshot_)
        if (isRegistered(d)) d->keyMenuClicked();
}

}  // namespace engine
