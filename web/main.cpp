// animal-dentist on the web: the desktop binary's game, command line and
// input scripts, driven by the browser's frames (emscripten_set_main_loop)
// on one thread. The page passes the command line (Module.arguments): a
// script runs on the virtual 1/60 s clock exactly as `--headless --script`,
// a few frames per browser frame, and its exit code goes to window.adExit.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameEntry.h"
#include "Options.h"
#include "ScriptFile.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/web/BrowserSounds.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Fingers.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/platform/script/ErrorWatch.h"
#include "engine/platform/script/Script.h"
#include "engine/platform/script/ScriptPlayer.h"
#include "engine/platform/web/WebHost.h"
#include "engine/render/gles2/GLES2Renderer.h"

namespace {

using engine::Director;
constexpr double kFrame = 1.0 / 60.0;
// A script plays frames for this long per browser frame (milliseconds), so
// the page still draws and answers between its slices.
constexpr double kScriptSliceMs = 30.0;
constexpr const char* kResources = "/Resources";
constexpr const char* kData = "/data";

struct WebRun {
    desktop::Options options;
    std::unique_ptr<engine::script::ErrorWatch> strict;
    std::unique_ptr<engine::Application> app;
    engine::SdlWindow window;
    engine::WindowCallbacks callbacks;
    std::unique_ptr<engine::ManualClock> clock;
    std::vector<engine::script::Command> script;
    std::unique_ptr<engine::script::ScriptPlayer> player;
    std::unique_ptr<engine::Fingers> fingers;
    bool launched = false;
    bool finished = false;
    bool inBackground = false;
    bool firstFrameShown = false;
    double last = 0;
    double decodeStart = 0;  // when the page began decoding the sounds
};

WebRun& state() {
    static WebRun run;
    return run;
}

void finish(int code) {
    WebRun& r = state();
    if (r.finished) return;
    r.finished = true;
    emscripten_cancel_main_loop();
    engine::web::reportExit(code);
}

void strictFinish() {
    engine::web::printLine("animal-dentist: strict: " + state().strict->firstError());
    finish(4);
}

// The application leaves or comes back once, whichever of the page's
// hiding, the window's focus or a script asked.
void setBackground(bool background) {
    WebRun& r = state();
    if (!r.app || !r.launched || background == r.inBackground) return;
    r.inBackground = background;
    if (background) {
        // As the Android host does: the fingers on the glass are taken away.
        if (r.fingers && !r.player) r.fingers->cancelAll();
        r.app->applicationDidEnterBackground();
    } else {
        r.app->applicationWillEnterForeground();
    }
}

// Real touches and the mouse, while no script plays.
engine::Fingers* liveFingers() {
    WebRun& r = state();
    return r.launched && !r.player ? r.fingers.get() : nullptr;
}

void back() {
    if (state().launched && !state().player) Director::instance().keypadDispatcher().dispatchBack();
}

// The game's share call: "Image_Save.png" of the writable folder goes to
// the browser's share sheet or a download.
void serveHostCall(const engine::HostCall& call) {
    if (call.method != "SaveImageAndroidJNI" || call.args.empty()) return;
    const std::string name = call.args[0].s;
    switch (engine::web::share(engine::FileUtils::instance().writablePath() + name, name)) {
        case engine::web::ShareResult::Shared:
            engine::log("share: %s handed to the share sheet", name);
            break;
        case engine::web::ShareResult::Downloaded:
            engine::log("share: %s saved as a download", name);
            break;
        case engine::web::ShareResult::Failed:
            engine::log("share: %s is not there to share", name);
            break;
    }
}

void launch() {
    WebRun& r = state();
    r.launched = true;
    engine::log("audio: the browser decoded the sounds in %.0f ms", emscripten_get_now() - r.decodeStart);
    if (!r.app->applicationDidFinishLaunching()) {
        engine::log("The game could not start");
        finish(1);
        return;
    }
    if (r.strict && r.strict->tripped()) return strictFinish();
    if (!r.script.empty() || !r.options.script.empty()) {
        engine::script::ScriptHooks hooks;
        hooks.host = desktop::callHostNative;
        if (r.window.isOpen()) hooks.shot = [](const std::string& path) { return engine::saveScreenshot(path); };
        // Real input waits while a script plays; the events are taken all
        // the same.
        hooks.afterFrame = [] { state().window.pollEvents({}); };
        r.player = std::make_unique<engine::script::ScriptPlayer>(*r.app, *r.clock, hooks, r.options.shots);
        r.player->setStrict(r.strict.get());
        Director::instance().mainLoop(kFrame);  // the first scene enters
        r.player->start(std::move(r.script));
    }
    r.last = emscripten_get_now();
}

void scriptSlice() {
    WebRun& r = state();
    const double start = emscripten_get_now();
    bool more = true;
    while (more && emscripten_get_now() - start < kScriptSliceMs) more = r.player->step(1);
    if (more) return;
    const int rc = r.player->result();
    if (rc == 4) return strictFinish();
    if (rc != 0) engine::web::printLine("animal-dentist: " + r.options.script + ": " + r.player->failure());
    finish(rc);
}

void interactiveFrame() {
    WebRun& r = state();
    if (r.strict && r.strict->tripped()) return strictFinish();
    r.window.pollEvents(r.callbacks);
    const double now = emscripten_get_now();
    const double dt = (now - r.last) / 1000.0;
    r.last = now;
    // A long stall (a hidden tab) must not fast-forward the game.
    Director::instance().mainLoop(std::clamp(dt, 0.0, 0.1));
    if (!r.firstFrameShown) {
        r.firstFrameShown = true;
        engine::web::reportFirstFrame();
    }
}

void tick() {
    WebRun& r = state();
    if (r.finished) return;
    if (!r.launched) {
        // The game starts once the page has decoded its sounds.
        if (engine::web::browserSoundsPending() > 0) return;
        launch();
        if (r.finished) return;
    }
    if (r.player)
        scriptSlice();
    else
        interactiveFrame();
}

}  // namespace

