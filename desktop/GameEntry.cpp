#include "GameEntry.h"

#include "bridge/AndroidJNI.h"
#include "shell/AppDelegate.h"

namespace desktop {

std::unique_ptr<engine::Application> makeGameApplication() { return std::make_unique<AppDelegate>(); }

bool callHostNative(const std::string& name, const std::string& text) { return callAndroidJNINative(name, text); }

}  // namespace desktop
