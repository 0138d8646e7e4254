#pragma once
// QorMenuPanel: fires items while the finger slides across them, never on
// a plain tap. Sliding off an item fires it; sliding onto one fires it too.
// Touches go on to the layers beneath (priority 0, not swallowed).
#include "engine/director/Director.h"
#include "toolkit/QorTouchMenu.h"

// The slide-to-fire behaviour shared by QorMenuPanel and QorMoveMenu.
template <class Derived>
class QorSlideMenu : public QorTouchMenu<Derived, QorButton> {
public:
    bool touchBegan(engine::Touch* touch, engine::Event*) override {
        if (!this->claim(touch)) return false;
        this->selected_->selected();
        return true;
    }

    void touchMoved(engine::Touch* touch, engine::Event*) override {
        if (!this->checkTracking("touchMoved", __LINE__)) return;
        engine::MenuItem* item = this->itemForTouch(touch);
        engine::RefPtr<engine::MenuItem> old(this->selected_);
        if (item == old.get()) return;
        if (old) {
            old->unselected();
            this->fire(old.get());
            // Its callback may have ended the touch (touches switched off,
            // menu taken off the stage): nothing more belongs to it.
            if (this->state_ != engine::Menu::State::TrackingTouch) return;
        }
        this->setSelected(item);
        if (item) {
            item->selected();
            this->fire(item);
        }
    }

    void touchEnded(engine::Touch*, engine::Event*) override {
        if (!this->checkTracking("touchEnded", __LINE__)) return;
        this->unselectAndWait();
        this->dropSelection();
    }

    void touchCancelled(engine::Touch*, engine::Event*) override {
        if (!this->checkTracking("touchCancelled", __LINE__)) return;
        this->unselectAndWait();
        this->dropSelection();
    }

    void registerWithTouchDispatcher() override {
        engine::Director::instance().touchDispatcher().addTargetedDelegate(this, 0, false);
    }
};

class QorMenuPanel : public QorSlideMenu<QorMenuPanel> {
public:
    static constexpr const char* kClassName = "QorMenuPanel";
    static constexpr const char* kSourceFile = "jni/../../Classes/QorMenuPanel";
};
