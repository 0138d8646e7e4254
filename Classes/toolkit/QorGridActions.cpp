/*
 * Makes the engine's grid and tile effects from plain numbers. The functions pack tile counts into
 * a GridSize and a centre into a Vec2, then return what the effect's create() gives. Arguments are
 * neither checked nor clamped on the way, and nothing is stored or started: the caller runs the
 * action on a node, for instance through applyAction.
 */
#include "toolkit/QorGridActions.h"

#include "engine/actions/grid/GridEffects.h"
#include "engine/actions/grid/TileEffects.h"

using namespace engine;

namespace {
// Takes tile counts, not sizes in points: over an area of 480 by 320, a grid of 15 by 10 means
// tiles of 32 by 32.
GridSize grid(int w, int h) {
    return GridSize{w, h};
}
}  // namespace

ActionInterval* QorShaky3D::applyShaky3D(float d, int w, int h, int range, bool z) {
    return Shaky3D::create(d, grid(w, h), range, z);
}
ActionInterval* QorWaves3D::applyWaves3D(float d, int w, int h, unsigned waves, float a) {
    return Waves3D::create(d, grid(w, h), waves, a);
}
// The flips take no grid size; the duration is all the engine's create() is given.
ActionInterval* QorFlipX3D::applyFlipX3D(float d) {
    return FlipX3D::create(d);
}
ActionInterval* QorFlipY3D::applyFlipY3D(float d) {
    return FlipY3D::create(d);
}
// Numeric arguments convert silently, so a swapped order still compiles: a radius of 120.5 passed
// in the place of waves would arrive as 120. Keep to centre, radius, waves, amplitude.
ActionInterval* QorRipple3D::applyRipple3D(float d, int w, int h, float cx, float cy, float r, unsigned waves,
                                           float a) {
    return Ripple3D::create(d, grid(w, h), Vec2{cx, cy}, r, waves, a);
}
ActionInterval* QorLiquid::applyLiquid(float d, int w, int h, unsigned waves, float a) {
    return Liquid::create(d, grid(w, h), waves, a);
}
// The two flags go on independently, so a caller can ask for either direction or both.
ActionInterval* QorWaves::applyWaves(float d, int w, int h, unsigned waves, float a, bool hor, bool ver) {
    return Waves::create(d, grid(w, h), waves, a, hor, ver);
}
ActionInterval* QorTwirl::applyTwirl(float d, int w, int h, float cx, float cy, unsigned twirls, float a) {
    return Twirl::create(d, grid(w, h), Vec2{cx, cy}, twirls, a);
}
ActionInterval* QorShakyTiles3D::applyShakyTiles3D(float d, int w, int h, int range, bool z) {
    return ShakyTiles3D::create(d, grid(w, h), range, z);
}
ActionInterval* QorShatteredTiles3D::applyShatteredTiles3D(float d, int w, int h, int range, bool z) {
    return ShatteredTiles3D::create(d, grid(w, h), range, z);
}
// The last number is a seed handed on unchanged, not a count like the waves or jumps of the
// neighbouring effects.
ActionInterval* QorShuffleTiles::applyShuffleTiles(float d, int w, int h, unsigned seed) {
    return ShuffleTiles::create(d, grid(w, h), seed);
}
ActionInterval* QorFadeOutTRTiles::applyFadeOutTRTiles(float d, int w, int h) {
    return FadeOutTRTiles::create(d, grid(w, h));
}
ActionInterval* QorFadeOutBLTiles::applyFadeOutBLTiles(float d, int w, int h) {
    return FadeOutBLTiles::create(d, grid(w, h));
}
ActionInterval* QorFadeOutUpTiles::applyFadeOutUpTiles(float d, int w, int h) {
    return FadeOutUpTiles::create(d, grid(w, h));
}
ActionInterval* QorFadeOutDownTiles::applyFadeOutDownTiles(float d, int w, int h) {
    return FadeOutDownTiles::create(d, grid(w, h));
}
ActionInterval* QorTurnOffTiles::applyTurnOffTiles(float d, int w, int h) {
    return TurnOffTiles::create(d, grid(w, h));
}
ActionInterval* QorWavesTiles3D::applyWavesTiles3D(float d, int w, int h, unsigned waves, float a) {
    return WavesTiles3D::create(d, grid(w, h), waves, a);
}
ActionInterval* QorJumpTiles3D::applyJumpTiles3D(float d, int w, int h, unsigned jumps, float a) {
    return JumpTiles3D::create(d, grid(w, h), jumps, a);
}
// Splits are described by one count, so grid() is not involved here or in applySplitCols.
ActionInterval* QorSplitRows::applySplitRows(float d, unsigned rows) {
    return SplitRows::create(d, rows);
}
ActionInterval* QorSplitCols::applySplitCols(float d, unsigned cols) {
    return SplitCols::create(d, cols);
}
ActionInterval* QorLens3D::applyLens3D(float d, int w, int h, float cx, float cy, float r) {
    return Lens3D::create(d, grid(w, h), Vec2{cx, cy}, r);
}
