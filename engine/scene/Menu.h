#pragma once
// A menu holds items, follows one finger and activates the item under it
// when the finger lifts. It takes one touch at a time, claims it (with
// priority kMenuHandlerPriority, swallowing it) only when the touch comes
// down on a visible, enabled item of a visible, enabled menu whose
// ancestors are all visible. A new menu covers the window and sits at its
// centre, so items at (0, 0) are at the middle of the screen.
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

inline constexpr int kMenuHandlerPriority = -128;

class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };

    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;
    void onExit() override;
    // Switching touches off during a touch ends it as a cancel would: the
    // lift will never reach the menu.
    void setTouchEnabled(bool enabled) override;
    // An item that leaves while the finger is on it is forgotten, so the
    // menu never calls it again (it may be freed at the frame's end).
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setHandlerPriority(int p) { priority_ = p; }
    int getHandlerPriority() const { return priority_; }

    // Rows and columns centred on the menu's origin.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.0f); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.0f); }
    void alignItemsVerticallyWithPadding(float padding);

    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;

    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selected_; }
    // Whether a touch may be claimed: menu and ancestors visible, enabled.
    bool canClaimTouches() const;
    // The visible, enabled item under the touch, if any.
    MenuItem* itemForTouch(Touch* touch) const;

protected:
    State state_ = State::Waiting;
    MenuItem* selected_ = nullptr;
    bool enabled_ = true;
    int priority_ = kMenuHandlerPriority;
};

}  // namespace engine
