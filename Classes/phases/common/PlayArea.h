#pragma once
// Where a moving thing of the phases may go: wholly on the window and clear
// of the frame's buttons (Next, Menu, the bag, the tool row), so that a
// child chasing it never presses one by chance. Every button of the frame
// sits along an edge of the window; each cuts the side it is nearest to, so
// the area left is one rectangle, and a straight move between two of its
// points stays inside it.
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"

namespace kit {

// A node's bounding box in scene (world) coordinates.
engine::Rect worldBox(const engine::Node* node);

// The rectangle in which the centre of a thing of half size `half` keeps
// the thing on the window and `margin` clear of every box in `avoid`
// (scene coordinates, points). Boxes that are not on the window are left
// out. The rectangle never shrinks below a point at the window's centre.
engine::Rect clearArea(engine::Size window, engine::Size half, std::span<const engine::Rect> avoid, float margin);

// The point moved into `area` along each axis.
engine::Vec2 clampInto(engine::Vec2 point, const engine::Rect& area);

// The point of `to` that lies where `point` lies in `from`, axis by axis.
engine::Vec2 mapInto(engine::Vec2 point, const engine::Rect& from, const engine::Rect& to);

// The boxes (scene coordinates) of what a phase's frame shows of its Next
// and Menu buttons, its bag button and, with `withTools`, its visible tool
// buttons: the pictures of each menu.
template <class Phase>
std::vector<engine::Rect> frameButtonBoxes(const Phase& phase, int slots, bool withTools) {
    std::vector<engine::Rect> out;
    auto pictures = [&out](const engine::Node* menu) {
        if (!menu || !menu->isVisible()) return;
        for (const engine::Node* item : menu->getChildren())
            if (item->isVisible()) out.push_back(worldBox(item));
    };
    pictures(phase.nextButton());
    pictures(phase.menuButton());
    pictures(phase.bagMenu());
    if (withTools)
        for (int slot = 1; slot <= slots; ++slot) pictures(phase.slotMenu(slot));
    return out;
}

}  // namespace kit