int main(int argc, char** argv) {
    engine::web::installBrowserLog();
    std::string error;
    auto options = desktop::parseOptions(argc, argv, error);
    if (!options) {
        engine::web::printLine("animal-dentist: " + error);
        engine::web::reportExit(2);
        return 2;
    }
    WebRun& r = state();
    r.options = *options;
    const desktop::Options& o = r.options;
    if (o.strict) r.strict = std::make_unique<engine::script::ErrorWatch>();

    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(o.resources.empty() ? kResources : o.resources);
    files.setWritablePath(o.dataDir.empty() ? kData : o.dataDir);
    engine::web::storeWritesUnder(files.writablePath());
    engine::UserDefault::instance().load(files.writablePath() + "UserDefault.xml");
    if (o.seed) engine::Random::seed(*o.seed);

    if (!o.script.empty()) {
        auto text = desktop::readScriptFile(o.script, error);
        if (!text) {
            engine::web::printLine("animal-dentist: cannot read script " + o.script + ": " + error);
            engine::web::reportExit(2);
            return 2;
        }
        auto parsed = engine::script::parseScript(*text, error);
        if (!parsed) {
            engine::web::printLine("animal-dentist: " + o.script + ": " + error);
            engine::web::reportExit(2);
            return 2;
        }
        r.script = std::move(*parsed);
        // Scripts never wait for a click on a dialog and run on the
        // virtual clock.
        engine::MessageBox::setDialogsEnabled(false);
        r.clock = std::make_unique<engine::ManualClock>();
    }

    r.app = o.demo.empty() ? desktop::makeGameApplication() : desktop::makeDemoApplication(o.demo);
    if (!r.app) {
        engine::web::printLine("animal-dentist: unknown demo " + o.demo + " (known: " + desktop::demoNames() + ")");
        engine::web::reportExit(2);
        return 2;
    }
    engine::HostCalls::recorder().setObserver(serveHostCall);

    // One thread: no picture prefetch and no GL driver warm-up. The sounds
    // are decoded by the browser, off this thread, while the window opens.
    r.decodeStart = emscripten_get_now();
    engine::web::decodeBrowserSounds(files.resourceRoot(), engine::AudioOutput::kDefaultRate);

    auto& director = Director::instance();
    director.setFrameSize({static_cast<float>(o.width), static_cast<float>(o.height)});
    std::string windowError;
    // The canvas, never SDL's offscreen fallback.
    r.window.setVideoDriver("emscripten");
    if (!r.window.open(o.width, o.height, false, &windowError)) {
        engine::web::printLine("animal-dentist: cannot open a window: " + windowError);
        engine::web::reportExit(1);
        return 1;
    }
    // A script draws only the frames it shoots, as headless runs do, unless
    // asked to draw every frame (for measuring).
    if (r.window.renderer()) r.window.renderer()->setRenderEveryFrame(o.script.empty() || o.renderEveryFrame);

    r.fingers = std::make_unique<engine::Fingers>(director.touchDispatcher());
    r.callbacks.touchBegan = [](int id, engine::Vec2 v) {
        if (auto* f = liveFingers()) f->begin(id, v);
    };
    r.callbacks.touchMoved = [](int id, engine::Vec2 v) {
        if (auto* f = liveFingers()) f->move(id, v);
    };
    r.callbacks.touchEnded = [](int id, engine::Vec2 v) {
        if (auto* f = liveFingers()) f->end(id, v);
    };
    r.callbacks.back = back;
    r.callbacks.background = [] { setBackground(true); };
    r.callbacks.foreground = [] { setBackground(false); };
    engine::web::PageHandlers page;
    page.visibility = [](bool hidden) {
        if (!state().player) setBackground(hidden);
    };
    page.back = back;
    engine::web::watchPage(page);

    // The browser calls tick once per display frame; main returns and the
    // game lives on in the page.
    emscripten_set_main_loop(tick, 0, 0);
    return 0;
}
