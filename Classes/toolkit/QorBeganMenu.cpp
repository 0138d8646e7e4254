/*
 * Handles the touches of a menu that acts on finger down: touchBegan() claims the touch and fires
 * the item, touchMoved() shifts the highlight, and lift and cancel both clear it.
 */
#include "toolkit/QorBeganMenu.h"

#include "engine/director/Director.h"

bool QorBeganMenu::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!claim(touch)) return false;
    engine::MenuItem* item = selected_;
    item->selected();
    fire(item);
    return true;
}

void QorBeganMenu::touchMoved(engine::Touch* touch, engine::Event*) {
    if (!checkTracking("touchMoved", __LINE__)) return;
    engine::MenuItem* item = itemForTouch(touch);
    // Also covers a finger still outside the items, where both are null.
    if (item == selected_) return;
    if (selected_) selected_->unselected();
    setSelected(item);
    // Highlights without firing, so sliding onto another item does not trigger it.
    if (item) item->selected();
}

void QorBeganMenu::touchEnded(engine::Touch*, engine::Event*) {
    if (!checkTracking("touchEnded", __LINE__)) return;
    unselectAndWait();
    dropSelection();
}

void QorBeganMenu::touchCancelled(engine::Touch*, engine::Event*) {
    if (!checkTracking("touchCancelled", __LINE__)) return;
    unselectAndWait();
    dropSelection();
}

void QorBeganMenu::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, 0, false);
}
