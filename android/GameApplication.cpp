// The application delegate that the surface creates.
#include "android/GameSurface.h"
#include "shell/AppDelegate.h"

std::unique_ptr<engine::Application> android_glue::makeApplication() {
    return std::make_unique<AppDelegate>();
}
