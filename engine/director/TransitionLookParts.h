#pragma once
// The families of transition looks; TransitionLooks.cpp maps every kind
// onto one of them.
#include "engine/actions/grid/Grid.h"
#include "engine/director/TransitionScene.h"

namespace engine::looks {

// The new scene comes in from `from` (in window sizes); `push` moves the
// old one out ahead of it.
TransitionScene* slide(float d, Scene* in, Vec2 from, bool push);
// Out to the colour, then in from it.
TransitionScene* fade(float d, Scene* in, Color3B colour);
TransitionScene* jumpZoom(float d, Scene* in);
TransitionScene* rotoZoom(float d, Scene* in);
TransitionScene* shrinkGrow(float d, Scene* in);

TransitionScene* crossFade(float d, Scene* in);
// A half turn about `axis`: the old scene turns away, the new one turns in;
// `zoom` shrinks both half way.
TransitionScene* flip(float d, Scene* in, Vec3 axis, bool zoom);

enum class Wipe { Horizontal, Vertical, InOut, OutIn, RadialCW, RadialCCW };
TransitionScene* progress(float d, Scene* in, Wipe wipe);

enum class OutGrid { FadeBottomLeft, FadeDown, FadeTopRight, FadeUp, PageTurn, SplitCols, SplitRows, TurnOffTiles };
// The old scene goes away through a grid effect over the new one.
TransitionScene* gridOut(float d, Scene* in, OutGrid effect);

}  // namespace engine::looks
