// The application delegate that the surface creates.
#include "android/GameSurface.h"

#if __has_include("shell/AppDelegate.h")
#include "shell/AppDelegate.h"

std::unique_ptr<engine::Application> android_glue::makeApplication() { return std::make_unique<AppDelegate>(); }

#else
// TODO(spine): the game's AppDelegate (shell/AppDelegate.h) replaces this
// stand-in as soon as it is on main; until then the library starts an
// empty scene so the entry points can be exercised.
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {
class StandInApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::instance().stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::instance().startAnimation(); }
};
}  // namespace

std::unique_ptr<engine::Application> android_glue::makeApplication() { return std::make_unique<StandInApp>(); }
#endif
