#pragma once
// What the tests of the splash, the main menu and patient selection share:
// starting in one scene, the audio engine's record, and what a picture shows.
#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Format.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "shell/ScreenFitting.h"

namespace screenstest {

class ScreensTest : public gametest::GameHarness {
public:
    // Without the built assets, plain pictures of the real sizes stand in.
    void SetUp() override {
        GameHarness::SetUp();
        struct Picture {
            const char* name;
            int w, h;
        };
        static const Picture pictures[] = {{"splash_velmora_portarit.png", 768, 1024},
                                           {"play_portrait.png", 250, 110},
                                           {"mainbg.png", 576, 768},
                                           {"play.png", 240, 240},
                                           {"zandoria.png", 380, 250},
                                           {"sound-off.png", 110, 110},
                                           {"sound-on.png", 110, 110},
                                           {"setting_share.png", 100, 100},
                                           {"background-ipad.png", 738, 984},
                                           {"level_bg.png", 738, 984},
                                           {"level_tools.png", 738, 984},
                                           {"hippo.png", 320, 340},
                                           {"elephant.png", 320, 340},
                                           {"frog.png", 320, 340},
                                           {"jiraf.png", 320, 340},
                                           {"elephantnose.png", 320, 340},
                                           {"back.png", 100, 100},
                                           {"gate_shade.png", 768, 1024},
                                           {"gate_panel.png", 720, 330},
                                           {"gate_spot.png", 160, 160},
                                           {"gate_spot_fill.png", 160, 160},
                                           {"gate_close.png", 96, 96}};
        for (const Picture& p : pictures) needPicture(p.name, p.w, p.h);
        for (int n = 1; n <= 6; ++n) {
            if (n <= 5) needPicture(engine::format("hippo%d.png", n), 230, 240);
            needPicture(engine::format("giraffe%d.png", n), 230, 240);
        }
    }

    // Boots, then shows the scene of T without a transition; the log, the
    // host calls, the presentations and the audio record start empty.
    template <class T>
    T* startAt() {
        boot();
        director().replaceScene(T::scene());
        step();
        forget();
        T* layer = runningLayer<T>();
        EXPECT_TRUE(layer && showing<T>());
        return layer;
    }
    // Forgets what happened so far (what the build did is seen with the
    // record taken before the build).
    void forget() {
        presented().clear();
        log().clear();
        clearHostCalls();
        audio().clearRecordedCalls();
    }

    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    static std::vector<std::string> audioCalls() { return audio().recordedCalls(); }
    static long countOf(const std::vector<std::string>& calls, const std::string& call) {
        return std::count(calls.begin(), calls.end(), call);
    }
    // Index of the first `call` in `calls`, -1 when absent.
    static long indexOf(const std::vector<std::string>& calls, const std::string& call) {
        auto it = std::find(calls.begin(), calls.end(), call);
        return it == calls.end() ? -1 : it - calls.begin();
    }

    // The picture file a sprite shows.
    static std::string shows(const engine::Sprite* sprite) {
        if (!sprite || !sprite->getTexture()) return "";
        std::string source = sprite->getTexture()->source();
        size_t slash = source.find_last_of('/');
        return slash == std::string::npos ? source : source.substr(slash + 1);
    }

    // A reference point as a point of the layer.
    static engine::Vec2 at(float X, float Y) { return ScreenFitting::refPoint(X, Y); }
    static float k() { return ScreenFitting::pictureScale(); }
};

}  // namespace screenstest
