#include "GameEntry.h"

#include "bridge/AndroidJNI.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {
namespace {
// Runs an empty scene until the game's own start-up is linked in.
class EmptyApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::instance().stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::instance().startAnimation(); }
};
}  // namespace

std::unique_ptr<engine::Application> makeGameApplication() { return std::make_unique<EmptyApp>(); }

bool callHostNative(const std::string& name, const std::string& text) { return callAndroidJNINative(name, text); }

}  // namespace desktop
