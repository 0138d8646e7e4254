// Phase 1: building the scene.
#include "phases/teeth/HelloWorld.h"

#include "engine/base/Format.h"
#include "phases/common/PhaseFitting.h"
#include "phases/teeth/HelloWorldFrameTable.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace teeth;

namespace {

// Converts the position from reference units to points, but uses the scale as given, so callers
// bring k in themselves, through pictureScale.
QorImage* place(engine::Node* parent, const std::string& file, RefPoint at, float scale) {
    engine::Vec2 p = toPoints(at);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(scale);
    return image;
}

}  // namespace

HelloWorld::HelloWorld() : FigureLayer(helloWorldFrame(), figure::Variant::PhaseOne) {}

// The tissue and the brackets have no probe and give null; buildTools hands that null on to
// addTool. The other three are null too until buildTools has made them.
QorImage* HelloWorld::probe(int t) const {
    switch (t) {
        case Remover:
            return removerProbe_;
        case Brush:
            return brushProbe_;
        case Drill:
            return drillProbe_;
        default:
            return nullptr;
    }
}

bool HelloWorld::init() {
    // Calls the plain layer's init directly, passing over any init of the classes between; if it
    // fails, nothing is built.
    if (!engine::Layer::init()) return false;
    frameBegin();
    idle_ = 1;
    buildBackground();
    // Must come before the mouth, teeth, drop and spots, which are all added to the face layer.
    buildFigureLayers();
    buildFigure(true);
    const int p = patient();
    if (p == 3) buildMouth();
    // The nose depends on the patient: 1 and 4 get it here, before the mouth, 2 gets it after the
    // teeth, and 3 gets none from these steps.
    if (p == 1 || p == 4) buildNose(552, 484);
    if (p != 3) buildMouth();
    buildTools();
    buildMenuButton();
    buildTeeth();
    if (p == 2) buildNose(552, 500);
    buildDrop();
    for (int s = 1; s <= kSpots; ++s)
        spots_[s - 1] = place(faceLayer(), engine::format("drill_dote%d.png", s), spotPosition(p, s), pictureScale());

    buildNextButton();
    buildBag();
    startLookAround(2.0f);
    startIdleBob(bodyLayer());
    startIdleBob(faceLayer());
    func_char1_eye_blink_animation();
    startBlink();
    func_create_particles();
    frameEnd();
    EnableSettingButtons();
    return true;
}

void HelloWorld::buildMouth() {
    const int p = patient();
    const char* files[4] = {"char%d_lips_background.png", "char%d_lips_side_view.png", "char%d_lips_up_view1.png",
                            "char%d_lips_up_view2.png"};
    // All four views of the lips share one place, scale and turn. The patient's number fills the
    // file name: for patient 2 the first is char2_lips_background.png.
    for (int i = 0; i < 4; ++i) {
        lips_[i] = place(faceLayer(), engine::format(files[i], p), lipsPosition(p), pictureScale());
        if (lipsRotation(p) != 0) lips_[i]->applyRotation(lipsRotation(p));
    }
}

void HelloWorld::buildTools() {
    const float k = pictureScale();
    // Icons and tool pictures all start out of view; the probes and addTool below need both arrays
    // filled.
    for (int t = 1; t <= kTools; ++t) icons_[t - 1] = place(this, tool(t).icon, {10000, 150}, k);
    for (int t = 1; t <= kTools; ++t) tools_[t - 1] = place(this, tool(t).picture, kOffScreen, k);

    braces_ = place(faceLayer(), "teeth_brackets.png", {480, 270}, pictureScale(1.1));
    braces_->applyRotation(5);
    braces_->applyHidden(true);

    // Probes keep scale 1 whatever k is, and stay hidden.
    removerProbe_ = place(this, "pixel.png", {350, 350}, 1);
    brushProbe_ = place(this, "pixel2.png", {0, 0}, 1);
    // Reads the z of the brush picture, so that picture must exist by now.
    reorderChild(brushProbe_, tools_[Brush - 1]->getZOrder() + 3);
    drillProbe_ = place(this, "pixel3.png", {0, 0}, 1);
    for (int t : {Remover, Brush, Drill}) probe(t)->applyHidden(true);
    for (int t = 1; t <= kTools; ++t) addTool(t, {tools_[t - 1], probe(t), icons_[t - 1]}, tool(t).places);
    registerToolSteps();

    // The bubbles are made once and reused: transparent and off screen here, put in place by
    // func_Show_Bubbles and parked again by func_bubble_fadeOut.
    for (QorImage*& b : bubbles_) {
        b = place(faceLayer(), "brush_bubble.png", kOffScreen, k);
        b->applyAlpha(0);
    }
}

