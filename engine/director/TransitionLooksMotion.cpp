// Transition looks made by moving, scaling and turning the two scenes, and
// the fade through a colour.
#include <cmath>

#include "engine/director/Director.h"
#include "engine/director/TransitionLookParts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/QuadBuilder.h"

namespace engine::looks {
namespace {

float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

class Slide : public TransitionScene {
public:
    Vec2 from;
    bool push = true;

protected:
    void applyProgress(float t) override {
        Size w = Director::instance().getWinSize();
        Vec2 start{from.x * w.width, from.y * w.height};
        in_->setPosition(start * (1.0f - t));
        if (push && out_) out_->setPosition(-start * t);
    }
};

class Fade : public TransitionScene {
public:
    Color3B colour;

protected:
    void applyProgress(float t) override {
        t_ = t;
        in_->setVisible(t >= 0.5f);
        if (out_) out_->setVisible(t < 0.5f);
    }
    void drawScenes(Renderer& r, const AffineTransform& parentToWorld) override {
        TransitionScene::drawScenes(r, parentToWorld);
        // Fully covered at the middle, when the scenes swap.
        float cover = t_ < 0.5f ? t_ * 2.0f : (1.0f - t_) * 2.0f;
        Size w = Director::instance().getWinSize();
        auto a = static_cast<uint8_t>(clamp01(cover) * 255.0f + 0.5f);
        Quad q = makeQuad(AffineTransform::identity(), Rect{0, 0, w.width, w.height}, Rect{0, 0, 1, 1},
                          Color4B{colour.r, colour.g, colour.b, a});
        r.drawQuads(nullptr, kBlendAlpha, {&q, 1});
    }
    float t_ = 0;
};

// The old scene shrinks and jumps out to the left; the new one jumps in
// from the right, small, and grows.
class JumpZoom : public TransitionScene {
protected:
    void applyProgress(float t) override {
        Size w = Director::instance().getWinSize();
        auto jump = [&](float u) { return std::abs(std::sin(kPi * clamp01(u))) * w.height * 0.25f; };
        float shrink = clamp01(t * 3.0f), travel = clamp01(t * 3.0f - 1.0f), grow = clamp01(t * 3.0f - 2.0f);
        if (out_) {
            out_->setScale(1.0f - 0.5f * shrink);
            out_->setPosition(-w.width * travel, jump(travel));
        }
        in_->setScale(0.5f + 0.5f * grow);
        in_->setPosition(w.width * (1.0f - travel), jump(travel));
    }
};

// The old scene spins away to nothing in the first half, the new one spins
// in from nothing in the second.
class RotoZoom : public TransitionScene {
protected:
    void applyProgress(float t) override {
        bool first = t < 0.5f;
        float u = first ? t * 2.0f : (t - 0.5f) * 2.0f;
        if (out_) {
            out_->setVisible(first);
            out_->setScale(std::max(0.001f, 1.0f - u));
            out_->setRotation(720.0f * u);
        }
        in_->setVisible(!first);
        in_->setScale(first ? 0.001f : std::max(0.001f, u));
        in_->setRotation(first ? -720.0f : -720.0f * (1.0f - u));
    }
};

// The old scene shrinks towards the right third while the new one grows
// from the left third over it.
class ShrinkGrow : public TransitionScene {
protected:
    void applyProgress(float t) override {
        if (out_) {
            out_->setAnchorPoint({2.0f / 3.0f, 0.5f});
            out_->setScale(std::max(0.001f, 1.0f - t));
        }
        in_->setAnchorPoint({1.0f / 3.0f, 0.5f});
        in_->setScale(std::max(0.001f, t));
    }
    void restoreScenes() override {
        TransitionScene::restoreScenes();
        for (Scene* s : {in_.get(), out_.get()})
            if (s) s->setAnchorPoint({0.5f, 0.5f});
    }
};

template <class T>
T* make(float d, Scene* in) {
    return createAutoreleased<T>(d, in);
}

}  // namespace

TransitionScene* slide(float d, Scene* in, Vec2 from, bool push) {
    auto* t = make<Slide>(d, in);
    if (t) {
        t->from = from;
        t->push = push;
    }
    return t;
}

TransitionScene* fade(float d, Scene* in, Color3B colour) {
    auto* t = make<Fade>(d, in);
    if (t) t->colour = colour;
    return t;
}

TransitionScene* jumpZoom(float d, Scene* in) {
    return make<JumpZoom>(d, in);
}
TransitionScene* rotoZoom(float d, Scene* in) {
    return make<RotoZoom>(d, in);
}
TransitionScene* shrinkGrow(float d, Scene* in) {
    return make<ShrinkGrow>(d, in);
}

}  // namespace engine::looks
