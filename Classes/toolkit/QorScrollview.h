#pragma once
// The two scrolling menus, which hold the items of a paged scroll layer.
// Both claim touches like the engine menu (its priority, -128 unless
// changed, swallowing them) and record each touch in engine coordinates.
//
// QorScrollingMenu fires on lift, but not after a sideways swipe: with b
// the x at touch-down, m the x of the latest move and e the x at lift,
//   m > b and e - b < 5            fires (getposX/Y := the lift location)
//   m < b and (e = b or b - e < 5) fires (getposX/Y := the lift location)
//   m = b                          fires (getposX/Y unchanged)
// The last move x is not reset at touch-down, so a touch without moves is
// judged with the last move of an earlier touch.
//
// QorScrollingMenu_MyRequire fires at touch-down instead.
#include "toolkit/QorTouchMenu.h"

// Shared by every scrolling menu: 0 at every touch-down on one, 1 at every
// move (and at every lift of a QorScrollingMenu).
extern int scroll_check;
// The lift location of the last touch that fired a QorScrollingMenu item
// after a move.
extern float getposX;
extern float getposY;

template <class Derived>
class QorScrollingMenuBase : public QorTouchMenu<Derived, engine::Menu> {
public:
    engine::Vec2 fetchLastPoint() const { return lastPoint_; }
    engine::Vec2 fetchEndPoint() const { return endPoint_; }
    float fetchBeginX() const { return beginX_; }
    float fetchEndX() const { return endX_; }
    float fetchLastMoveX() const { return lastMoveX_; }

    // Scrolling menus keep the engine menu's registration (its priority,
    // swallowing).
    void touchMoved(engine::Touch* touch, engine::Event*) override {
        if (!this->checkTracking("touchMoved", __LINE__)) return;
        scroll_check = 1;
        engine::Vec2 p = touch->getLocation();
        lastPoint_ = p;
        lastMoveX_ = p.x;
        engine::MenuItem* item = this->itemForTouch(touch);
        if (item == this->selected_) return;
        if (this->selected_) this->selected_->unselected();
        this->setSelected(item);
        if (item) item->selected();
    }

    void touchCancelled(engine::Touch*, engine::Event*) override {
        if (!this->checkTracking("touchCancelled", __LINE__)) return;
        this->unselectAndWait();
        this->dropSelection();
    }

protected:
    // Touch-down bookkeeping, done whether or not the touch is claimed.
    void recordDown(engine::Touch* touch) {
        engine::Vec2 p = touch->getLocation();
        lastPoint_ = p;
        beginX_ = p.x;
        scroll_check = 0;
    }
    void recordLift(engine::Touch* touch) {
        endPoint_ = touch->getLocation();
        endX_ = endPoint_.x;
    }

    engine::Vec2 lastPoint_;
    engine::Vec2 endPoint_;
    float beginX_ = 0;
    float endX_ = 0;
    float lastMoveX_ = 0;
};

class QorScrollingMenu : public QorScrollingMenuBase<QorScrollingMenu> {
public:
    static constexpr const char* kClassName = "QorScrollingMenu";
    static constexpr const char* kSourceFile = "jni/../../Classes/QorScrollview";

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
};

class QorScrollingMenu_MyRequire : public QorScrollingMenuBase<QorScrollingMenu_MyRequire> {
public:
    static constexpr const char* kClassName = "QorScrollingMenu_MyRequire";
    static constexpr const char* kSourceFile = "jni/../../Classes/QorScrollview";

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
};
