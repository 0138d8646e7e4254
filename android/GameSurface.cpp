#include "android/GameSurface.h"

#include <EGL/egl.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"

namespace android_glue {
namespace {

engine::Size pixels(int w, int h) {
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Draws with GL when the host made a context current on this thread;
// without one (the JVM tests) the director keeps its null renderer.
void installRenderer() {
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
        auto gl = std::make_unique<engine::GLES2Renderer>();
        if (gl->ok()) {
            gl->setRenderEveryFrame(true);
            engine::Director::instance().setRenderer(std::move(gl));
            return;
        }
    }
    engine::log("No GL context on the surface thread: drawing with the null renderer");
}

}  // namespace

GameSurface& GameSurface::instance() {
    static GameSurface s;
    return s;
}

void GameSurface::setPaths(const std::string& resourceDir, const std::string& writableDir) {
    auto& files = engine::FileUtils::instance();
    // Once the game runs, reloading the user defaults would drop what it
    // has not flushed yet; the folders of an installed app do not move.
    if (app_) {
        const bool sameWritable = writableDir == files.writablePath() || writableDir + "/" == files.writablePath();
        if (resourceDir != files.resourceRoot() || !sameWritable)
            engine::log("Paths after the start ignored: %s, %s", resourceDir, writableDir);
        return;
    }
    if (!resourceDir.empty()) files.setResourceRoot(resourceDir);
    if (!writableDir.empty()) files.setWritablePath(writableDir);
    engine::UserDefault::instance().load(files.writablePath() + "UserDefault.xml");
}

void GameSurface::surfaceCreated(int w, int h) {
    if (w <= 0 || h <= 0) {
        engine::log("GL surface of %dx%d pixels ignored", w, h);
        return;
    }
    ++creations_;
    if (!app_)
        firstSurface(w, h);
    else
        restoreSurface(w, h);
}

void GameSurface::firstSurface(int w, int h) {
    // The GL thread is the game's thread from now on.
    engine::MainThread::setCurrent();
    auto& director = engine::Director::instance();
    director.setFrameSize(pixels(w, h));
    installRenderer();
    app_ = makeApplication();
    if (!app_->applicationDidFinishLaunching()) engine::log("The game could not start");
}

void GameSurface::restoreSurface(int w, int h) {
    auto& director = engine::Director::instance();
    director.setFrameSize(pixels(w, h));
    // Every GL name belongs to the lost context: the renderer forgets them
    // and builds its shaders and buffers again.
    director.renderer().contextLost();
    int failed = 0;
    {
        engine::LogCapture capture;
        engine::NotificationCenter::instance().post(engine::kEventComeToForeground);
        failed = capture.count("Cannot reload texture");
    }
    director.renderer().setViewport(director.getFrameSize(), director.getWinSize());
    const auto textures = engine::TextureCache::instance().count();
    engine::log("GL surface re-created: %d textures reloaded, %d failed", static_cast<int>(textures) - failed, failed);
}

void GameSurface::drawFrame(double dt) {
    if (!app_) return;
    // A broken clock on the host side never runs time backwards.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    engine::MainThread::drain();
    engine::Director::instance().mainLoop(dt);
}

void GameSurface::touchesBegin(int id, float x, float y) {
    if (app_) touches_.begin(id, {x, y});
}

void GameSurface::touchesMove(const int* ids, const float* xs, const float* ys, int count) {
    if (app_) touches_.move(ids, xs, ys, count);
}

void GameSurface::touchesEnd(int id, float x, float y) {
    if (app_) touches_.end(id, {x, y});
}

void GameSurface::touchesCancel(const int* ids, const float* xs, const float* ys, int count) {
    if (app_) touches_.cancel(ids, xs, ys, count);
}

bool GameSurface::keyDown(int keyCode) {
    if (!app_) return false;
    auto& keys = engine::Director::instance().keypadDispatcher();
    if (keyCode == kKeyBack)
        keys.dispatchBack();
    else if (keyCode == kKeyMenu)
        keys.dispatchMenu();
    else
        return false;
    return true;
}

void GameSurface::pause() {
    if (!app_ || paused_) return;
    paused_ = true;
    touches_.cancelAll();
    app_->applicationDidEnterBackground();
}

void GameSurface::resume() {
    if (!app_ || !paused_) return;
    paused_ = false;
    app_->applicationWillEnterForeground();
}

}  // namespace android_glue
