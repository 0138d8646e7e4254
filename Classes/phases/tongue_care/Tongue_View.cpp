// Phase 2: building the scene, the three touch handlers and what every
// tool's pick-up and release share.
#include "phases/tongue_care/Tongue_View.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "phases/common/PhaseFitting.h"
#include "phases/common/PlaceholderFrameTables.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace tongue;
using namespace figure;

namespace {

QorImage* place(engine::Node* parent, const std::string& file, RefPoint at, float scale) {
    const engine::Vec2 p = toPoints(at);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(scale);
    return image;
}

QorImage* place(engine::Node* parent, const std::string& file, Placed at, float scale) {
    QorImage* image = place(parent, file, at.at, scale);
    if (at.rotation != 0) image->applyRotation(at.rotation);
    return image;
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
    buildFigureLayers({.tongue = true});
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
    burst_ = place(tongueLayer(), "playarea_gems_blast_1.png", kBurstAway, 1);
    burst_->applyHidden(true);
    germSoundId_ = keepSceneSound(QorSound::playEffect("GermsMove.ogg", true));
    waterProbe_ = place(this, "pixel2.png", kWaterProbeStart, pictureScale());
    tongueTarget_ = place(this, "pixel3.png", tongueTarget(p), pictureScale());
    waterProbe_->applyHidden(true);
    tongueTarget_->applyHidden(true);
    registerTools();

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
        mouth_[piece] = place(faceLayer(), mouthFile(p, piece), mouthPiece(p, piece), k);
    tongue_ = place(tongueLayer(), "Toungue.png", tonguePlace(p), k);
    lowerTeeth_ = place(faceLayer(), "down-teeth.png", lowerTeeth(p), k);
}

void Tongue_View::buildFaceMarks() {
    const int p = patient();
    const float k = pictureScale();
    pain_ = place(faceLayer(), "pain.png", painMark(p), k);
    pain_->applyAlpha(255);
    for (int i = 1; i <= kInjuries; ++i) {
        redInjury_[i - 1] = place(faceLayer(), engine::format("red_injury%d.png", i), kOffScreen, k);
        placeAt(redInjury_[i - 1], injury(p, i));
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
        germs_[g - 1] = place(tongueLayer(), engine::format("germs%d_1.png", g), row.at, pictureScale(row.scale));
    }
    firstBurst_ = place(tongueLayer(), "playarea_gems_blast_1.png", germ(p, 1).at, 1);
    firstBurst_->applyHidden(true);
    blast_ = engine::Animation::create(kGermFrameTime);
    for (int f = 1; f <= kBlastFrames; ++f)
        blast_->addSpriteFrameWithFileName(engine::format("playarea_gems_blast_%d.png", f));
    func_germs_animate();
}

void Tongue_View::buildForks() {
    const float k = pictureScale();
    for (int i = 1; i <= kForks; ++i) {
        QorImage* skin = place(tongueLayer(), "fork_skin.png", kOffScreen, k);
        skin->applyAnchorPoint(kSkinAnchor.x, kSkinAnchor.y);
        skin->applyScaleX(pictureScale(kSkinRestX));
        skin->applyScaleY(pictureScale(kSkinRestY));
        skins_[i - 1] = skin;
        forks_[i - 1] = place(tongueLayer(), "fork.png", kOffScreen, k);
    }
    for (int i = 1; i <= kForks; ++i) {
        const ForkRow row = fork(patient(), i);
        placeAt(skins_[i - 1], row.skin);
        placeAt(forks_[i - 1], row.fork);
    }
}

void Tongue_View::buildTools() {
    const float k = pictureScale();
    for (int t = 1; t <= kTools; ++t) icons_[t - 1] = place(this, tool(t).icon, kIconStart, k);
    for (int t = Ice; t <= Dryer; ++t) tools_[t - 1] = place(this, tool(t).picture, kOffScreen, k);
    mist_ = place(this, "Spray_White.png", kOffScreen, k);
    bandagePicture_ = place(this, tool(Bandage).picture, kOffScreen, k);
}

// The ice works through its probe, the water and the dryer through the
// water probe; the spray's mist and particle are placed by the spray.
void Tongue_View::registerTools() {
    for (int t = 1; t <= kTools; ++t) {
        QorImage* probe = t == Ice ? iceProbe_ : (t == Water || t == Dryer) ? waterProbe_ : nullptr;
        addTool(t, {toolPicture(t), probe, icons_[t - 1]}, tool(t).places);
    }
    using Step = bool (Tongue_View::*)();
    using End = void (Tongue_View::*)();
    struct Row {
        int slot;
        Step moved;
        End ended;
    };
    static constexpr Row kRows[] = {
        {Ice, &Tongue_View::iceMoved, &Tongue_View::iceReleased},
        {Spray, &Tongue_View::sprayMoved, &Tongue_View::sprayReleased},
        {Water, &Tongue_View::waterMoved, &Tongue_View::waterReleased},
        {Dryer, &Tongue_View::dryerMoved, &Tongue_View::dryerReleased},
        {Bandage, &Tongue_View::bandageMoved, &Tongue_View::bandageReleased},
    };
    // The tools work at the touch point, which the touch calls keep.
    for (const Row& row : kRows)
        setToolSteps(row.slot,
                     {.moved = [this, m = row.moved](engine::Vec2) { return (this->*m)(); },
                      .ended = [this, e = row.ended](engine::Vec2) { (this->*e)(); }},
                     kit::Space::Window);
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
    tongueLayer()->runAction(rockForever(2.0f, 2.0f));
    for (engine::Node* layer : {static_cast<engine::Node*>(tongueLayer()), static_cast<engine::Node*>(bodyLayer()),
                                static_cast<engine::Node*>(faceLayer())})
        startIdleBob(layer);
}

// After a touch the face and the tongue start their motion afresh from the
// rest.
void Tongue_View::restartIdleMotion() {
    restartIdleBob(faceLayer());
    restartIdleBob(tongueLayer());
    tongueLayer()->runAction(rockForever(2.7f, 2.5f));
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

// The kit's common pick-up, then what every tool of this phase adds: the
// idle lean ends, the start flags of the armed sounds, the bandage put away.
void Tongue_View::pickUp(int t) {
    pickUpTool(t);
    // This phase's probes are never seen, not even at the pick-up.
    if (engine::Node* probe = toolNodes(t).probe) probe->setVisible(false);
    idle_ = 0;
    if (t == Bandage) {
        // Taken again, the bandage is held, no longer left unseen.
        unseenBandage_ = false;
        return;
    }
    waterStart_ = t == Water;
    dryerStart_ = t == Dryer;
    sprayStart_ = t == Spray;
    bandagePicture_->stopAllActions();
    park(bandagePicture_);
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
            heldTool(Bandage).sendIconOut();
            break;
        }
        default:
            break;
    }
}

// ---- Touches -------------------------------------------------------------

void Tongue_View::xtTouchesBegan(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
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

void Tongue_View::xtTouchesMoved(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
    const engine::Vec2 at = touchPoint_;
    noteMove(at);
    followFinger(at, false);

    if (trayOpen() && close_->boundingBox().containsPoint(at)) {
        engine::log("bandage tag moved:%d", bandageState());
        engine::log("IMAGE BANDAGE MOVED");
        bandagePicture_->stopAllActions();
        park(bandagePicture_);
    }
    // The held tool's step; the water and the dryer out of their reach
    // ignore the rest of the move.
    if (!moveHeldTool()) return;
    if (grab_) pullFork();
    // Idle, the face and the tongue lean towards the finger.
    if (idle_) followFinger(at, true);
}

void Tongue_View::xtTouchesEnded(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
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
    endHeldTool();
    // The bandage left in use, unseen, after a design was chosen goes back
    // with the next lift.
    if (unseenBandage_) {
        unseenBandage_ = false;
        bandageReleased();
    }
    idle_ = 1;
    restartIdleMotion();
}
