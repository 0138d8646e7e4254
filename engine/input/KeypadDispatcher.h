#pragma once
// The back key (Esc or Backspace on desktop, the Android back button).
// Every registered handler hears it, in order of registration. While a
// scene transition runs the keys go nowhere (both scenes' layers are
// registered then, and one press must not act twice), as touches do.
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

private:
    std::vector<KeypadDelegate*> delegates_;
    std::vector<KeypadDelegate*> snapshot_;
    bool enabled_ = true;
};

}  // namespace engine
