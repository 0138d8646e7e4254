#include "engine/director/Director.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Ref.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/ViewSpace.h"
#include "engine/platform/MemoryPolicy.h"
#include "engine/render/ActiveRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
bool g_alive = false;
// What a frame may spend uploading pictures decoded ahead (at least one).
constexpr double kUploadBudgetSeconds = 0.002;
}  // namespace

Director& Director::instance() {
    static Director d;
    return d;
}

bool Director::exists() {
    return g_alive;
}

Director::Director() : renderer_(std::make_unique<NullRenderer>()) {
    g_alive = true;
    handOverRenderer(renderer_.get());
    setViewDesignHeight(designSize_.height);
}

Director::~Director() {
    g_alive = false;
    handOverRenderer(nullptr);
    // Scenes and their nodes die with the process; do not call into the
    // (dying) engine from their destructors.
}

void Director::setRenderer(std::unique_ptr<Renderer> r) {
    renderer_ = r ? std::move(r) : std::make_unique<NullRenderer>();
    handOverRenderer(renderer_.get());
    renderer_->setViewport(frameSize_, designSize_);
}

void Director::setDesignResolutionSize(float w, float h, ResolutionPolicy) {
    // Exact fit is the only policy the game uses: the design area covers
    // the frame, stretched independently in x and y.
    designSize_ = {w, h};
    setViewDesignHeight(h);
    renderer_->setViewport(frameSize_, designSize_);
}

Vec2 Director::pixelsToView(Vec2 px) const {
    // An empty frame would divide by zero. Otherwise, with a 1536 x 2048 frame and a 768 x 1024
    // design area, pixel (300, 500) becomes (150, 250), y still pointing down.
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return px;
    return {px.x * designSize_.width / frameSize_.width, px.y * designSize_.height / frameSize_.height};
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_ || next_) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    // Retained before the old top is released, so replacing a scene with itself cannot free it.
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    requestNext(scene, false, false, true);  // a second replace in one frame wins
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    stack_.push_back(scene);
    // The covered scene exits without cleanup, because it is entered again when this one is
    // popped.
    requestNext(scene, true, false, false);
}

void Director::popScene() {
    if (stack_.empty()) return;
    // If this scene is running, running_ still holds it until setNextScene has called its exit
    // methods.
    stack_.back()->release();
    stack_.pop_back();
    if (stack_.empty()) {
        end();
        return;
    }
    requestNext(stack_.back(), false, false, true);
}

void Director::popToRootScene() {
    while (stack_.size() > 1) {
        stack_.back()->release();
        stack_.pop_back();
    }
    if (stack_.empty()) return;
    requestNext(stack_.back(), false, false, true);
}

void Director::requestNext(Scene* scene, bool push, bool afterTransition, bool cleanupRunning) {
    scene->retain();
    Scene* dropped = std::exchange(next_, scene);
    nextIsPush_ = push;
    nextAfterTransition_ = afterTransition;
    cleanupRunning_ = cleanupRunning;
    if (dropped) {
        discardUnstarted(dropped);
        dropped->release();
    }
}

bool Director::isKept(const Scene* scene) const {
    return scene == running_ || scene == next_ || std::find(stack_.begin(), stack_.end(), scene) != stack_.end();
}

void Director::discardUnstarted(Scene* scene) {
    // A scene built and requested but replaced before it ever ran: its
    // build may have started actions and timers, which hold it (and keep
    // them ticking) until it is cleaned up. A transition that never ran
    // holds the scene it would have brought in, built the same way.
    if (isKept(scene) || scene->isRunning()) return;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        Scene* incoming = transition->getInScene();
        if (incoming && !isKept(incoming) && !incoming->isRunning()) incoming->cleanup();
    }
    scene->cleanup();
}

void Director::end() {
    ended_ = true;
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::finishTransition(TransitionScene* transition, Scene* incoming) {
    // A transition that is no longer running must not change the stack.
    if (running_ != transition || !incoming) return;
    incoming->retain();
    stack_.back()->release();
    stack_.back() = incoming;
    requestNext(incoming, false, true, true);
}

void Director::exitScene(Scene* scene, bool cleanup) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    if (cleanup) scene->cleanup();
}

void Director::setNextScene() {
    Scene* next = next_;
    next_ = nullptr;
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    bool afterTransition = nextAfterTransition_;
    nextAfterTransition_ = false;

    if (running_) {
        if (nextTransition && !nextIsPush_) {
            // The outgoing scene stays alive and running inside the
            // transition until the transition ends.
            nextTransition->setOutScene(running_);
        } else if (afterTransition) {
            // The transition leaves; it exits the outgoing scene, and the
            // incoming one was entered when the transition began.
            running_->onExit();
            running_->cleanup();
        } else {
            exitScene(running_, cleanupRunning_);
        }
        running_->release();
    }
    running_ = next;  // takes over next_'s reference
    if (TextureCache::tracing()) {
        Scene* shown = nextTransition ? nextTransition->getInScene() : running_;
        log("TRACE scene %s%s", nextTransition ? "transition>" : "",
            shown && !shown->getChildren().empty() ? nodeKind(*shown->getChildren().front()) : std::string("none"));
    }
    settled_ = nextTransition == nullptr;
    if (!afterTransition) {
        running_->onEnter();
        if (!nextTransition) running_->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(double dt) {
    if (!animating_) {
        AutoreleasePool::instance().drain();
        return;
    }
    if (!paused_) {
        actionManager_.update(dt);
        scheduler_.update(static_cast<float>(dt));
        totalTime_ += dt;
    }
    if (next_) setNextScene();
    // A back press held while a transition ran reaches the scene that now
    // runs (one a frame, so that each press meets the scene the last made).
    keypadDispatcher_.deliverHeldBack();
    if (renderer_->wantsFrames()) drawScene();
    // Pictures decoded ahead for the next scene reach the GPU a few a frame,
    // not all in the frame that first shows them.
    TextureCache::instance().uploadPrefetched(kUploadBudgetSeconds);
    // Only once the first frame is drawn: the GL driver's set-up and its
    // first shader compiles take and free big blocks by the hundred, and
    // mapping each one from the system would cost the start milliseconds.
    if (frames_ == 0) applyMemoryPolicy();
    AutoreleasePool::instance().drain();
    if (settled_) {
        settled_ = false;
        NotificationCenter::instance().post(kEventSceneSettled);
    }
    ++frames_;
}

void Director::drawScene() {
    renderer_->beginFrame(Color4F{0, 0, 0, 1});
    if (running_) running_->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

void Director::reset() {
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    if (running_) {
        exitScene(running_, true);
        running_->release();
        running_ = nullptr;
    }
    for (Scene* s : stack_) s->release();
    stack_.clear();
    AutoreleasePool::instance().drain();
    actionManager_.removeAllActions();
    actionManager_.freePool();
    scheduler_.unscheduleAll();
    touchDispatcher_.removeAllDelegates();
    touchDispatcher_.setDispatchEvents(true);
    keypadDispatcher_.setDispatchEvents(true);
    keypadDispatcher_.dropHeldBack();
    paused_ = false;
    animating_ = true;
    ended_ = false;
    settled_ = false;
    AutoreleasePool::instance().drain();
}

}  // namespace engine
