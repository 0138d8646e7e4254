#pragma once
// QorTouchPoint: where the first touch of a set is, for the screens that
// read one touch at a time: in the engine's GL points, or in a node's own
// space. An empty set gives back the point the caller had.
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

struct QorTouchPoint {
    static engine::Vec2 fetchLocation(const engine::TouchSet& touches, engine::Vec2 unchanged) {
        const engine::Touch* t = touches.anyObject();
        return t ? t->getLocation() : unchanged;
    }
    static engine::Vec2 fetchLocationIn(const engine::Node& node, const engine::TouchSet& touches,
                                        engine::Vec2 unchanged) {
        const engine::Touch* t = touches.anyObject();
        return t ? node.convertToNodeSpace(t->getLocation()) : unchanged;
    }
};
