/*
 * Declares effects that share one pattern: create and init take the parameters, GridAction runs
 * the timing, and apply moves the corners. The fields are written in init and only read
 * afterwards, so clone can rebuild an unstarted copy from them. None of these classes overrides
 * tiled() or prepare(), so they get plain grids with shared corners and keep no state between
 * updates.
 */
#pragma once
// Grid effects that bend the node as one sheet. Centres and radii are in
// world points; amplitudes in points; waves and twirls are counts over the
// effect's duration.
#include "engine/actions/grid/GridAction.h"

namespace engine {

// Moves each corner to a fresh random place around its original at every update, whatever the
// progress.
class Shaky3D : public GridAction {
public:
    static Shaky3D* create(float d, GridSize size, int range, bool shakeZ);
    bool init(float d, GridSize size, int range, bool shakeZ);
    Shaky3D* clone() const override { return create(duration_, getGridSize(), range_, shakeZ_); }

protected:
    void apply(Grid& g, float t) override;
    // Largest shift in points along an axis, in either direction.
    int range_ = 0;
    bool shakeZ_ = false;
};

// Waves in depth only: x and y stay, and the motion shows through perspective.
class Waves3D : public GridAction {
public:
    static Waves3D* create(float d, GridSize size, unsigned waves, float amplitude);
    bool init(float d, GridSize size, unsigned waves, float amplitude);
    Waves3D* clone() const override { return create(duration_, getGridSize(), waves_, amplitude_); }

protected:
    void apply(Grid& g, float t) override;
    // A count of whole cycles, so the last phase matches the first.
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

// A half turn of the node about its vertical (FlipX3D) or horizontal
// (FlipY3D) centre line.
class FlipX3D : public GridAction {
public:
    static FlipX3D* create(float d);
    // One cell is enough, because the sheet turns rigidly and stays flat between its four corners.
    bool init(float d) { return initWithDuration(d, {1, 1}); }
    FlipX3D* clone() const override { return create(duration_); }

protected:
    void apply(Grid& g, float t) override;
};

// The same turn as FlipX3D, with y and the horizontal axis in place of x and the vertical one.
class FlipY3D : public GridAction {
public:
    static FlipY3D* create(float d);
    bool init(float d) { return initWithDuration(d, {1, 1}); }
    FlipY3D* clone() const override { return create(duration_); }

protected:
    void apply(Grid& g, float t) override;
};

// Rings in depth inside a circle; corners on or outside its edge are left alone.
class Ripple3D : public GridAction {
public:
    static Ripple3D* create(float d, GridSize size, Vec2 centre, float radius, unsigned waves, float amplitude);
    bool init(float d, GridSize size, Vec2 centre, float radius, unsigned waves, float amplitude);
    Ripple3D* clone() const override { return create(duration_, getGridSize(), centre_, radius_, waves_, amplitude_); }

protected:
    void apply(Grid& g, float t) override;
    Vec2 centre_;
    // Zero or less switches the ripple off.
    float radius_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

// Wobbles the inside of the sheet while its rim stays fixed. A grid one cell wide or high is all
// rim and does not move, so use at least two cells each way.
class Liquid : public GridAction {
public:
    static Liquid* create(float d, GridSize size, unsigned waves, float amplitude);
    bool init(float d, GridSize size, unsigned waves, float amplitude);
    Liquid* clone() const override { return create(duration_, getGridSize(), waves_, amplitude_); }

protected:
    void apply(Grid& g, float t) override;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

// Bends the sheet within its plane; unlike Liquid, the rim moves too.
class Waves : public GridAction {
public:
    static Waves* create(float d, GridSize size, unsigned waves, float amplitude, bool horizontal, bool vertical);
    bool init(float d, GridSize size, unsigned waves, float amplitude, bool horizontal, bool vertical);
    Waves* clone() const override {
        return create(duration_, getGridSize(), waves_, amplitude_, horizontal_, vertical_);
    }

protected:
    void apply(Grid& g, float t) override;
    unsigned waves_ = 0;
    float amplitude_ = 0;
    // horizontal_ shifts y by a wave running along x, and vertical_ shifts x by one running along
    // y. With both off the sheet stays flat.
    bool horizontal_ = false, vertical_ = false;
};

// Swings the sheet to and fro about the centre, twirls_ times in a run, instead of winding it up
// further and further.
class Twirl : public GridAction {
public:
    static Twirl* create(float d, GridSize size, Vec2 centre, unsigned twirls, float amplitude);
    bool init(float d, GridSize size, Vec2 centre, unsigned twirls, float amplitude);
    Twirl* clone() const override { return create(duration_, getGridSize(), centre_, twirls_, amplitude_); }

protected:
    void apply(Grid& g, float t) override;
    Vec2 centre_;
    unsigned twirls_ = 0;
    // In tenths of a radian, reached at the centre when the swing is at its peak.
    float amplitude_ = 0;
};

// A magnifying bulge of the given radius around the centre.
class Lens3D : public GridAction {
public:
    static Lens3D* create(float d, GridSize size, Vec2 centre, float radius);
    bool init(float d, GridSize size, Vec2 centre, float radius);
    Lens3D* clone() const override { return create(duration_, getGridSize(), centre_, radius_); }

protected:
    // Progress is not used: the bulge is there in full from the first update until the grid goes.
    void apply(Grid& g, float t) override;
    Vec2 centre_;
    // Sets the height as well as the width, since the middle rises by 0.7 of it.
    float radius_ = 0;
};

// The page curl of the page-turn transition: the sheet rolls up from its
// right edge towards the left.
class PageTurn3D : public GridAction {
public:
    static PageTurn3D* create(float d, GridSize size);
    // The fold and curl are derived from the grid's area, so the size is the only setting; more
    // cells give a rounder curl.
    bool init(float d, GridSize size) { return initWithDuration(d, size); }
    PageTurn3D* clone() const override { return create(duration_, getGridSize()); }

protected:
    void apply(Grid& g, float t) override;
};

}  // namespace engine
