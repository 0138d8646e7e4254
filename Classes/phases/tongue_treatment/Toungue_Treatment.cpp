// Phase 4: building the scene, and the steps its four tools share.
#include "phases/tongue_treatment/Toungue_Treatment.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "phases/common/PlaceholderFrameTables.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace treatment;

namespace {

QorImage* place(engine::Node* parent, const std::string& file, Spot at) {
    const engine::Vec2 p = refPoint(at.X, at.Y);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(pictureScale());
    return image;
}

engine::Animation* frameList(const char* format, int first, int last, float perFrame) {
    engine::Animation* animation = engine::Animation::create(perFrame);
    for (int n = first; n <= last; ++n) animation->addSpriteFrameWithFileName(engine::format(format, n));
    return animation;
}

}  // namespace

Toungue_Treatment::Toungue_Treatment() : FigureLayer(toungueTreatmentFrame(), figure::Variant::Others) {}

bool Toungue_Treatment::init() {
    if (!engine::Layer::init()) return false;
    frameBegin();
    faceFollowsFinger_ = 1;
    faceLayerHome_ = tongueLayerHome_ = refPoint(figure::kFaceRest.X, figure::kFaceRest.Y);

    buildBackground();
    buildFigureLayers();
    tongueLayer_ = QorLayer::layerAdd(this);
    tongueLayer_->applyPosition(0, 0);
    buildFigure(true);
    const int p = patient();
    if (p == 1 || p == 4) buildNose(552, 484);
    buildMouth();
    if (p == 2) buildNose(552, 500);
    for (int i = 0; i < kPimples; ++i)
        pimples_[static_cast<size_t>(i)] = place(tongueLayer_, "pimple.png", mouth(p).pimples[static_cast<size_t>(i)]);

    buildNextButton();
    buildMenuButton();
    buildBag();
    EnableSettingButtons();
    buildTools();

    startSwing(2.0f, 2.0f);
    for (engine::Node* layer : {static_cast<engine::Node*>(tongueLayer_), static_cast<engine::Node*>(bodyLayer()),
                                static_cast<engine::Node*>(faceLayer())})
        startJump(layer);
    buildProbes();
    func_Create_Plaster_View_PlayArea();
    engine::log("PIMPLE PARTICLE CREATED");

    startLookAround(2.0f);
    startBlink();
    frameEnd();
    return true;
}

void Toungue_Treatment::buildMouth() {
    const MouthLayout& m = mouth(patient());
    const int p = patient();
    struct Piece {
        std::string file;
        Spot at;
        bool leans;
    };
    const Piece pieces[7] = {
        {"throat_inner.png", m.throat, true},
        {"throat_circle.png", m.throatRing, true},
        {"small_tounge.png", m.smallTongue, false},
        {engine::format("char%d_lips_up_view1.png", p), m.lipsFront, true},
        {engine::format("char%d_lips_side_view.png", p), m.lipsSide, true},
        {engine::format("char%d_lips_up_view2.png", p), m.lipsTop, true},
        {"up-teeth.png", m.upperTeeth, true},
    };
    for (size_t i = 0; i < 7; ++i) {
        mouthPieces_[i] = place(faceLayer(), pieces[i].file, pieces[i].at);
        if (pieces[i].leans && m.rotation != 0) mouthPieces_[i]->applyRotation(m.rotation);
    }
    tongue_ = place(tongueLayer_, "Toungue.png", m.tongue);
    wound_ = place(tongueLayer_, "tanka1.png", m.wound);
    lowerTeeth_ = place(faceLayer(), "down-teeth.png", m.lowerTeeth);
    if (m.rotation != 0)
        for (QorImage* piece : {tongue_, wound_, lowerTeeth_}) piece->applyRotation(m.rotation);
}

void Toungue_Treatment::buildTools() {
    for (int t = 1; t <= kTools; ++t) icons_[static_cast<size_t>(t - 1)] = place(this, tool(t).icon, kOffScreen);
    laserLight_ = place(this, "laserlight1.png", kOffScreen);
    laser_ = place(this, "LASER.png", kOffScreen);
    sprayCan_ = place(this, "freshner_spray.png", kOffScreen);
    thermometerHint_ = place(this, "THERMOMETERHint.png", kOffScreen);
    thermometer_ = place(this, "thermometer.png", kOffScreen);
    tonguePlaster_ = place(tongueLayer_, "plaster1.png", kOffScreen);
    handPlaster_ = place(this, "plaster1.png", {2 * kOffScreen.X, 2 * kOffScreen.Y});
    for (int t = 1; t <= kTools; ++t) setSlotTool(t, toolPicture(t));

    laserFrames_ = frameList("laserlight%d.png", 1, 2, 0.2f);
    readingFrames_ = frameList("thermometer%d.png", 1, 10, 0.3f);
}

