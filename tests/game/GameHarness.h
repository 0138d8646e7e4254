#pragma once
// Boots the game headless with the null renderer, steps frames of 1/60 s,
// injects touches in reference units (X 0..1024 left to right, Y 0..768
// bottom to top) with fingers 1 to 10 (finger 1 when none is named), presses back, sends the app to the background and
// back, and records the log and the user defaults. Every game test builds on it.
//
// A test fails on any error line of the log (a picture, particle file or
// sound that cannot be loaded, a failed assertion) unless it says it
// provokes them with allowErrorLines(). Without the built assets, missing
// pictures are expected and not counted.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/Fingers.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/Image.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "game/GameAssembly.h"
#include "shell/AppDelegate.h"
#include "shell/GameState.h"
#include "toolkit/QorNavigation.h"

namespace gametest {

// One scene change made through the presenter: the class of the scene's
// layer, the transition value (-1 for none) and the duration.
struct Presentation {
    std::string layer;
    int transition;
    float duration;
    bool operator==(const Presentation&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Presentation& p) {
    return os << "{" << p.layer << ", " << p.transition << ", " << p.duration << "}";
}

// The class name of a scene's first child (the scene's layer).
inline std::string layerName(const engine::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return "";
    const engine::Node& layer = *scene->getChildren().front();
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(layer).name();
    std::free(name);
    return out;
}

constexpr double kFrame = 1.0 / 60.0;

class GameHarness : public ::testing::Test {
public:
    void SetUp() override {
        assembleGame();
        engine::Log::setStderrEnabled(false);
        log_ = std::make_unique<engine::LogCapture>();
        // Kept apart from log(), which tests clear.
        errorSink_ = engine::Log::addSink([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error)
                errorLines_.push_back(line.tag.empty() ? line.text : line.tag + ": " + line.text);
        });
        auto& d = engine::Director::instance();
        d.reset();
        d.setRenderer(std::make_unique<engine::NullRenderer>());
        d.startAnimation();
        d.resume();
        fingers_ = std::make_unique<engine::Fingers>(d.touchDispatcher());
        GameState::resetForNewProcess();

        auto& files = engine::FileUtils::instance();
        std::string templ = (std::filesystem::temp_directory_path() / "ad-game-XXXXXX").string();
        if (char* made = mkdtemp(templ.data())) dataDir_ = made;
        std::filesystem::path resources = std::filesystem::path(AD_BINARY_DIR) / "Resources";
        builtResources_ = std::filesystem::is_directory(resources);
        if (builtResources_) {
            files.setResourceRoot(resources.string() + "/");
        } else {
            std::filesystem::create_directories(std::filesystem::path(dataDir_) / "Resources");
            files.setResourceRoot(dataDir_ + "/Resources/");
        }
        files.setWritablePath(dataDir_ + "/data");
        engine::UserDefault::instance().load(files.writablePath() + "UserDefault.xml");
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::HostCalls::recorder().clear();
        engine::HostCalls::recorder().clearMissing();
        QorNavigation::setObserver([this](engine::Scene* scene, int transition, float duration) {
            presented_.push_back({layerName(scene), transition, duration});
        });
        engine::AudioEngine::resetShared(std::make_unique<engine::NullOutput>());
        engine::AudioEngine::shared().setRecording(true);
    }

    void TearDown() override {
        engine::Log::removeSink(errorSink_);
        if (builtResources_ && !allowErrorLines_)
            for (const std::string& line : errorLines_) ADD_FAILURE() << "error line in the log: " << line;
        QorNavigation::setObserver(nullptr);
        engine::Director::instance().reset();
        engine::TextureCache::instance().removeAllTextures();
        log_.reset();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
        engine::Log::setStderrEnabled(true);
    }

    // Runs the application's start-up and one frame, so that the first
    // scene is running.
    void boot() {
        app_ = std::make_unique<AppDelegate>();
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
        step();
    }

    // Makes sure a picture exists to be touched: with the built assets the
    // real one is used; without them a plain w x h picture stands in.
    void needPicture(const std::string& name, int w, int h) {
        if (builtResources_) return;
        engine::Image image;
        image.width = w;
        image.height = h;
        image.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
        ASSERT_TRUE(image.savePng(engine::FileUtils::instance().fullPathForFilename(name), true));
    }

    // The host methods called since the test began, in order.
    std::vector<std::string> hostCalls() const { return engine::HostCalls::recorder().methodNames(); }
    void clearHostCalls() { engine::HostCalls::recorder().clear(); }

    // The presentations since the test began (or the last clear).
    std::vector<Presentation>& presented() { return presented_; }

