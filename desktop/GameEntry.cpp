#include "GameEntry.h"

#include "shell/AppDelegate.h"
#include "shell/ScreenFitting.h"

namespace desktop {

std::unique_ptr<engine::Application> makeGameApplication() { return std::make_unique<AppDelegate>(); }

bool callHostNative(const std::string& name, const std::string& text) {
    if (name == "ScaleMyView") {
        ScaleMyView(text);
        return true;
    }
    return false;
}

}  // namespace desktop
