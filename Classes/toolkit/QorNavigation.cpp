/*
 * Hands scene changes and run control to the shared Director. Both presentView overloads replace
 * the scene first and then tell the observer; pushes and pops do not notify it.
 */
#include "toolkit/QorNavigation.h"

#include "engine/director/Director.h"
#include "engine/director/Transitions.h"

// presentView casts the int straight to TransitionKind, so both enums must agree. This compares
// only the counts (33 + 1 = 34); a changed order would still compile.
static_assert(static_cast<int>(engine::TransitionKind::Count) == QorTransitionZoomFlipY + 1,
              "one presenter value per engine transition");

namespace {
engine::Director& director() {
    return engine::Director::instance();
}
// The local static is built on first use, so setObserver works even during static initialisation.
QorNavigation::Observer& observer() {
    static QorNavigation::Observer o;
    return o;
}
}  // namespace

void QorNavigation::setObserver(Observer o) {
    observer() = std::move(o);
}

void QorNavigation::presentView(engine::Scene* scene, int transition, float duration) {
    if (transition < 0 || transition >= static_cast<int>(engine::TransitionKind::Count)) return;
    engine::TransitionScene* t =
        engine::makeTransition(static_cast<engine::TransitionKind>(transition), duration, scene);
    if (!t) return;
    director().replaceScene(t);
    // The observer gets the scene asked for, not the transition scene wrapped around it.
    if (observer()) observer()(scene, transition, duration);
}

void QorNavigation::presentView(engine::Scene* scene) {
    if (!scene) return;
    director().replaceScene(scene);
    if (observer()) observer()(scene, -1, 0.0f);
}
void QorNavigation::pushView(engine::Scene* scene) {
    director().pushScene(scene);
}
void QorNavigation::popView() {
    director().popScene();
}
void QorNavigation::popToRootView() {
    director().popToRootScene();
}
void QorNavigation::end() {
    director().end();
}
void QorNavigation::pause() {
    director().pause();
}
void QorNavigation::resume() {
    director().resume();
}
