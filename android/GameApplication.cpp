// The application delegate that the surface creates.
#include "android/GameSurface.h"
#include "game/GameAssembly.h"
#include "shell/AppDelegate.h"

std::unique_ptr<engine::Application> android_glue::makeApplication() {
    assembleGame();
    return std::make_unique<AppDelegate>();
}
