#pragma once
// QorNavigation: the scene presenter. Every change of scene goes through
// presentView; the transition value picks one of the engine's 34
// transitions (alphabetical order of their kinds).
#include <functional>

namespace engine {
class Scene;
}

enum QorTransition {
    QorTransitionCrossFade = 0,
    QorTransitionFade,
    QorTransitionFadeTilesBottomLeft,
    QorTransitionFadeTilesDown,
    QorTransitionFadeTilesTopRight,
    QorTransitionFadeTilesUp,
    QorTransitionFlipAngular,
    QorTransitionFlipX,
    QorTransitionFlipY,
    QorTransitionJumpZoom,
    QorTransitionMoveInBottom,
    QorTransitionMoveInLeft,
    QorTransitionMoveInRight,
    QorTransitionMoveInTop,
    QorTransitionPageTurn,
    QorTransitionProgress,
    QorTransitionProgressHorizontal,
    QorTransitionProgressInOut,
    QorTransitionProgressOutIn,
    QorTransitionProgressRadialCCW,
    QorTransitionProgressRadialCW,
    QorTransitionProgressVertical,
    QorTransitionRotoZoom,
    QorTransitionShrinkGrow,
    QorTransitionSlideInBottom,
    QorTransitionSlideInLeft,
    QorTransitionSlideInRight,
    QorTransitionSlideInTop,
    QorTransitionSplitCols,
    QorTransitionSplitRows,
    QorTransitionTurnOffTiles,
    QorTransitionZoomFlipAngular,
    QorTransitionZoomFlipX,
    QorTransitionZoomFlipY,
};

struct QorNavigation {
    // Replaces the running scene through the transition; a value outside
    // 0..33 (or a null scene) presents nothing and the running scene stays.
    static void presentView(engine::Scene* scene, int transition, float duration);
    // Replaces the running scene at once.
    static void presentView(engine::Scene* scene);
    static void pushView(engine::Scene* scene);
    static void popView();
    static void popToRootView();
    static void end();
    static void pause();
    static void resume();

    // Sees every presentation that happens (scene, transition value, or -1
    // for none, and duration): diagnostics and tests.
    using Observer = std::function<void(engine::Scene* scene, int transition, float duration)>;
    static void setObserver(Observer observer);
};
