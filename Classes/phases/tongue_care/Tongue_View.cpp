// Phase 2: building the scene, the three touch handlers and what every
// tool's pick-up and release share.
#include "phases/tongue_care/Tongue_View.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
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
using namespace tongue;
using namespace figure;

namespace {

QorImage* place(engine::Node* parent, const std::string& file, Ref2 at, float scale) {
    const engine::Vec2 p = refPoint(at.X, at.Y);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(scale);
    return image;
}

QorImage* place(engine::Node* parent, const std::string& file, Placed at, float scale) {
    QorImage* image = place(parent, file, at.at, scale);
    if (at.rotation != 0) image->applyRotation(at.rotation);
    return image;
}

void park(engine::Node* node, Ref2 at = kOffScreen) {
    const engine::Vec2 p = refPoint(at.X, at.Y);
    node->setPosition(p.x, p.y);
}

engine::Action* jumpForever() {
    return QorRepeatForever::applyRepeatForever(QorJumpTo::applyJump(3.0f, 0, 0, window().height * 3.0f / 768.0f, 2));
}

engine::Action* rockForever(float there, float back) {
    return QorRepeatForever::applyRepeatForever(
        QorSequence::applySequence(QorRotateTo::applyRotate(there, 5), QorRotateTo::applyRotate(back, -5), nullptr));
}

}  // namespace

Tongue_View::Tongue_View() : FigureLayer(tongueViewFrame(), Variant::Others) {}

bool Tongue_View::init() {
    if (!engine::Layer::init()) return false;
    frameBegin();
    idle_ = 1;
    buildBackground();
    buildFigureLayers();
    tongueLayer_ = QorLayer::layerAdd(this);
    tongueLayer_->applyPosition(0, 0);
    buildFigure(false);
    const int p = patient();
    if (p == 1 || p == 4) buildNose(nose(p).X, nose(p).Y);
    buildMouth();
    if (p == 2) buildNose(nose(p).X, nose(p).Y);
    buildFaceMarks();
    buildGerms();
    buildForks();

    buildNextButton();
    buildMenuButton();
    buildBag();
    EnableSettingButtons();
    buildTools();
    startIdleMotion();
    buildTray();
    iceProbe_ = place(this, "pixel.png", kOffScreen, pictureScale());
    iceProbe_->applyHidden(true);
    burst_ = place(tongueLayer_, "playarea_gems_blast_1.png", kBurstAway, 1);
    burst_->applyHidden(true);
    germSoundId_ = QorSound::playEffect("GermsMove.ogg", true);
    waterProbe_ = place(this, "pixel2.png", kWaterProbeStart, pictureScale());
    tongueTarget_ = place(this, "pixel3.png", tongueTarget(p), pictureScale());
    waterProbe_->applyHidden(true);
    tongueTarget_->applyHidden(true);

    func_ButtonDisabled();
    startLookAround(2.0f);
    QorTimer::QorSchedule(this, schedule_selector(Tongue_View::func_forkRotate), 1.0f);
    startBlink();
    frameEnd();
    return true;
}

void Tongue_View::buildMouth() {
    const int p = patient();
    const float k = pictureScale();
    for (int piece = 0; piece < kMouthPieces; ++piece)
        mouth_[piece] = place(faceLayer(), engine::format(mouthFile(piece), p), mouthPiece(p, piece), k);
    tongue_ = place(tongueLayer_, "Toungue.png", tonguePlace(p), k);
    lowerTeeth_ = place(faceLayer(), "down-teeth.png", lowerTeeth(p), k);
}

void Tongue_View::buildFaceMarks() {
    const int p = patient();
    const float k = pictureScale();
    pain_ = place(faceLayer(), "pain.png", painMark(p), k);
    pain_->applyAlpha(255);
    for (int i = 1; i <= kInjuries; ++i) {
        redInjury_[i - 1] = place(faceLayer(), engine::format("red_injury%d.png", i), kOffScreen, k);
        park(redInjury_[i - 1], injury(p, i));
    }
    for (int i = 1; i <= kInjuries; ++i) {
        QorImage* bandage = place(faceLayer(), "bandage1.png", injury(p, i), k);
        bandage->applyRotation(kBandageTurn);
        bandage->applyHidden(true);
        fitted_[i - 1] = bandage;
    }
}

void Tongue_View::buildGerms() {
    const int p = patient();
    for (int g = 1; g <= kGerms; ++g) {
        const GermRow row = germ(p, g);
        germs_[g - 1] = place(tongueLayer_, engine::format("germs%d_1.png", g), row.at, pictureScale(row.scale));
    }
    firstBurst_ = place(tongueLayer_, "playarea_gems_blast_1.png", germ(p, 1).at, 1);
    firstBurst_->applyHidden(true);
    blast_ = engine::Animation::create(kGermFrameTime);
    for (int f = 1; f <= kBlastFrames; ++f)
        blast_->addSpriteFrameWithFileName(engine::format("playarea_gems_blast_%d.png", f));
    func_germs_animate();
}

