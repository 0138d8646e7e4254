#include "phases/common/Layout.h"

#include "engine/scene/Node.h"
#include "shell/ScreenFitting.h"

engine::Vec2 toPoints(RefPoint at) {
    return ScreenFitting::refPoint(at.X, at.Y);
}

void placeAt(engine::Node* node, RefPoint at) {
    if (!node) return;
    const engine::Vec2 p = toPoints(at);
    node->setPosition(p.x, p.y);
}

void park(engine::Node* node) {
    placeAt(node, kOffScreen);
}