    // The same for a sound: without the built assets a quiet one-second
    // tone (16-bit PCM WAV) stands in.
    void needSound(const std::string& name) {
        if (builtResources_) return;
        const uint32_t rate = 22050, samples = rate;
        std::vector<uint8_t> wav;
        auto put = [&wav](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto tag = [&wav](const char* t) {
            for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(t[i]));
        };
        tag("RIFF");
        put(36 + samples * 2, 4);
        tag("WAVE");
        tag("fmt ");
        put(16, 4);
        put(1, 2);  // PCM
        put(1, 2);  // mono
        put(rate, 4);
        put(rate * 2, 4);
        put(2, 2);
        put(16, 2);
        tag("data");
        put(samples * 2, 4);
        for (uint32_t i = 0; i < samples; ++i)
            put(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.1))), 2);
        ASSERT_TRUE(
            engine::FileUtils::writeFileAtomically(engine::FileUtils::instance().fullPathForFilename(name), wav));
    }

    // The files of the looping effects that play or are paused now, oldest
    // first: what a scene left behind when it is left.
    static std::vector<std::string> loopingEffects() {
        engine::AudioEngine& audio = engine::AudioEngine::shared();
        std::vector<std::string> files;
        for (unsigned id : audio.activeEffects())
            if (audio.effectLoops(id)) files.push_back(audio.effectFile(id));
        return files;
    }

    // For tests that provoke error lines on purpose (a bad name, a failed
    // assertion).
    void allowErrorLines() { allowErrorLines_ = true; }

    engine::Director& director() { return engine::Director::instance(); }
    engine::UserDefault& defaults() { return engine::UserDefault::instance(); }
    engine::LogCapture& log() { return *log_; }
    AppDelegate& app() { return *app_; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().mainLoop(kFrame);
    }
    // Whole frames of game time.
    void wait(double seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }

    // Reference units to view points (y grows downwards).
    static engine::Vec2 toView(float X, float Y) {
        engine::Size w = engine::Director::instance().getWinSize();
        return {w.width * X / 1024.0f, w.height - w.height * Y / 768.0f};
    }
    // Finger 1, or the finger named first. Finger N is touch id N; a move,
    // lift or cancel of a finger that is not down is not delivered.
    void down(float X, float Y) { down(1, X, Y); }
    void move(float X, float Y) { move(1, X, Y); }
    void up(float X, float Y) { up(1, X, Y); }
    void cancel(float X, float Y) { cancel(1, X, Y); }
    void down(int finger, float X, float Y) { sendView(engine::TouchPhase::Began, finger, toView(X, Y)); }
    void move(int finger, float X, float Y) { sendView(engine::TouchPhase::Moved, finger, toView(X, Y)); }
    void up(int finger, float X, float Y) { sendView(engine::TouchPhase::Ended, finger, toView(X, Y)); }
    void cancel(int finger, float X, float Y) { sendView(engine::TouchPhase::Cancelled, finger, toView(X, Y)); }
    // Down, one frame, up.
    void tap(float X, float Y) { tap(1, X, Y); }
    void tap(int finger, float X, float Y) {
        down(finger, X, Y);
        step();
        up(finger, X, Y);
    }
    // Taps the centre of a node's box, wherever its parents put it.
    void tapNode(const engine::Node* node) {
        engine::Rect box = node->boundingBox();
        engine::Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        engine::Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
        engine::Vec2 view = director().convertToUI(world);
        sendView(engine::TouchPhase::Began, view);
        step();
        sendView(engine::TouchPhase::Ended, view);
    }
    void sendView(engine::TouchPhase phase, engine::Vec2 view) { sendView(phase, 1, view); }
    void sendView(engine::TouchPhase phase, int finger, engine::Vec2 view) {
        switch (phase) {
            case engine::TouchPhase::Began:
                fingers_->begin(finger, view);
                break;
            case engine::TouchPhase::Moved:
                fingers_->move(finger, view);
                break;
            case engine::TouchPhase::Ended:
                fingers_->end(finger, view);
                break;
            case engine::TouchPhase::Cancelled:
                fingers_->cancel(finger, view);
                break;
        }
    }
    bool fingerDown(int finger = 1) const { return fingers_->isDown(finger); }

    void back() { director().keypadDispatcher().dispatchBack(); }
    void toBackground() { app_->applicationDidEnterBackground(); }
    void toForeground() { app_->applicationWillEnterForeground(); }

    // The running scene's layer of class T; during a transition, the
    // incoming scene's. Null when it is not running.
    template <class T>
    T* runningLayer() const {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getInScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }
    // True when the running scene (not a transition) shows a layer of T.
    template <class T>
    bool showing() const {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        return scene && !dynamic_cast<engine::TransitionScene*>(scene) && runningLayer<T>() != nullptr;
    }
    engine::TransitionScene* runningTransition() const {
        return dynamic_cast<engine::TransitionScene*>(engine::Director::instance().getRunningScene());
    }

private:
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<AppDelegate> app_;
    std::string dataDir_;
    std::vector<Presentation> presented_;
    bool builtResources_ = false;
    bool allowErrorLines_ = false;
    int errorSink_ = 0;
    std::vector<std::string> errorLines_;
    std::unique_ptr<engine::Fingers> fingers_;
};

}  // namespace gametest
