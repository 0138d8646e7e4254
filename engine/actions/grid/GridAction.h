#pragma once
// The base of the grid effects: an interval action that gives its target a
// grid when it starts, deforms the grid's mesh on every update and takes
// the grid away again when it ends or is stopped, so the node goes back to
// drawing as usual. With the null renderer there is no grid and the
// effects do nothing.
#include "engine/actions/Action.h"
#include "engine/actions/grid/Grid.h"

namespace engine {

class GridAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) final;
    GridSize getGridSize() const { return gridSize_; }
    // The target's grid while the effect runs; nullptr otherwise.
    Grid* grid() const { return grid_.get(); }

protected:
    bool initWithDuration(float d, GridSize size);
    virtual bool tiled() const { return false; }
    // Deforms `g` for progress t (0..1); g starts each call as last left.
    virtual void apply(Grid& g, float t) = 0;
    // Called when a grid is made for the target (set up per-run state).
    virtual void prepare(Grid& g) {}

private:
    void ensureGrid();
    void removeGrid();

    GridSize gridSize_;
    RefPtr<Grid> grid_;
};

// Random numbers for the effects, from the engine's seeded source.
float gridRandom(float lo, float hi);

}  // namespace engine
