// The library's surface entry on real GL (Mesa through SDL's offscreen
// driver): the first surface starts the game, a second one after a lost
// context restores the GL state without touching the game.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "android/GameSurface.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/MainThread.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Director;

class GlContext {
public:
    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        window_ = SDL_CreateWindow("surface test", 0, 0, 768, 1024, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        return window_ && renew();
    }
    // The phone's lost context: the old one is gone, a new one is current.
    bool renew() {
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = SDL_GL_CreateContext(window_);
        return context_ && SDL_GL_MakeCurrent(window_, context_) == 0;
    }
    ~GlContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

std::vector<uint8_t> frame() {
    Director::instance().drawScene();
    std::vector<uint8_t> px(768 * 1024 * 4);
    EXPECT_TRUE(Director::instance().renderer().readPixels(0, 0, 768, 1024, px.data()));
    return px;
}

TEST(SurfaceOnGl, ASecondSurfaceKeepsTheSceneAndEveryTexture) {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's driver keeps allocations past exit from code it has unloaded,
    // which the leak checker reports with no module to suppress by.
    GTEST_SKIP() << "runs in the release pass only: Mesa's GL driver trips the leak checker";
#endif
    GlContext gl;
    if (!gl.open()) GTEST_SKIP() << "no GL ES 2 context: " << SDL_GetError();
    engine::Log::setStderrEnabled(false);
    engine::LogCapture log;
    auto data = std::filesystem::temp_directory_path() / ("ad-surface-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);

    auto& surface = android_glue::GameSurface::instance();
    surface.setPaths(AD_BINARY_DIR "/Resources/", data.string());
    surface.surfaceCreated(768, 1024);
    ASSERT_TRUE(surface.started());
    ASSERT_FALSE(Director::instance().renderer().isNull()) << "a current context gives the GLES2 renderer";
    for (int i = 0; i < 5; ++i) surface.drawFrame(1.0 / 60);
    // The main menu's pictures, decoded ahead while the splash shows, are
    // all in the cache: every one of them must come back too.
    while (engine::TextureCache::instance().prefetchPending() > 0) surface.drawFrame(1.0 / 60);
    engine::Scene* scene = Director::instance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    engine::Texture2D* splash = engine::TextureCache::instance().textureForKey("splash_velmora_portarit.png");
    ASSERT_NE(splash, nullptr);
    const size_t textures = engine::TextureCache::instance().count();
    const auto before = frame();
    const size_t hostCalls = engine::HostCalls::recorder().calls().size();

    ASSERT_TRUE(gl.renew());
    surface.surfaceCreated(768, 1024);
    for (int i = 0; i < 2; ++i) surface.drawFrame(1.0 / 60);

    EXPECT_EQ(Director::instance().getRunningScene(), scene) << "no scene is rebuilt";
    EXPECT_EQ(engine::HostCalls::recorder().calls().size(), hostCalls) << "no scene build reached the host";
    EXPECT_EQ(engine::TextureCache::instance().count(), textures);
    EXPECT_EQ(glIsTexture(splash->handle()), GL_TRUE) << "the texture lives in the new context";
    EXPECT_TRUE(log.contains(
        engine::format("GL surface re-created: %d textures reloaded, 0 failed", static_cast<int>(textures))));
    // The splash is still: the frame after the new context is the frame before.
    const auto after = frame();
    ASSERT_EQ(after.size(), before.size());
    size_t differing = 0;
    for (size_t i = 0; i < after.size(); ++i) differing += std::abs(after[i] - before[i]) > 2 ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "pixels differ after the context came back (tolerance 2 levels)";
    int nonBlack = 0;
    for (size_t i = 0; i < after.size(); i += 4) nonBlack += (after[i] | after[i + 1] | after[i + 2]) ? 1 : 0;
    EXPECT_GT(nonBlack, 768 * 1024 / 2) << "the splash picture is drawn";

    // The GL renderer goes while its context is still current.
    Director::instance().reset();
    Director::instance().setRenderer(nullptr);
    engine::MainThread::clear();
    std::filesystem::remove_all(data);
    engine::Log::setStderrEnabled(true);
}

}  // namespace