void Toungue_Treatment::buildProbes() {
    laserProbe_ = place(this, "pixel.png", kOffScreen);
    plasterProbe_ = place(this, "pixel2.png", kOffScreen);
    thermometerProbe_ = place(this, "pixel3.png", kOffScreen);
    for (QorImage* probe : {laserProbe_, plasterProbe_, thermometerProbe_}) {
        probe->applyScale(1);
        probe->applyHidden(true);
    }
}

QorImage* Toungue_Treatment::toolPicture(int t) const {
    switch (t) {
        case Laser:
            return laser_;
        case Freshener:
            return sprayCan_;
        case Thermometer:
            return thermometer_;
        case Plaster:
            return handPlaster_;
        default:
            return nullptr;
    }
}

// The tongue swings from side to side around the middle of the screen.
void Toungue_Treatment::startSwing(float toFive, float toMinusFive) {
    tongueLayer_->runAction(QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorRotateTo::applyRotate(toFive, 5), QorRotateTo::applyRotate(toMinusFive, -5), nullptr)));
}

void Toungue_Treatment::startJump(engine::Node* layer) {
    layer->runAction(
        QorRepeatForever::applyRepeatForever(QorJumpTo::applyJump(3.0f, 0, 0, window().height * 3.0f / 768.0f, 2)));
}

void Toungue_Treatment::starBurst(engine::Vec2 at) {
    QorParticle* stars = QorParticle::particleAdd(this, "Stars Explosion.plist", at.x, at.y);
    stars->applyScale(pictureScale(2.2));
    reorderChild(stars, 500);
}

// ---- What the tools share ----------------------------------------------

// The click, the patient's face stops following the finger, the buttons
// off, the tool's flag set, its picture at its button, the button emptied
// with a jelly and the icon flown in.
void Toungue_Treatment::pickUp(int t, engine::Node* picture, engine::Vec2 at) {
    faceFollowsFinger_ = 0;
    func_ButtonDisabled();
    setSlotInUse(t, 1);
    picture->setPosition(at);
    QorButtonImage* button = slotItem(t);
    button->changeNormalImage("empty_button.png");
    buttonJelly(button);
    QorImage* icon = icons_[static_cast<size_t>(t - 1)];
    icon->stopAllActions();
    const engine::Vec2 in = refPoint(kIconIn.X, kIconIn.Y);
    icon->runAction(QorMoveTo::applyMove(0.5f, in.x, in.y));
}

// Touches off while the tool glides back over the return delay; the button
// restore ends its use after `restoreAfter`.
void Toungue_Treatment::sendBack(int t, engine::Node* picture, Spot to, float restoreAfter) {
    setTouchEnabled(false);
    picture->stopAllActions();
    const engine::Vec2 back = refPoint(to.X, to.Y);
    picture->runAction(QorSequence::applySequence(QorMoveTo::applyMove(returnDelay(), back.x, back.y),
                                                  QorDelayTime::applyDelayTime(0.5f), nullptr));
    iconOut(t);
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Treatment::func_normal_button_jelly), restoreAfter);
}

void Toungue_Treatment::iconOut(int t) {
    QorImage* icon = icons_[static_cast<size_t>(t - 1)];
    icon->stopAllActions();
    const engine::Vec2 out = refPoint(kIconOut.X, kIconOut.Y);
    icon->runAction(QorMoveTo::applyMove(0.5f, out.x, out.y));
}

void Toungue_Treatment::restoreSlotExtras(int slot) {
    const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
    switch (slot) {
        case Laser:
            laserLight_->stopAllActions();
            laserLight_->setPosition(away);
            break;
        case Freshener:
            if (freshenerParticles_) {
                freshenerParticles_->stopAllActions();
                freshenerParticles_->stopSystem();
                freshenerParticles_->setPosition(away);
            }
            break;
        case Plaster:
            tonguePlaster_->setPosition(away);
            handPlaster_->setPosition(away);
            break;
        default:
            break;
    }
}

// Leaving the phase by Next or Menu silences what loops here, as the back
// key does, so that no tool's sound plays on in the next scene.
void Toungue_Treatment::stopLoopingEffects() {
    for (unsigned* id : {&laserEffect_, &sprayEffect_, &thermometerEffect_, &scissorsEffect_}) {
        if (*id) QorSound::stopEffect(*id);
        *id = 0;
    }
}

void Toungue_Treatment::onExit() {
    stopLoopingEffects();
    FigureLayer::onExit();
}