void Tongue_View::buildForks() {
    const float k = pictureScale();
    for (int i = 1; i <= kForks; ++i) {
        QorImage* skin = place(tongueLayer_, "fork_skin.png", kOffScreen, k);
        skin->applyAnchorPoint(kSkinAnchor.x, kSkinAnchor.y);
        skin->applyScaleX(pictureScale(kSkinRestX));
        skin->applyScaleY(pictureScale(kSkinRestY));
        skins_[i - 1] = skin;
        forks_[i - 1] = place(tongueLayer_, "fork.png", kOffScreen, k);
    }
    for (int i = 1; i <= kForks; ++i) {
        const ForkRow row = fork(patient(), i);
        park(skins_[i - 1], row.skin);
        park(forks_[i - 1], row.fork);
    }
}

void Tongue_View::buildTools() {
    const float k = pictureScale();
    for (int t = 1; t <= kTools; ++t) icons_[t - 1] = place(this, tool(t).icon, kIconStart, k);
    for (int t = Ice; t <= Dryer; ++t) {
        tools_[t - 1] = place(this, tool(t).picture, kOffScreen, k);
        setSlotTool(t, tools_[t - 1]);
    }
    mist_ = place(this, "Spray_White.png", kOffScreen, k);
    bandagePicture_ = place(this, tool(Bandage).picture, kOffScreen, k);
    setSlotTool(Bandage, bandagePicture_);
}

void Tongue_View::buildTray() {
    const float k = pictureScale();
    overlay_ = place(this, "playarea_injury_complete_bg.png", kOffScreen, k);
    reorderChild(overlay_, kOverlayZ);
    close_ = place(this, "Bandages_Close.png", kOffScreen, k);
    reorderChild(close_, kTrayZ);
    tray_ = place(this, "Tray.png", kOffScreen, k);
    reorderChild(tray_, kTrayZ);
    for (int d = 1; d <= kDesigns; ++d) {
        // Off screen in points, as the tray's own layout is.
        QorImage* design = QorImage::imageAdd(this, engine::format("bandage%d.png", d), 10000, 10000);
        design->applyScale(k);
        reorderChild(design, kDesignZ);
        designs_[d - 1] = design;
    }
}

// The tongue rocks and every layer bobs, for as long as nobody touches.
void Tongue_View::startIdleMotion() {
    tongueLayer_->runAction(rockForever(2.0f, 2.0f));
    tongueLayer_->runAction(jumpForever());
    bodyLayer()->runAction(jumpForever());
    faceLayer()->runAction(jumpForever());
}

// After a touch the face and the tongue start their motion afresh from the
// rest, so that touch ends never pile actions up.
void Tongue_View::restartIdleMotion() {
    for (QorLayer* layer : {faceLayer(), tongueLayer_}) {
        layer->stopAllActions();
        layer->applyPosition(0, 0);
    }
    faceLayer()->runAction(jumpForever());
    tongueLayer_->runAction(rockForever(2.7f, 2.5f));
    tongueLayer_->runAction(jumpForever());
}

void Tongue_View::starBurst(engine::Vec2 at, double scale) {
    QorParticle* stars = QorParticle::particleAdd(this, "Stars Explosion.plist", at.x, at.y);
    stars->applyScale(pictureScale(scale));
    reorderChild(stars, kStarsZ);
    // A burst is over in a second; it leaves the scene then, so that a
    // tongue wetted and dried again and again does not pile systems up.
    stars->setAutoRemoveOnFinish(true);
}

void Tongue_View::eyesShut(bool shut) {
    eye(LeftClosed)->applyHidden(!shut);
    eye(RightClosed)->applyHidden(!shut);
}

// ---- Pick-up and release -------------------------------------------------

void Tongue_View::pickUp(int t) {
    QorSound::playEffect("Click.ogg");
    func_ButtonDisabled();
    setTouchEnabled(true);
    setSlotInUse(t, 1);
    idle_ = 0;
    if (t != Bandage) {
        waterStart_ = t == Water;
        dryerStart_ = t == Dryer;
        sprayStart_ = t == Spray;
    }

    QorImage* picture = toolPicture(t);
    picture->stopAllActions();
    const engine::Vec2 slot = slotMenu(t)->getPosition();
    picture->applyPosition(slot.x + tool(t).pickUpAdd.x, slot.y + tool(t).pickUpAdd.y);

    QorButtonImage* button = slotItem(t);
    button->changeNormalImage("empty_button.png");
    buttonJelly(button);

    QorImage* icon = icons_[t - 1];
    icon->stopAllActions();
    const engine::Vec2 in = refPoint(kIconIn.X, kIconIn.Y);
    icon->runAction(QorMoveTo::applyMove(0.5f, in.x, in.y));

    if (t != Bandage) {
        bandagePicture_->stopAllActions();
        park(bandagePicture_);
    }
}

