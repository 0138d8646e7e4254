// Transition looks that draw a scene through an off-screen copy: the cross
// fade, the 3D flips, the wipes and the grid effects on the old scene.
#include <cmath>
#include <vector>

#include "engine/actions/grid/GridEffects.h"
#include "engine/actions/grid/TileEffects.h"
#include "engine/director/Director.h"
#include "engine/director/SceneCapture.h"
#include "engine/director/TransitionLookParts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ProgressGeometry.h"

namespace engine::looks {
namespace {

// Draws the old scene directly and the new one over it as a copy whose alpha is the progress.
// Fading the finished picture keeps overlapping nodes of the new scene from showing through each
// other.
class CrossFade : public TransitionScene {
protected:
    void applyProgress(float t) override { t_ = t; }
    void drawScenes(Renderer& r, const AffineTransform& p) override {
        if (out_) out_->visit(r, p);
        // Without a copy there is nothing to fade, so the new scene covers the old one from the
        // start.
        if (!copy_.ready()) return in_->visit(r, p);
        copy_.capture(r, in_.get(), p);
        copy_.draw(r, t_);
    }
    float t_ = 0;
    SceneCapture copy_;
};

// Shows one scene at a time, turned as a flat picture. The swap comes at half time, when the
// picture is edge-on and the change cannot be seen.
class Flip : public TransitionScene {
public:
    Vec3 axis;
    bool zoom = false;

protected:
    void applyProgress(float t) override { t_ = t; }
    void drawScenes(Renderer& r, const AffineTransform& p) override {
        bool first = t_ < 0.5f;
        Scene* shown = first ? out_.get() : in_.get();
        if (!shown) return;
        if (!copy_.ready()) return shown->visit(r, p);
        // The old scene turns to edge-on, then the new one from edge-on back.
        float angle = first ? t_ * kPi : (t_ - 1.0f) * kPi;
        // Full size at both ends and half size in the middle; at a quarter it is 1 - 0.5 * 0.707,
        // about 0.65.
        float scale = zoom ? 1.0f - 0.5f * std::sin(kPi * t_) : 1.0f;
        copy_.capture(r, shown, p);
        copy_.drawTurned(r, angle, axis, scale);
    }
    float t_ = 0;
    SceneCapture copy_;
};

// Uncovers one scene over the other. Straight and centred wipes only need a scissor rectangle on
// the live scene; the radial ones cut a copy to a triangle fan, since a sector is not a rectangle.
class Progress : public TransitionScene {
public:
    Wipe wipe = Wipe::InOut;

protected:
    void applyProgress(float t) override { t_ = t; }
    void drawScenes(Renderer& r, const AffineTransform& p) override {
        Size w = Director::instance().getWinSize();
        auto drawClipped = [&](Scene* s, Rect clip) {
            if (!s) return;
            r.pushScissor(clip);
            s->visit(r, p);
            r.popScissor();
        };
        // A rectangle of the window's proportions about its centre: f = 0.5 on 768 x 1024 gives an
        // origin of (192, 256) and a size of 384 x 512.
        auto centred = [&](float f) {
            return Rect{w.width * (1 - f) * 0.5f, w.height * (1 - f) * 0.5f, w.width * f, w.height * f};
        };
        switch (wipe) {
            case Wipe::Horizontal:
                if (out_) out_->visit(r, p);
                drawClipped(in_.get(), {0, 0, w.width * t_, w.height});
                break;
            case Wipe::Vertical:
                if (out_) out_->visit(r, p);
                drawClipped(in_.get(), {0, 0, w.width, w.height * t_});
                break;
            case Wipe::InOut:
                if (out_) out_->visit(r, p);
                drawClipped(in_.get(), centred(t_));
                break;
            // The layers are swapped here: the old scene lies on top and its rectangle shrinks to
            // the centre, so the new one appears from the edges inwards.
            case Wipe::OutIn:
                in_->visit(r, p);
                drawClipped(out_.get(), centred(1.0f - t_));
                break;
            case Wipe::RadialCW:
            case Wipe::RadialCCW:
                if (out_) out_->visit(r, p);
                if (!copy_.ready()) {
                    // Without a copy the wipe becomes a plain cut at half time.
                    if (t_ >= 0.5f) in_->visit(r, p);
                    break;
                }
                // The whole scene is captured each frame, so it keeps animating during the wipe;
                // only the fan changes how much of it is seen.
                copy_.capture(r, in_.get(), p);
                radialFan(Rect{0, 0, w.width, w.height}, {w.width * 0.5f, w.height * 0.5f}, t_, wipe == Wipe::RadialCW,
                          fan_);
                copy_.drawFan(r, fan_);
                break;
        }
    }
    float t_ = 0;
    SceneCapture copy_;
    std::vector<Vec2> fan_;
};

// Runs a grid action on the old scene by hand: the transition's progress is fed straight to the
// action's update, so the two cannot drift apart.
class GridOut : public TransitionScene {
public:
    OutGrid effect = OutGrid::FadeTopRight;

protected:
    GridAction* makeEffect() const {
        // On 768 x 1024 points each tile is 64 x 64.
        GridSize tiles{12, 16};  // square tiles on the portrait window
        switch (effect) {
            case OutGrid::FadeBottomLeft:
                return FadeOutBLTiles::create(duration_, tiles);
            case OutGrid::FadeDown:
                return FadeOutDownTiles::create(duration_, tiles);
            case OutGrid::FadeTopRight:
                return FadeOutTRTiles::create(duration_, tiles);
            case OutGrid::FadeUp:
                return FadeOutUpTiles::create(duration_, tiles);
            case OutGrid::PageTurn:
                // The page has cells of 32 x 32 points, half the tile size, so that the bend looks
                // smoother.
                return PageTurn3D::create(duration_, {24, 32});
            case OutGrid::SplitCols:
                return SplitCols::create(duration_, 3);
            case OutGrid::SplitRows:
                return SplitRows::create(duration_, 3);
            case OutGrid::TurnOffTiles:
                return TurnOffTiles::create(duration_, tiles);
        }
        return nullptr;
    }
    void applyProgress(float t) override {
        if (!out_) return;
        // The action is made at the first progress step with an old scene, and keeps the effect
        // chosen at that moment; a later change of the field has no influence on it.
        if (!action_) {
            action_ = makeEffect();
            action_->startWithTarget(out_.get());
        }
        action_->update(t);
    }
    // The effect is stopped before the base class restores the scenes, and then dropped, so a
    // further progress step would start a new one.
    void restoreScenes() override {
        if (action_) action_->stop();
        action_ = nullptr;
        TransitionScene::restoreScenes();
    }
    // The old scene has to be drawn last, or the new one would hide the tiles as they go.
    bool inSceneOnTop() const override { return false; }
    RefPtr<GridAction> action_;
};

template <class T>
T* make(float d, Scene* in) {
    return createAutoreleased<T>(d, in);
}

}  // namespace

TransitionScene* crossFade(float d, Scene* in) {
    return make<CrossFade>(d, in);
}

// The look is set after creation, so the class defaults hold until then. If creation fails, null
// is passed on to the caller.
TransitionScene* flip(float d, Scene* in, Vec3 axis, bool zoom) {
    auto* t = make<Flip>(d, in);
    if (t) {
        t->axis = axis;
        t->zoom = zoom;
    }
    return t;
}

TransitionScene* progress(float d, Scene* in, Wipe wipe) {
    auto* t = make<Progress>(d, in);
    if (t) t->wipe = wipe;
    return t;
}

TransitionScene* gridOut(float d, Scene* in, OutGrid effect) {
    auto* t = make<GridOut>(d, in);
    if (t) t->effect = effect;
    return t;
}

}  // namespace engine::looks
