/*
 * Works out where a moving thing may go and brings points into that area. Boxes measured by
 * worldBox are the obstacles for clearArea, whose rectangle then serves clampInto and mapInto as
 * their bounds.
 */
#include "phases/common/PlayArea.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace kit {

engine::Rect worldBox(const engine::Node* node) {
    if (!node) return {};
    const engine::Rect box = node->boundingBox();
    const engine::Node* parent = node->getParent();
    if (!parent) return box;
    const engine::Vec2 a = parent->convertToWorldSpace({box.minX(), box.minY()});
    const engine::Vec2 b = parent->convertToWorldSpace({box.maxX(), box.maxY()});
    // A flipped parent swaps the two corners, so the smaller coordinate and the absolute
    // difference keep the size from going negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Rect clearArea(engine::Size window, engine::Size half, std::span<const engine::Rect> avoid, float margin) {
    float minX = half.width, maxX = window.width - half.width;
    float minY = half.height, maxY = window.height - half.height;
    const engine::Rect screen{0, 0, window.width, window.height};
    for (const engine::Rect& box : avoid) {
        if (!box.intersectsRect(screen)) continue;
        const float left = box.minX(), right = window.width - box.maxX();
        const float bottom = box.minY(), top = window.height - box.maxY();
        // In a 1024 x 768 window, a box from (900, 300) to (1000, 400) is nearest the right edge,
        // 24 away. With half size 50 and margin 10, maxX drops from 974 to 840. On a tie the first
        // match wins, in the order left, right, bottom, top.
        const float nearest = std::min({left, right, bottom, top});
        if (nearest == left)
            minX = std::max(minX, box.maxX() + margin + half.width);
        else if (nearest == right)
            maxX = std::min(maxX, box.minX() - margin - half.width);
        else if (nearest == bottom)
            minY = std::max(minY, box.maxY() + margin + half.height);
        else
            maxY = std::min(maxY, box.minY() - margin - half.height);
    }
    // Crossed limits leave no room on this axis, so it collapses to the centre. This also keeps
    // low <= high, which std::clamp in clampInto requires.
    if (minX > maxX) minX = maxX = window.width / 2;
    if (minY > maxY) minY = maxY = window.height / 2;
    return {minX, minY, maxX - minX, maxY - minY};
}

engine::Vec2 clampInto(engine::Vec2 point, const engine::Rect& area) {
    return {std::clamp(point.x, area.minX(), area.maxX()), std::clamp(point.y, area.minY(), area.maxY())};
}

engine::Vec2 mapInto(engine::Vec2 point, const engine::Rect& from, const engine::Rect& to) {
    auto axis = [](float v, float lo, float span, float toLo, float toSpan) {
        // For 150 in a span of 200 from 100, t is 0.25; a target span of 400 from 50 then gives
        // 150. Points outside stop at the ends, and an empty span maps to the middle instead of
        // dividing by zero.
        const float t = span > 0 ? std::clamp((v - lo) / span, 0.0f, 1.0f) : 0.5f;
        return toLo + t * toSpan;
    };
    return {axis(point.x, from.minX(), from.size.width, to.minX(), to.size.width),
            axis(point.y, from.minY(), from.size.height, to.minY(), to.size.height)};
}

}  // namespace kit
