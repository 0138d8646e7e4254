/*
 * Decides when an item of a scrolling menu fires: the first menu only highlights it at touch-down
 * and judges the swipe at the lift, while the second fires at once and merely tidies up later. The
 * base class records the points for both. A touch that claim refuses has still been recorded.
 */
#include "toolkit/QorScrollview.h"

int scroll_check = 0;
float getposX = 0;
float getposY = 0;

namespace {
// The travel allowed in the direction of the last move, in points (strict).
constexpr float kTapTravel = 5.0f;
}  // namespace

bool QorScrollingMenu::touchBegan(engine::Touch* touch, engine::Event*) {
    recordDown(touch);
    if (!claim(touch)) return false;
    selected_->selected();
    return true;
}

void QorScrollingMenu::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!checkTracking("touchEnded", __LINE__)) return;
    recordLift(touch);
    scroll_check = 1;
    engine::RefPtr<engine::MenuItem> item(selected_);
    if (!item) {
        state_ = State::Waiting;
        dropSelection();
        return;
    }
    item->unselected();
    const float b = beginX_, m = lastMoveX_, e = endX_;
    if (m > b && e - b < kTapTravel) {
        // The location is stored before firing so that the item's callback can read it. With a
        // touch-down at 100 and a last move at 130, a lift at 104 fires and one at 105 does not.
        getposX = endPoint_.x;
        getposY = endPoint_.y;
        fire(item.get());
    } else if (m < b && (e == b || b - e < kTapTravel)) {
        getposX = endPoint_.x;
        getposY = endPoint_.y;
        fire(item.get());
    } else if (m == b) {
        fire(item.get());
    }
    state_ = State::Waiting;
    dropSelection();
}

bool QorScrollingMenu_MyRequire::touchBegan(engine::Touch* touch, engine::Event*) {
    recordDown(touch);
    if (!claim(touch)) return false;
    engine::MenuItem* item = selected_;
    item->selected();
    fire(item);
    return true;
}

void QorScrollingMenu_MyRequire::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!checkTracking("touchEnded", __LINE__)) return;
    recordLift(touch);
    unselectAndWait();
    dropSelection();
}