void HelloWorld::buildTeeth() {
    const int p = patient();
    const float k = pictureScale();
    // White teeth are added first, then each yellow coat before its green one, which keeps the
    // green over the yellow over the white.
    for (int i = 1; i <= 6; ++i) {
        lowerWhite_[i - 1] = QorImage::imageAdd(faceLayer(), engine::format("down_white_teeth%d.png", i));
        upperWhite_[i - 1] = QorImage::imageAdd(faceLayer(), engine::format("up_white_teeth%d.png", i));
    }
    for (int j = 1; j <= kCoats; ++j) {
        yellow_[j - 1] = QorImage::imageAdd(faceLayer(), engine::format("yellow_teeth%d.png", j));
        green_[j - 1] = QorImage::imageAdd(faceLayer(), engine::format("green_teeth%d.png", j));
    }
    for (int j = 1; j <= kCoats; ++j) {
        const engine::Vec2 at = refPoint(coatPosition(p, j).X, coatPosition(p, j).Y);
        // Coats 1 to 6 belong to the lower teeth, later ones to the upper: coat 8 lies on
        // upperWhite_[1], the picture up_white_teeth2.png. With six upper teeth, kCoats may not
        // exceed 12.
        QorImage* white = j <= 6 ? lowerWhite_[j - 1] : upperWhite_[j - 7];
        for (QorImage* image : {white, yellow_[j - 1], green_[j - 1]}) {
            image->applyPosition(at.x, at.y);
            image->applyScale(k);
        }
    }
}

void HelloWorld::buildDrop() {
    drop_ = place(faceLayer(), "green_liquid.png", {400, 450}, 0);
    // Scaling about the middle of the top edge makes the drop hang from its place and grow
    // downwards. It starts at scale 0, so nothing shows until the growth cycle has waited.
    drop_->applyAnchorPoint(0.5f, 1.0f);
    const RefPoint at = dropPosition(patient());
    drop_->applyPosition(refX(at.X), refY(at.Y));
    growth_ = growthCycle();
    drop_->runAction(growth_.get());
}

// Wait, grow, wobble; then again from the start. 9.4 s a turn.
engine::Action* HelloWorld::growthCycle() {
    const float k = pictureScale();
    const engine::Size w = window();
    // W·f/1024 and H·f/768, formed in double precision like k·f.
    auto across = [&](double f) { return static_cast<float>(w.width * f / 1024.0); };
    // On a 2048 by 1536 window both helpers give 2.2 for f = 1.1. On 2048 by 1152 this one gives
    // 1.65 instead, so the drop's last steps stretch it with the window.
    auto up = [&](double f) { return static_cast<float>(w.height * f / 768.0); };
    // The scales are targets, not factors, so each step starts from the size the drop has. Only a
    // turn that begins at scale 0 shows it growing from nothing; a turn that follows another waits
    // its 6 s with the drop at the size the last step left. The closing null ends the argument
    // list and must stay last.
    return QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorDelayTime::applyDelayTime(6.0f), QorScaleTo::applyScale(2.0f, k),
        QorScaleTo::applyScale(0.2f, k, pictureScale(1.2)), QorScaleTo::applyScale(0.2f, k, k),
        QorScaleTo::applyScale(0.2f, k, pictureScale(1.2)), QorScaleTo::applyScale(0.2f, across(1.1), up(1.1)),
        QorDelayTime::applyDelayTime(0.2f), QorScaleTo::applyScale(0.2f, across(1.2), up(1.2)),
        QorScaleTo::applyScale(0.2f, across(1), up(1)), nullptr));
}

void HelloWorld::func_create_particles() {
    // Both particle systems wait fifty reference widths to the right (51200 / 1024), far out of
    // view.
    const engine::Vec2 away = refPoint(51200, 384);
    bracesSparkle_ = QorParticle::particleAdd(this, "braces_done.plist", away.x, away.y);
    bracesSparkle_->applyScale(pictureScale());
    foam_ = QorParticle::particleAdd(this, "spongeBubbles.plist", away.x, away.y);
    foam_->applyScale(pictureScale());
}

// Sets place and size for this patient but leaves the alpha alone, so bubbles that are still
// transparent stay unseen.
void HelloWorld::func_Show_Bubbles() {
    for (int b = 1; b <= kBubbles; ++b) {
        const Bubble row = teeth::bubble(patient(), b);
        bubbles_[b - 1]->applyPosition(refX(row.at.X), refY(row.at.Y));
        bubbles_[b - 1]->applyScale(pictureScale(row.scale));
    }
}

void HelloWorld::func_bubble_fadeOut() {
    for (QorImage* b : bubbles_) park(b);
}

void HelloWorld::ShockAnimationStart() {
    // The teeth, lips, drop and spots are children of the face layer, so they shake along with it.
    ShakeAction(faceLayer());
}

void HelloWorld::restoreSlotExtras(int slot) {
    // Just three slots need extra work; the remover and the drill fall through to the default.
    switch (slot) {
        case Tissue:
            restartIdleBob(faceLayer());
            break;
        case Brush:
            startBlink();
            break;
        case Brackets: {
            QorImage* icon = icons_[Brackets - 1];
            // Ends a slide that may still be running, so that two moves never pull at the icon
            // together. It then glides to x 1200, past the 1024 reference width, in half a second.
            icon->stopAllActions();
            const engine::Vec2 to = refPoint(1200, 150);
            icon->runAction(QorMoveTo::applyMove(0.5f, to.x, to.y));
            break;
        }
        default:
            break;
    }
}
