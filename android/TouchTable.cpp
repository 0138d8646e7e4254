/*
 * Each event looks up its pointer id in a fixed array of slots and hands the slot's touch, moved
 * to view coordinates, to the director's dispatcher. A begin claims the first free slot, moves
 * update it, and an end or cancel frees it through finish. One touch set serves every dispatch, so
 * it is cleared and refilled each time.
 */
#include "android/TouchTable.h"

#include <cmath>

#include "engine/director/Director.h"

namespace android_glue {
namespace {
bool finite(engine::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

engine::Vec2 TouchTable::toView(engine::Vec2 pixels) {
    return engine::Director::instance().pixelsToView(pixels);
}

TouchTable::Finger* TouchTable::find(int id) {
    for (Finger& f : fingers_)
        if (f.active && f.touch.getId() == id) return &f;
    return nullptr;
}

int TouchTable::down() const {
    int n = 0;
    for (const Finger& f : fingers_) n += f.active ? 1 : 0;
    return n;
}

// A repeated id is first closed as Cancelled, which frees its slot. With ten fingers down the loop
// finds no free slot, so an eleventh gets no Began and its later moves and end are skipped too.
void TouchTable::begin(int id, engine::Vec2 pixels) {
    if (!finite(pixels)) return;
    if (Finger* old = find(id)) finish(*old, engine::TouchPhase::Cancelled, pixels);
    for (Finger& f : fingers_) {
        if (f.active) continue;
        f.active = true;
        f.touch.start(id, toView(pixels));
        set_.clear();
        set_.add(&f.touch);
        engine::Director::instance().touchDispatcher().dispatch(engine::TouchPhase::Began, set_);
        return;
    }
}

void TouchTable::move(const int* ids, const float* xs, const float* ys, int count) {
    set_.clear();
    for (int k = 0; k < count; ++k) {
        engine::Vec2 p{xs[k], ys[k]};
        Finger* f = find(ids[k]);
        if (!f || !finite(p)) continue;
        f->touch.setTouchInfo(ids[k], toView(p));
        set_.add(&f->touch);
    }
    if (!set_.empty()) engine::Director::instance().touchDispatcher().dispatch(engine::TouchPhase::Moved, set_);
}

void TouchTable::end(int id, engine::Vec2 pixels) {
    if (Finger* f = find(id)) finish(*f, engine::TouchPhase::Ended, pixels);
}

// The coordinates have no effect here, since finish takes a new position only for Ended.
void TouchTable::cancel(const int* ids, const float* xs, const float* ys, int count) {
    for (int k = 0; k < count; ++k)
        if (Finger* f = find(ids[k])) finish(*f, engine::TouchPhase::Cancelled, {xs[k], ys[k]});
}

void TouchTable::cancelAll() {
    for (Finger& f : fingers_)
        if (f.active) finish(f, engine::TouchPhase::Cancelled, {});
}

void TouchTable::finish(Finger& f, engine::TouchPhase phase, engine::Vec2 pixels) {
    // An end without a usable point ends where the finger last was.
    if (finite(pixels) && phase == engine::TouchPhase::Ended) f.touch.setTouchInfo(f.touch.getId(), toView(pixels));
    // Freed before the dispatch, so down() no longer counts this finger while handlers run.
    f.active = false;
    set_.clear();
    set_.add(&f.touch);
    engine::Director::instance().touchDispatcher().dispatch(phase, set_);
}

}  // namespace android_glue
