#pragma once
// The shared frame of the touch-semantics menus: their creators and the
// bookkeeping of one claimed touch. Each menu decides, per event, when its
// items fire (QorBeganMenu, QorMenuPanel, QorMoveMenu, QorScrollingMenu,
// QorScrollingMenu_MyRequire).
//
// Claiming keeps the engine menu's rules: a touch is refused while one is
// tracked, when the menu or an ancestor is invisible, when the menu is
// disabled, or when no visible, enabled item lies under it.
//
// The selected item is held for the duration of the touch, so an item
// callback that removes its own item cannot leave a dangling selection.
#include <concepts>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "toolkit/QorArray.h"
#include "toolkit/QorAssert.h"
#include "toolkit/QorButton.h"

template <class Derived, class Base>
class QorTouchMenu : public Base {
public:
    // Empty menu.
    static Derived* create() { return engine::createAutoreleased<Derived>(); }

    // From items: first item, further items, ended by nullptr. Items after
    // the first null are ignored; a null first item gives an empty menu.
    template <class... Rest>
    static Derived* create(engine::MenuItem* first, Rest... rest) {
        std::vector<engine::MenuItem*> tail{static_cast<engine::MenuItem*>(rest)...};
        return createWithItems(first, tail);
    }

    // From a list: the first item and the list of further items ended by null.
    static Derived* createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest) {
        std::vector<engine::MenuItem*> items;
        if (first) {
            items.push_back(first);
            for (engine::MenuItem* item : rest) {
                if (!item) break;
                items.push_back(item);
            }
        }
        return createWithArray(items);
    }

    // From an array: every (non-null) item of it.
    static Derived* createWithArray(const std::vector<engine::MenuItem*>& items) {
        Derived* menu = create();
        if (!menu) return nullptr;
        for (engine::MenuItem* item : items)
            if (item) menu->addChild(item);
        return menu;
    }

    // From a QorArray of items (the QorButton menus); objects that are not
    // menu items are skipped.
    static Derived* createWithArray(QorArray* items) requires std::derived_from<Base, QorButton> {
        std::vector<engine::MenuItem*> list;
        if (items)
            for (unsigned i = 0; i < items->fetchObjectCount(); ++i)
                if (auto* item = dynamic_cast<engine::MenuItem*>(items->fetchObject(i))) list.push_back(item);
        return createWithArray(list);
    }

    // Creates the menu from the items, places it at (x, y), adds it to the
    // parent with the default z-order and returns it.
    template <class... Rest>
    static Derived* btnAdd(engine::Node* parent, float x, float y, engine::MenuItem* first,
                           Rest... rest) requires std::derived_from<Base, QorButton> {
        Derived* menu = create(first, rest...);
        if (!menu) return nullptr;
        menu->setPosition(x, y);
        if (parent) parent->addChild(menu);
        return menu;
    }

    // Leaving the stage ends a tracked touch (the engine menu unselects);
    // the selection is given up only after that.
    void onExit() override {
        Base::onExit();
        dropSelection();
    }

    // Switching touches off unregisters the menu, so the end of a tracked
    // touch would never arrive and the menu would refuse every later touch:
    // end it here, as a cancel would.
    void setTouchEnabled(bool enabled) override {
        if (!enabled && this->state_ == engine::Menu::State::TrackingTouch) {
            unselectAndWait();
            dropSelection();
        }
        Base::setTouchEnabled(enabled);
    }

protected:
    // Touch-down: the engine menu's claim rules. On success the item under
    // the touch is selected (its selected look is not switched here).
    bool claim(engine::Touch* touch) {
        if (this->state_ != engine::Menu::State::Waiting || !this->canClaimTouches()) return false;
        engine::MenuItem* item = this->itemForTouch(touch);
        if (!item) return false;
        setSelected(item);
        this->state_ = engine::Menu::State::TrackingTouch;
        return true;
    }

    void setSelected(engine::MenuItem* item) {
        this->selected_ = item;
        held_.reset(item);
    }

    // Ends the touch: unselects the selected item and waits for the next.
    void unselectAndWait() {
        if (this->selected_) this->selected_->unselected();
        this->state_ = engine::Menu::State::Waiting;
    }

    // Clears the selection once the touch is over (after the last fire).
    void dropSelection() {
        this->selected_ = nullptr;
        held_.reset();
    }

    // Runs the item's callback; the item stays alive during it.
    static void fire(engine::MenuItem* item) {
        if (!item) return;
        engine::RefPtr<engine::MenuItem> keep(item);
        item->activate();
    }

    // Move, lift and cancel belong to a tracked touch; anything else is a
    // programming error, reported and then ignored (acting on it could fire
    // an item no finger is on).
    bool checkTracking(const char* handler, int line) {
        if (this->state_ == engine::Menu::State::TrackingTouch) return true;
        QorAssert::fail(std::string("[") + Derived::kClassName + " " + handler + "] -- invalid state",
                        Derived::kSourceFile, handler, line);
        return false;
    }

private:
    engine::RefPtr<engine::MenuItem> held_;
};
