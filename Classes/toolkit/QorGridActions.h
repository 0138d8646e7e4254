/*
 * Declares one stateless struct per effect, with a single static function, so callers write
 * QorTwirl::applyTwirl(...) and need no object. The parameters keep a common order: duration
 * first, then the grid size where the effect takes one, then the centre if any, then the effect's
 * own settings.
 */
#pragma once
// The grid-effect shorthands: each makes one engine grid action. Grid
// sizes are whole tiles; centres are points in the node's space.
#include "engine/actions/Action.h"

// range is an int, so a fractional argument loses its fraction: 4.9 arrives as 4.
struct QorShaky3D {
    static engine::ActionInterval* applyShaky3D(float d, int gw, int gh, int range, bool shakeZ);
};
struct QorWaves3D {
    static engine::ActionInterval* applyWaves3D(float d, int gw, int gh, unsigned waves, float amplitude);
};
// Neither flip has a grid or strength setting; only the duration can be chosen.
struct QorFlipX3D {
    static engine::ActionInterval* applyFlipX3D(float d);
};
struct QorFlipY3D {
    static engine::ActionInterval* applyFlipY3D(float d);
};
// The centre is not a tile index: on a node of 960 by 640 with a 32 by 20 grid, the middle is
// (480, 320), not (16, 10).
struct QorRipple3D {
    static engine::ActionInterval* applyRipple3D(float d, int gw, int gh, float cx, float cy, float radius,
                                                 unsigned waves, float amplitude);
};
// waves is unsigned, so a negative count does not stay negative: with a 32-bit unsigned, -1
// becomes 4294967295.
struct QorLiquid {
    static engine::ActionInterval* applyLiquid(float d, int gw, int gh, unsigned waves, float amplitude);
};
// Takes the same leading arguments as QorLiquid, plus one flag for each direction.
struct QorWaves {
    static engine::ActionInterval* applyWaves(float d, int gw, int gh, unsigned waves, float amplitude, bool horizontal,
                                              bool vertical);
};
struct QorTwirl {
    static engine::ActionInterval* applyTwirl(float d, int gw, int gh, float cx, float cy, unsigned twirls,
                                              float amplitude);
};
struct QorShakyTiles3D {
    static engine::ActionInterval* applyShakyTiles3D(float d, int gw, int gh, int range, bool shakeZ);
};
struct QorShatteredTiles3D {
    static engine::ActionInterval* applyShatteredTiles3D(float d, int gw, int gh, int range, bool shatterZ);
};
struct QorShuffleTiles {
    static engine::ActionInterval* applyShuffleTiles(float d, int gw, int gh, unsigned seed);
};
// The four fade-outs share one signature, so switching direction at a call site means changing
// only the names.
struct QorFadeOutTRTiles {
    static engine::ActionInterval* applyFadeOutTRTiles(float d, int gw, int gh);
};
struct QorFadeOutBLTiles {
    static engine::ActionInterval* applyFadeOutBLTiles(float d, int gw, int gh);
};
struct QorFadeOutUpTiles {
    static engine::ActionInterval* applyFadeOutUpTiles(float d, int gw, int gh);
};
struct QorFadeOutDownTiles {
    static engine::ActionInterval* applyFadeOutDownTiles(float d, int gw, int gh);
};
struct QorTurnOffTiles {
    static engine::ActionInterval* applyTurnOffTiles(float d, int gw, int gh);
};
struct QorWavesTiles3D {
    static engine::ActionInterval* applyWavesTiles3D(float d, int gw, int gh, unsigned waves, float amplitude);
};
struct QorJumpTiles3D {
    static engine::ActionInterval* applyJumpTiles3D(float d, int gw, int gh, unsigned jumps, float amplitude);
};
// The count is of strips across the whole node, which is why no grid size is asked for.
struct QorSplitRows {
    static engine::ActionInterval* applySplitRows(float d, unsigned rows);
};
struct QorSplitCols {
    static engine::ActionInterval* applySplitCols(float d, unsigned cols);
};
// Has a centre and radius like QorRipple3D, but no waves or amplitude.
struct QorLens3D {
    static engine::ActionInterval* applyLens3D(float d, int gw, int gh, float cx, float cy, float radius);
};
