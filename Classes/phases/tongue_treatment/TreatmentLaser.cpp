// Phase 4, the laser: it works in the lower half of the screen and burns a
// pimple away wherever its beam's probe meets one; one second after the
// third, stars burst over the tongue.
#include "engine/base/Log.h"
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "phases/common/ToolKit.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace treatment;

void Toungue_Treatment::func_laserbtn_Action(engine::Ref*) {
    pickUp(Laser);
    laserEffect_ = heldTool(Laser).loopSound("Laser.ogg");
    laserLight_->stopAllActions();
    laserLight_->runAction(kit::loopFrames(0.2f, {"laserlight1.png", "laserlight2.png"}));
}

void Toungue_Treatment::laserMove() {
    const engine::Vec2 at = touchPoint_;
    if (at.y > refY(kLaserCeilingY)) return;
    engine::log("plaster tag laser: %d", plasterState());
    placeHeldTool(Laser, at);
    laserLight_->setPosition(kit::offsetFrom(at, kLaserLightOffset));
    func_pimple_treatment();
}

// A burst only where a pimple is hit; it leaves the scene when it is over.
// (The pimples' boxes are in the tongue layer's coordinates and the probe's
// in the scene's; they are compared as they are.)
void Toungue_Treatment::func_pimple_treatment() {
    const float k = pictureScale();
    const engine::Rect probe = laserProbe_->boundingBox();
    for (int i = 0; i < kPimples; ++i) {
        QorImage* pimple = pimples_[static_cast<size_t>(i)];
        if (!probe.intersectsRect(pimple->boundingBox())) continue;
        pimple->runAction(QorSequence::applySequence(QorScaleTo::applyScale(0.5f, pictureScale(1.3)),
                                                     QorScaleTo::applyScale(0.5f, pictureScale(0.1)),
                                                     QorDelayTime::applyDelayTime(0.5f), QorHide::create(), nullptr));
        QorParticle* burst =
            QorParticle::particleAdd(this, "Pimple.plist", pimple->getPositionX(), pimple->getPositionY());
        burst->applyScale(k);
        burst->setAutoRemoveOnFinish(true);
        park(pimple);
        pimpleTreated_[static_cast<size_t>(i)] = 1;
    }
    if (pimpleTreated_[0] && pimpleTreated_[1] && pimpleTreated_[2])
        QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Treatment::func_laser_done), 1.0f);
}

void Toungue_Treatment::func_laser_done(float) {
    const Spot at = mouth(patient()).laserStars;
    starBurst(toPoints(at));
    pimpleTreated_.fill(0);
}

void Toungue_Treatment::laserRelease() {
    laserProbe_->stopAllActions();
    releaseTool(Laser);
    laserLight_->stopAllActions();
    park(laserLight_);
    laserEffect_ = 0;
}