void Tongue_View::sendBack(int t) {
    setTouchEnabled(false);
    QorImage* picture = toolPicture(t);
    picture->stopAllActions();
    const engine::Vec2 back = refPoint(tool(t).returnTo.X, tool(t).returnTo.Y);
    picture->runAction(QorSequence::applySequence(QorMoveTo::applyMove(returnDelay(), back.x, back.y),
                                                  QorDelayTime::applyDelayTime(0.5f), nullptr));
    QorImage* icon = icons_[t - 1];
    icon->stopAllActions();
    const engine::Vec2 out = refPoint(kIconOut.X, kIconOut.Y);
    icon->runAction(QorMoveTo::applyMove(0.5f, out.x, out.y));
    QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_normal_button_jelly), returnDelay());
}

void Tongue_View::restoreSlotExtras(int slot) {
    switch (slot) {
        case Spray:
            park(mist_);
            break;
        case Water:
            QorSound::pauseEffect(waterSoundId_);
            break;
        case Dryer:
            QorSound::pauseEffect(dryerSoundId_);
            break;
        case Bandage: {
            bandagePicture_->stopAllActions();
            park(bandagePicture_);
            QorImage* icon = icons_[Bandage - 1];
            icon->stopAllActions();
            const engine::Vec2 out = refPoint(kIconOut.X, kIconOut.Y);
            icon->runAction(QorMoveTo::applyMove(0.5f, out.x, out.y));
            break;
        }
        default:
            break;
    }
}

// Leaving the scene ends its looping sounds by their ids: the germs' crawl
// and the paused ice loop would otherwise play on in the next phase.
void Tongue_View::beforeNextPhase() {
    QorSound::stopEffect(germSoundId_);
    QorSound::stopEffect(iceSoundId_);
}

void Tongue_View::beforeMenuAction() {
    beforeNextPhase();
}

// ---- Touches -------------------------------------------------------------

void Tongue_View::storeTouch(const engine::TouchSet& touches) {
    if (engine::Touch* t = touches.anyObject())
        touchPoint_ = engine::Director::instance().convertToGL(t->getLocationInView());
}

void Tongue_View::xtTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    setTouchEnabled(true);
    // While the tray is open it is all the player can touch.
    if (!trayOpen()) {
        grabFork();
        tapGerm();
    }
    trayTouched();
    const engine::Vec2 lean{touchPoint_.x * 0.02f, touchPoint_.y * 0.02f};
    faceLayer()->runAction(QorMoveTo::applyMove(0.2f, lean.x, lean.y));
    bodyLayer()->runAction(QorMoveTo::applyMove(0.2f, lean.x, lean.y));
}

void Tongue_View::xtTouchesMoved(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    const engine::Vec2 at = touchPoint_;
    setReturnDelay(at.x > refX(350) || at.y > refY(350) ? 0.35f : 0.65f);
    const engine::Vec2 restL = pupilRest(true), restR = pupilRest(false);
    eye(LeftPupil)->applyPosition(restL.x + 0.04f * (at.x - restL.x), restL.y + 0.04f * (at.y - restL.y));
    eye(RightPupil)->applyPosition(restR.x + 0.04f * (at.x - restR.x), restR.y + 0.04f * (at.y - restR.y));

    if (trayOpen() && close_->boundingBox().containsPoint(at)) {
        engine::log("bandage tag moved:%d", bandageState());
        engine::log("IMAGE BANDAGE MOVED");
        bandagePicture_->stopAllActions();
        park(bandagePicture_);
    }
    if (slotInUse(Ice)) iceMoved();
    if (slotInUse(Spray)) sprayMoved();
    if (slotInUse(Water) && !waterMoved()) return;
    if (slotInUse(Dryer) && !dryerMoved()) return;
    if (bandageState() == 1) bandageMoved();
    if (grab_) pullFork();
    if (idle_) {
        const engine::Vec2 rest = faceRest();
        const engine::Vec2 follow{rest.x + 0.02f * (at.x - rest.x), rest.y + 0.02f * (at.y - rest.y)};
        faceLayer()->applyPosition(follow.x, follow.y);
        tongueLayer_->applyPosition(follow.x, follow.y);
    }
}

void Tongue_View::xtTouchesEnded(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    const engine::Vec2 at = touchPoint_;
    if (trayOpen()) {
        for (QorImage* design : designs_) {
            if (!design->boundingBox().containsPoint(at)) continue;
            bandagePicture_->stopAllActions();
            park(bandagePicture_);
            break;
        }
        if (close_->boundingBox().containsPoint(at)) {
            bandagePicture_->stopAllActions();
            park(bandagePicture_);
            QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_normal_button_jelly), 0.5f);
        }
    }
    if (grab_) letGoFork();
    if (slotInUse(Ice)) iceReleased();
    if (slotInUse(Spray)) sprayReleased();
    if (slotInUse(Water)) waterReleased();
    if (slotInUse(Dryer)) dryerReleased();
    if (bandageState() == 1) bandageReleased();
    idle_ = 1;
    restartIdleMotion();
}
