/*
 * Holds fingers in a fixed table of slots and turns each report into a dispatched touch event. A
 * finger is found by id among the active slots, and ending or cancelling goes through finish(),
 * which frees the slot. set_ is shared scratch, rebuilt before a dispatch.
 */
#include "engine/input/Fingers.h"

namespace engine {

Fingers::Finger* Fingers::find(int id) {
    for (Finger& f : fingers_)
        if (f.active && f.touch.getId() == id) return &f;
    return nullptr;
}

const Fingers::Finger* Fingers::find(int id) const {
    for (const Finger& f : fingers_)
        if (f.active && f.touch.getId() == id) return &f;
    return nullptr;
}

int Fingers::down() const {
    int n = 0;
    for (const Finger& f : fingers_) n += f.active ? 1 : 0;
    return n;
}

Vec2 Fingers::viewPoint(int id) const {
    const Finger* f = find(id);
    return f ? f->touch.getLocationInView() : Vec2{};
}

void Fingers::dispatchOne(TouchPhase phase, Touch& touch) {
    set_.clear();
    set_.add(&touch);
    dispatcher_->dispatch(phase, set_);
}

bool Fingers::begin(int id, Vec2 view) {
    // Frees the old slot first; otherwise two active slots would share the id and find() would
    // reach just one.
    if (Finger* old = find(id)) finish(*old, TouchPhase::Cancelled, std::nullopt);
    for (Finger& f : fingers_) {
        if (f.active) continue;
        f.active = true;
        f.touch.start(id, view);
        dispatchOne(TouchPhase::Began, f.touch);
        return true;
    }
    return false;
}

void Fingers::move(int id, Vec2 view) {
    const FingerPoint one{id, view};
    move(std::span<const FingerPoint>(&one, 1));
}

void Fingers::move(std::span<const FingerPoint> points) {
    set_.clear();
    for (const FingerPoint& p : points) {
        Finger* f = find(p.id);
        // Of several points with one id the first counts, so the touch's previous point stays that
        // of its last event.
        if (!f || set_.contains(&f->touch)) continue;
        f->touch.setTouchInfo(p.id, p.view);
        set_.add(&f->touch);
    }
    if (!set_.empty()) dispatcher_->dispatch(TouchPhase::Moved, set_);
}

void Fingers::end(int id, std::optional<Vec2> view) {
    if (Finger* f = find(id)) finish(*f, TouchPhase::Ended, view);
}

void Fingers::cancel(int id, std::optional<Vec2> view) {
    if (Finger* f = find(id)) finish(*f, TouchPhase::Cancelled, view);
}

void Fingers::cancelAll() {
    for (Finger& f : fingers_)
        if (f.active) finish(f, TouchPhase::Cancelled, std::nullopt);
}

void Fingers::finish(Finger& f, TouchPhase phase, std::optional<Vec2> view) {
    if (view) f.touch.setTouchInfo(f.touch.getId(), *view);
    // Cleared before the dispatch, so a handler that asks down() or isDown() no longer counts this
    // finger.
    f.active = false;
    dispatchOne(phase, f.touch);
}

}  // namespace engine
