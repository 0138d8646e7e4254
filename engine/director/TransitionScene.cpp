#include "engine/director/TransitionScene.h"

#include "engine/director/Director.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    return createAutoreleased<TransitionScene>(duration, incoming);
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!Scene::init() || !incoming) return false;
    duration_ = duration;
    in_ = incoming;
    return true;
}

TransitionScene::~TransitionScene() = default;

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::instance().touchDispatcher().setDispatchEvents(false);
    Director::instance().keypadDispatcher().setDispatchEvents(false);
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    elapsed_ = 0;
    applyProgress(0);
    scheduleUpdateWithPriority(-1000);
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    float t = duration_ > 0 ? static_cast<float>(elapsed_ / duration_) : 1.0f;
    if (elapsed_ + 1e-6 >= duration_) t = 1.0f;
    applyProgress(t);
    if (t >= 1.0f) {
        finished_ = true;
        restoreScenes();
        Director::instance().finishTransition(this, in_.get());
    }
}

void TransitionScene::restoreScenes() {
    for (Scene* s : {in_.get(), out_.get()}) {
        if (!s) continue;
        s->setVisible(true);
        s->setPosition(0, 0);
        s->setScale(1.0f);
        s->setRotation(0);
        s->setOpacity(255);
    }
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::instance().touchDispatcher().setDispatchEvents(true);
    Director::instance().keypadDispatcher().setDispatchEvents(true);
    if (out_ && out_->isRunning()) {
        out_->onExit();
        out_->cleanup();
    }
    // The incoming scene carries on only if the director kept it: another
    // scene change (a second transition started meanwhile, or a replace in
    // the frame this one handed over) drops it.
    if (finished_ && Director::instance().getTopScene() == in_.get()) {
        in_->onEnterTransitionDidFinish();
    } else if (in_->isRunning()) {
        // Cut short: the incoming scene never runs and must leave the
        // dispatchers before it dies.
        in_->onExitTransitionDidStart();
        in_->onExit();
        in_->cleanup();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    out_ = nullptr;  // the outgoing scene is released at the end
}

void TransitionScene::drawScenes(Renderer& r, const AffineTransform& parentToWorld) {
    Scene* first = inSceneOnTop() ? out_.get() : in_.get();
    Scene* second = inSceneOnTop() ? in_.get() : out_.get();
    if (first) first->visit(r, parentToWorld);
    if (second) second->visit(r, parentToWorld);
}

void TransitionScene::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    drawScenes(r, parentToWorld * nodeToParentTransform());
}

}  // namespace engine
