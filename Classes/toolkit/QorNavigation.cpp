#include "toolkit/QorNavigation.h"

#include "engine/director/Director.h"
#include "engine/director/Transitions.h"

static_assert(static_cast<int>(engine::TransitionKind::Count) == QorTransitionZoomFlipY + 1,
              "one presenter value per engine transition");

namespace {
engine::Director& director() { return engine::Director::instance(); }
}  // namespace

void QorNavigation::presentView(engine::Scene* scene, int transition, float duration) {
    if (transition < 0 || transition >= static_cast<int>(engine::TransitionKind::Count)) return;
    engine::TransitionScene* t = engine::makeTransition(static_cast<engine::TransitionKind>(transition), duration, scene);
    if (t) director().replaceScene(t);
}

void QorNavigation::presentView(engine::Scene* scene) { director().replaceScene(scene); }
void QorNavigation::pushView(engine::Scene* scene) { director().pushScene(scene); }
void QorNavigation::popView() { director().popScene(); }
void QorNavigation::popToRootView() { director().popToRootScene(); }
void QorNavigation::end() { director().end(); }
void QorNavigation::pause() { director().pause(); }
void QorNavigation::resume() { director().resume(); }
