// Phase 3: building the scene, its idle motion and the frame's hooks.
#include "phases/tongue_cleaning/Toungue_Cleaner.h"

#include "engine/base/Format.h"
#include "phases/tongue_cleaning/Toungue_CleanerFrameTable.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace ScreenFitting;
using namespace tongue_cleaning;

namespace {

engine::Animation* framesOf(const char* format, int count, float delay) {
    engine::Animation* animation = engine::Animation::create(delay);
    for (int i = 1; i <= count; ++i) animation->addSpriteFrameWithFileName(engine::format(format, i));
    return animation;
}

}  // namespace

Toungue_Cleaner::Toungue_Cleaner() : FigureLayer(toungueCleanerFrame(), figure::Variant::Others) {}

QorImage* Toungue_Cleaner::picture(engine::Node* parent, const char* file, Ref2 at) {
    const engine::Vec2 p = refPoint(at.X, at.Y);
    QorImage* image = QorImage::imageAdd(parent, engine::format(file, patient()), p.x, p.y);
    image->applyScale(pictureScale());
    return image;
}

bool Toungue_Cleaner::init() {
    if (!engine::Layer::init()) return false;
    frameBegin();
    faceFollowsFinger_ = 1;
    faceLayerHome_ = refPoint(figure::kFaceRest.x, figure::kFaceRest.y);
    tongueLayerHome_ = faceLayerHome_;

    buildBackground();
    buildLayers();
    buildFigure(false);
    const int p = patient();
    if (p == 1 || p == 4) buildNose(552, 484);
    buildMouth();
    if (p == 2) buildNose(552, 500);
    buildNextButton();
    buildMenuButton();
    buildBag();
    EnableSettingButtons();
    buildToolsAndGerms();

    startSwing(2.0f, 2.0f);
    for (engine::Node* layer : {static_cast<engine::Node*>(tongueLayer_), static_cast<engine::Node*>(bodyLayer()),
                                static_cast<engine::Node*>(faceLayer())})
        startHop(layer);

    buildProbes();
    buildAnimations();

    startLookAround(2.0f);
    startBlink();
    frameEnd();
    return true;
}

void Toungue_Cleaner::buildLayers() {
    buildFigureLayers();
    tongueLayer_ = QorLayer::layerAdd(this);
    germLayer_ = QorLayer::layerAdd(this);
    tongueLayer_->applyPosition(0, 0);
    germLayer_->applyPosition(0, 0);
}

void Toungue_Cleaner::buildMouth() {
    for (int i = 0; i < kMouthPieces; ++i) {
        const MouthRow row = tongue_cleaning::mouthPiece(patient(), static_cast<MouthPiece>(i));
        QorImage* image = picture(row.layer == MouthLayer::Tongue ? tongueLayer_ : faceLayer(), row.file, row.at);
        if (row.rotation != 0) image->applyRotation(row.rotation);
        mouth_[i] = image;
    }
    dirt()->applyAlpha(255);
}

void Toungue_Cleaner::buildToolsAndGerms() {
    for (int t = 1; t <= kTools; ++t) icons_[t - 1] = picture(this, tool(t).icon, kOffScreen);
    tools_[Cleaner - 1] = picture(this, tool(Cleaner).picture, kOffScreen);
    injectionHint_ = picture(this, "Hint_Injection.png", kOffScreen);
    injectionHint_->applyRotation(kInjectionTurn);
    tools_[Injection - 1] = picture(this, tool(Injection).picture, kOffScreen);
    tools_[Shock - 1] = picture(this, tool(Shock).picture, kOffScreen);
    bugKillerHint_ = picture(this, "Hint_BugKiller.png", kOffScreen);
    tools_[BugKiller - 1] = picture(this, tool(BugKiller).picture, kOffScreen);
    for (int t = 1; t <= kTools; ++t) setSlotTool(t, tools_[t - 1]);
    for (int g = 1; g <= kGerms; ++g)
        germs_[g - 1] = picture(germLayer_, engine::format("Germs%d.png", g).c_str(), kOffScreen);
}

