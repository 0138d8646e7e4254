#pragma once
// The back key (Esc or Backspace on desktop, the Android back button).
// Every registered handler hears it, in order of registration. While a
// scene transition runs the keys go nowhere at once (both scenes' layers
// are registered then, and one press must not act twice), as touches do;
// but a back press is not lost: it is held, and the director delivers it
// (deliverHeldBack) to the scene that runs when the transition has ended.
#include <vector>

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* d);
    void removeDelegate(KeypadDelegate* d);
    bool isRegistered(const KeypadDelegate* d) const;
    void dispatchBack();
    void dispatchMenu();
    // Off while a transition runs.
    void setDispatchEvents(bool enabled) { enabled_ = enabled; }
    bool isDispatchEvents() const { return enabled_; }
    // Delivers one back press held while the keys were off, if they are on
    // again; the director calls it once a frame.
    void deliverHeldBack();
    int heldBackPresses() const { return heldBack_; }
    void dropHeldBack() { heldBack_ = 0; }

    // Presses held beyond this many (a key repeating through a slide) are
    // dropped.
    static constexpr int kMostHeldBack = 4;

private:
    void deliverBack();

    std::vector<KeypadDelegate*> delegates_;
    std::vector<KeypadDelegate*> snapshot_;
    bool enabled_ = true;
    int heldBack_ = 0;
};

}  // namespace engine
