#pragma once
// The transition kinds, in alphabetical order of their names, and the
// factory that builds one around an incoming scene.
#include "engine/director/TransitionScene.h"

namespace engine {

enum class TransitionKind {
    CrossFade,
    Fade,
    FadeTilesBottomLeft,
    FadeTilesDown,
    FadeTilesTopRight,
    FadeTilesUp,
    FlipAngular,
    FlipX,
    FlipY,
    JumpZoom,
    MoveInBottom,
    MoveInLeft,
    MoveInRight,
    MoveInTop,
    PageTurn,
    Progress,
    ProgressHorizontal,
    ProgressInOut,
    ProgressOutIn,
    ProgressRadialCCW,
    ProgressRadialCW,
    ProgressVertical,
    RotoZoom,
    ShrinkGrow,
    SlideInBottom,
    SlideInLeft,
    SlideInRight,
    SlideInTop,
    SplitCols,
    SplitRows,
    TurnOffTiles,
    ZoomFlipAngular,
    ZoomFlipX,
    ZoomFlipY,
    Count
};

// nullptr when the scene is null or the kind is out of range.
TransitionScene* makeTransition(TransitionKind kind, float duration, Scene* incoming);

}  // namespace engine
