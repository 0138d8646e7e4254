#include "engine/director/TransitionLooks.h"

#include "engine/director/Director.h"

namespace engine {
namespace {

// The new scene slides in from one edge and pushes the old one out.
class SlideTransition : public TransitionScene {
public:
    Vec2 from;  // the incoming scene's start, in window sizes
    bool push = true;

protected:
    void applyProgress(float t) override {
        Size w = Director::instance().getWinSize();
        Vec2 start{from.x * w.width, from.y * w.height};
        in_->setPosition(start * (1.0f - t));
        if (push && out_) out_->setPosition(-start * t);
    }
};

}  // namespace

TransitionScene* makeTransitionLook(TransitionKind kind, float duration, Scene* incoming) {
    auto slide = [&](Vec2 from, bool push) -> TransitionScene* {
        auto* t = createAutoreleased<SlideTransition>(duration, incoming);
        if (t) {
            t->from = from;
            t->push = push;
        }
        return t;
    };
    switch (kind) {
        case TransitionKind::SlideInLeft: return slide({-1, 0}, true);
        case TransitionKind::SlideInRight: return slide({1, 0}, true);
        case TransitionKind::SlideInTop: return slide({0, 1}, true);
        case TransitionKind::SlideInBottom: return slide({0, -1}, true);
        case TransitionKind::MoveInLeft: return slide({-1, 0}, false);
        case TransitionKind::MoveInRight: return slide({1, 0}, false);
        case TransitionKind::MoveInTop: return slide({0, 1}, false);
        case TransitionKind::MoveInBottom: return slide({0, -1}, false);
        default: return TransitionScene::create(duration, incoming);
    }
}

}  // namespace engine
