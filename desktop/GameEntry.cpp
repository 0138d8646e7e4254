/*
 * Builds the application object for the host to run, either the game or a single demo, and
 * forwards native calls by name. A demo name is resolved to a scene builder, which DemoApp holds
 * until launch, when it configures the director and runs the scene. The lookup and the list of
 * names walk the same WidgetDemos table, so they agree.
 */
#include "GameEntry.h"

#include "bridge/AndroidJNI.h"
#include "engine/base/Log.h"
#include "engine/demo/DemoScene.h"
#include "engine/director/Director.h"
#include "game/GameAssembly.h"
#include "shell/AppDelegate.h"
#include "toolkit/demos/WidgetDemos.h"

namespace desktop {

std::unique_ptr<engine::Application> makeGameApplication() {
    assembleGame();
    return std::make_unique<AppDelegate>();
}

namespace {

// Runs one scene; background and foreground only stop and start drawing.
class DemoApp : public engine::Application {
public:
    // A null build selects the renderer's demo scene at launch.
    explicit DemoApp(engine::Scene* (*build)(), std::string name) : build_(build), name_(std::move(name)) {}
    bool applicationDidFinishLaunching() override {
        auto& d = engine::Director::instance();
        d.setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
        d.setAnimationInterval(1.0 / 60.0);
        engine::Scene* scene = build_ ? build_() : engine::makeRenderDemoScene("Andika-Regular.ttf");
        // Without a scene the launch reports failure and the director is given nothing to run.
        if (!scene) return false;
        d.runWithScene(scene);
        engine::log("demo: %s", name_);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::instance().stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::instance().startAnimation(); }

private:
    engine::Scene* (*build_)();
    std::string name_;
};

}  // namespace

std::unique_ptr<engine::Application> makeDemoApplication(const std::string& name) {
    // Tested before the table, so "render" is reserved for the built-in demo.
    if (name == "render") return std::make_unique<DemoApp>(nullptr, name);
    for (const auto& demo : WidgetDemos::all())
        if (name == demo.name) return std::make_unique<DemoApp>(demo.build, name);
    return nullptr;
}

std::string demoNames() {
    std::string names = "render";
    // Each name brings its own leading comma, which works because the list starts with "render":
    // demos a and b give "render, a, b".
    for (const auto& demo : WidgetDemos::all()) names += std::string(", ") + demo.name;
    return names;
}

bool callHostNative(const std::string& name, const std::string& text) {
    return callAndroidJNINative(name, text);
}

}  // namespace desktop