void Toungue_Cleaner::buildProbes() {
    cleanerProbe_ = picture(this, "pixel.png", kOffScreen);
    injectionProbe_ = picture(this, "pixel.png", kOffScreen);
    burst_ = picture(this, "playarea_gems_blast_1.png", kOffScreen);
    sprayTarget_ = picture(faceLayer(), "black_dot5.png", kOffScreen);
}

void Toungue_Cleaner::buildAnimations() {
    injectionFrames_ = framesOf("Injection%d_Animation.png", 10, 0.3f);
    shockFrames_ = engine::Animation::create(0.2f);
    shockFrames_->addSpriteFrameWithFileName("shock2.png");
    shockFrames_->addSpriteFrameWithFileName("shock1.png");
    burstFrames_ = framesOf("playarea_gems_blast_%d.png", 4, 0.2f);
}

// ---- Idle motion -----------------------------------------------------------

// Two hops on the spot every 3 s, forever. The layers sit at (0, 0), so a
// jump to (0, 0) hops in place.
void Toungue_Cleaner::startHop(engine::Node* layer) {
    layer->runAction(
        QorRepeatForever::applyRepeatForever(QorJumpTo::applyJump(3.0f, 0, 0, window().height * 3.0f / 768.0f, 2)));
}

// The same hop as a jump by nothing, as the shock's restore starts it.
void Toungue_Cleaner::startHopBy(engine::Node* layer) {
    layer->runAction(
        QorRepeatForever::applyRepeatForever(QorJumpBy::applyJump(3.0f, 0, 0, window().height * 3.0f / 768.0f, 2)));
}

void Toungue_Cleaner::startSwing(float toRight, float toLeft) {
    tongueLayer_->runAction(QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorRotateTo::applyRotate(toRight, 5), QorRotateTo::applyRotate(toLeft, -5), nullptr)));
}

void Toungue_Cleaner::settleAfterRelease() {
    faceFollowsFinger_ = 1;
    faceLayer()->stopAllActions();
    faceLayer()->applyPosition(0, 0);
    startHop(faceLayer());
    tongueLayer_->stopAllActions();
    tongueLayer_->applyPosition(0, 0);
    startSwing(2.7f, 2.5f);
    startHop(tongueLayer_);
}

// ---- The frame's hooks -----------------------------------------------------

void Toungue_Cleaner::restoreSlotExtras(int slot) {
    switch (slot) {
        case Injection:
            injecting_ = false;
            break;
        case Shock:
            for (QorLayer* layer : {tongueLayer_, bodyLayer(), faceLayer()}) {
                layer->stopAllActions();
                layer->applyPosition(0, 0);
                startHopBy(layer);
            }
            startSwing(2.7f, 2.5f);
            break;
        case BugKiller:
            if (spray_) {
                spray_->stopSystem();
                const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
                spray_->applyPosition(away.x, away.y);
            }
            break;
        default:
            break;
    }
}

void Toungue_Cleaner::func_empty_button_jelly() {
    if (cleanerActive() == 1) engine::log("jelly");
    if (shockActive() == 1) injectionHint_->applyHidden(false);
}

// The germ's crawl loops until something stops it; leaving the phase must
// not carry it into the next scene.
void Toungue_Cleaner::beforeNextPhase() {
    stopCrawl();
}
void Toungue_Cleaner::beforeMenuAction() {
    stopCrawl();
}

void Toungue_Cleaner::stopCrawl() {
    if (crawlId_ == 0) return;
    QorSound::stopEffect(crawlId_);
    crawlId_ = 0;
}

void Toungue_Cleaner::ShockAnimationStart() {
    ShakeAction(bodyLayer());
    ShakeAction(faceLayer());
}
