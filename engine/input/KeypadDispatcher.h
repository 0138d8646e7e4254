#pragma once
// The back key (Esc or Backspace on desktop, the Android back button).
// Every registered handler hears it, in order of registration.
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

private:
    std::vector<KeypadDelegate*> delegates_;
    std::vector<KeypadDelegate*> snapshot_;
};

}  // namespace engine
