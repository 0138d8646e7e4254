// Phase 3: building the scene, its idle motion and the frame's hooks.
#include "phases/tongue_cleaning/Toungue_Cleaner.h"

#include "engine/base/Format.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_cleaning/Toungue_CleanerFrameTable.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace tongue_cleaning;

Toungue_Cleaner::Toungue_Cleaner() : FigureLayer(toungueCleanerFrame(), figure::Variant::Others) {}

// The file name may hold a %d, which takes the patient's number; a name without one, such as
// "pixel.png", comes out unchanged. The place is given in reference units and turned into points
// here.
QorImage* Toungue_Cleaner::picture(engine::Node* parent, const char* file, RefPoint at) {
    const engine::Vec2 p = toPoints(at);
    QorImage* image = QorImage::imageAdd(parent, engine::format(file, patient()), p.x, p.y);
    image->applyScale(pictureScale());
    return image;
}

bool Toungue_Cleaner::init() {
    if (!engine::Layer::init()) return false;
    frameBegin();
    // Each move passes this flag to followFinger; picking up the injection or the shock clears it,
    // and a lift sets it again.
    faceFollowsFinger_ = 1;

    buildBackground();
    // The layers come first, because the mouth pieces, the germs and the spray target are added to
    // them as children.
    buildFigureLayers({.tongue = true, .germs = true});
    buildFigure(false);
    const int p = patient();
    // Patients 1 and 4 get their nose before the mouth pieces, patient 2 after them, and patient 3
    // gets none here. Siblings of equal z-order draw in order of creation, so moving these calls
    // can change what covers what.
    if (p == 1 || p == 4) buildNose(552, 484);
    buildMouth();
    if (p == 2) buildNose(552, 500);
    buildNextButton();
    buildMenuButton();
    buildBag();
    EnableSettingButtons();
    buildToolsAndGerms();

    startSwing(2.0f, 2.0f);
    for (QorLayer* layer : {tongueLayer(), bodyLayer(), faceLayer()}) startIdleBob(layer);

    // Has to follow buildToolsAndGerms: it hands the pictures in tools_ and icons_ to addTool, and
    // they would still be null before.
    buildProbes();

    startLookAround(2.0f);
    startBlink();
    frameEnd();
    return true;
}

void Toungue_Cleaner::buildMouth() {
    for (int i = 0; i < kMouthPieces; ++i) {
        const MouthRow row = tongue_cleaning::mouthPiece(patient(), static_cast<MouthPiece>(i));
        // Pieces of the tongue layer swing with the tongue, the others stay with the face. Dirt
        // shares the tongue's spot and is made right after it, so it lies on top.
        QorImage* image =
            picture(row.layer == MouthLayer::Tongue ? tongueLayer() : faceLayer(), row.file.c_str(), row.at);
        if (row.rotation != 0) image->applyRotation(row.rotation);
        mouth_[i] = image;
    }
    dirt()->applyAlpha(255);
}

void Toungue_Cleaner::buildToolsAndGerms() {
    for (int t = 1; t <= kTools; ++t) icons_[t - 1] = picture(this, tool(t).icon, kOffScreen);
    tools_[Cleaner - 1] = picture(this, tool(Cleaner).picture, kOffScreen);
    // Made before the syringe, so that the syringe is drawn over its hint; the bug killer's hint
    // below precedes its tool in the same way.
    injectionHint_ = picture(this, "Hint_Injection.png", kOffScreen);
    injectionHint_->applyRotation(kInjectionTurn);
    tools_[Injection - 1] = picture(this, tool(Injection).picture, kOffScreen);
    tools_[Shock - 1] = picture(this, tool(Shock).picture, kOffScreen);
    bugKillerHint_ = picture(this, "Hint_BugKiller.png", kOffScreen);
    tools_[BugKiller - 1] = picture(this, tool(BugKiller).picture, kOffScreen);
    // The germ's number goes in here, so g = 2 gives "Germs2.png", and picture() then finds no
    // placeholder left for the patient's number.
    for (int g = 1; g <= kGerms; ++g)
        germs_[g - 1] = picture(germLayer(), engine::format("Germs%d.png", g).c_str(), kOffScreen);
}

void Toungue_Cleaner::buildProbes() {
    cleanerProbe_ = picture(this, "pixel.png", kOffScreen);
    injectionProbe_ = picture(this, "pixel.png", kOffScreen);
    burst_ = picture(this, "playarea_gems_blast_1.png", kOffScreen);
    sprayTarget_ = picture(faceLayer(), "black_dot5.png", kOffScreen);
    // In slot order. The shock and the bug killer have no probe; shockMove tests the tool
    // picture's own box instead.
    const std::array<QorImage*, kTools> probes = {cleanerProbe_, injectionProbe_, nullptr, nullptr};
    for (int t = 1; t <= kTools; ++t) addTool(t, {tools_[t - 1], probes[t - 1], icons_[t - 1]}, tool(t).places);
    registerToolSteps();
}

// ---- Idle motion -----------------------------------------------------------

void Toungue_Cleaner::startSwing(float toRight, float toLeft) {
    // The angles are absolute, so only the first leg depends on where the tongue stands; each
    // later leg covers 10 degrees. With 2.7 and 2.5 a full swing lasts 5.2 s.
    tongueLayer()->runAction(QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorRotateTo::applyRotate(toRight, 5), QorRotateTo::applyRotate(toLeft, -5), nullptr)));
}

// Runs on every lift that reaches the layer, with or without a tool in hand, after the tool's own
// release step.
void Toungue_Cleaner::settleAfterRelease() {
    faceFollowsFinger_ = 1;
    restartIdleBob(faceLayer());
    restartIdleBob(tongueLayer());
    startSwing(2.7f, 2.5f);
}

// ---- The frame's hooks -----------------------------------------------------

void Toungue_Cleaner::restoreSlotExtras(int slot) {
    switch (slot) {
        case Injection:
            // An injection ends without a lift reaching the layer (touches
            // were off): it lets the face follow the finger again as a lift
            // would.
            injecting_ = false;
            faceFollowsFinger_ = 1;
            break;
        case Shock:
            // The shake ends: every layer home and hopping again (a jump to
            // (0, 0) from (0, 0) is the jump by nothing of the design).
            for (QorLayer* layer : {tongueLayer(), bodyLayer(), faceLayer()}) restartIdleBob(layer);
            startSwing(2.7f, 2.5f);
            break;
        case BugKiller:
            // Null until the bug killer is first picked up. The system is only stopped and parked,
            // not removed, since later pick-ups reuse it.
            if (spray_) {
                spray_->stopSystem();
                park(spray_);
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

void Toungue_Cleaner::stopCrawlOf(int g) {
    // A germ that is not the crawling one leaves the sound alone: with crawlGerm_ at 2, a call for
    // germ 1 does nothing. Clearing both fields below makes a repeated call harmless.
    if (crawlId_ == 0 || crawlGerm_ != g) return;
    QorSound::stopEffect(crawlId_);
    crawlId_ = 0;
    crawlGerm_ = 0;
}

// shockMove calls this at most once per pick-up, guarded by shockStarted_; restoreSlotExtras sets
// the layers bobbing again afterwards.
void Toungue_Cleaner::ShockAnimationStart() {
    ShakeAction(bodyLayer());
    ShakeAction(faceLayer());
}
