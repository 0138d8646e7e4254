/*
 * Ties a grid's life to one run of an action. Starting makes the grid and hangs it on the target,
 * updates below t = 1 hand it to the subclass's apply, and reaching 1 or stopping takes it away.
 */
#include "engine/actions/grid/GridAction.h"

#include "engine/base/Clock.h"

namespace engine {

bool GridAction::initWithDuration(float d, GridSize size) {
    ActionInterval::initWithDuration(d);
    gridSize_ = size;
    return true;
}

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    removeGrid();
    ensureGrid();
}

void GridAction::ensureGrid() {
    if (grid_ || !target_) return;
    Grid* g = Grid::create(gridSize_, tiled());
    if (!g) return;
    grid_ = g;
    target_->setGridEffect(g);
    prepare(*g);
}

void GridAction::removeGrid() {
    // Another effect may have given the node its own grid since, and that one must stay.
    if (grid_ && target_ && target_->getGridEffect() == grid_.get()) target_->setGridEffect(nullptr);
    grid_ = nullptr;
}

void GridAction::update(float t) {
    if (t >= 1.0f) {
        // The effect is over: the node draws as itself again.
        removeGrid();
        return;
    }
    // Progress can fall back below 1, as when ReverseTime plays the effect, so the grid may have
    // to be made again.
    ensureGrid();
    if (grid_) apply(*grid_, t);
}

void GridAction::stop() {
    removeGrid();
    ActionInterval::stop();
}

float gridRandom(float lo, float hi) {
    // Remainders run from 0 to 100000, so both ends can occur; 50000 between -5 and 5 gives 0.
    return lo + (hi - lo) * static_cast<float>(Random::next() % 100001u) / 100000.0f;
}

}  // namespace engine
