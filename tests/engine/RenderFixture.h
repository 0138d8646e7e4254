#pragma once
// A headless GL window for the rendering tests: SDL's offscreen driver with
// Mesa's software rasteriser. Tests skip (with the reason) when no GL ES 2
// context can be made on the machine.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/platform/Image.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine::test {

// Leak checking around Mesa: the GL driver keeps a few process-wide caches
// that it never frees, and SDL unloads the driver when video shuts down, so
// LeakSanitizer would report them from an unknown module. Kept loaded,
// the driver's caches stay reachable and are not reported.
inline void keepGlDriverLoaded() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* lib : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                            "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        keepGlDriverLoaded();
        Director::instance().reset();
        TextureCache::instance().removeAllTextures();
        window_ = std::make_unique<SdlWindow>();
        std::string error;
        if (!window_->open(768, 1024, true, &error)) {
            window_.reset();
            GTEST_SKIP() << "no headless GL ES 2 context on this machine: " << error;
        }
    }
    void TearDown() override {
        Director::instance().reset();
        TextureCache::instance().removeAllTextures();
        if (window_) window_->close();
    }

    Renderer& renderer() { return Director::instance().renderer(); }

    // Runs `scene` as the only scene and lets one frame pass.
    void show(Scene* scene) {
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(0);
    }

    // The window pixel at (x, y) in design points (y up), after drawing.
    Color4B windowPixel(int x, int y) {
        Size px = Director::instance().getFrameSize();
        int gx = static_cast<int>(static_cast<float>(x) * px.width / 768.0f);
        int gy = static_cast<int>(static_cast<float>(y) * px.height / 1024.0f);
        uint8_t p[4] = {};
        renderer().readPixels(gx, gy, 1, 1, p);
        return {p[0], p[1], p[2], p[3]};
    }

    GLES2Renderer& gles2() { return dynamic_cast<GLES2Renderer&>(renderer()); }

    // The whole window after drawing one frame (stats counted afresh).
    std::vector<uint8_t> drawnWindow() {
        renderer().resetStats();
        Director::instance().drawScene();
        Size px = Director::instance().getFrameSize();
        std::vector<uint8_t> out(static_cast<size_t>(px.width * px.height * 4));
        renderer().readPixels(0, 0, static_cast<int>(px.width), static_cast<int>(px.height), out.data());
        return out;
    }

    // The window drawn with a renderer option on, then off (it is left on),
    // and what `counted` reads from the stats after each: for options that
    // must not change a pixel.
    struct OnAndOff {
        std::vector<uint8_t> on, off;
        int countedOn = 0, countedOff = 0;
    };
    template <class Set, class Counted>
    OnAndOff drawnOnAndOff(Set set, Counted counted) {
        OnAndOff r;
        set(true);
        r.on = drawnWindow();
        r.countedOn = counted(renderer().stats());
        set(false);
        r.off = drawnWindow();
        r.countedOff = counted(renderer().stats());
        set(true);
        return r;
    }

    // A white 16 x 16 sprite scaled ten times at (384, 512), tinted red at
    // half opacity, over a blue background: it draws with the quad program,
    // vertex colour and blending together.
    static Scene* tintedSpriteOverBlue() {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create({0, 0, 255, 255}));
        Sprite* sprite = Sprite::createWithTexture(solidTexture("white", {255, 255, 255, 255}, 16, 16));
        sprite->setPosition(384, 512);
        sprite->setScale(10);
        sprite->setColor({255, 0, 0});
        sprite->setOpacity(128);
        scene->addChild(sprite);
        return scene;
    }

    // A texture of one colour, w x h pixels, kept in the cache under `key`.
    static Texture2D* solidTexture(const std::string& key, Color4B c, int w = 8, int h = 8) {
        Image img;
        img.width = w;
        img.height = h;
        img.rgba.resize(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < img.rgba.size(); i += 4) {
            img.rgba[i] = c.r;
            img.rgba[i + 1] = c.g;
            img.rgba[i + 2] = c.b;
            img.rgba[i + 3] = c.a;
        }
        return TextureCache::instance().addImage(img, key);
    }

    std::unique_ptr<SdlWindow> window_;
};

// w x h pixels of pseudo-random colours and alphas from `seed`: neighbours
// differ, so any mixing of two of them shows.
inline Image noiseImage(int w, int h, uint32_t seed) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (auto& b : img.rgba) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(seed >> 24);
    }
    return img;
}

inline ::testing::AssertionResult near(Color4B got, Color4B want, int tolerance) {
    auto d = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)); };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance &&
        d(got.a, want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
                                         << int(got.a) << "), want (" << int(want.r) << ", " << int(want.g) << ", "
                                         << int(want.b) << ", " << int(want.a) << ") within " << tolerance;
}

}  // namespace engine::test
