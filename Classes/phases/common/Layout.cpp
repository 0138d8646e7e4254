/*
 * Converts reference units to window points and places nodes by them; a null node is ignored, so
 * optional nodes can be parked unchecked.
 */
#include "phases/common/Layout.h"

#include "engine/scene/Node.h"
#include "phases/common/PhaseFitting.h"

engine::Vec2 toPoints(RefPoint at) {
    return PhaseFitting::refPoint(at.X, at.Y);
}

void placeAt(engine::Node* node, RefPoint at) {
    if (!node) return;
    const engine::Vec2 p = toPoints(at);
    node->setPosition(p.x, p.y);
}

void park(engine::Node* node) {
    placeAt(node, kOffScreen);
}
