// The plaster drawing view: the scissors turn the finger into a knife that
// scrapes the plaster away, 5 of opacity per move over the plaster; the
// move after it has faded out completes the cut.
#include "engine/base/Log.h"
#include "engine/scene/RenderTexture.h"
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/PlasterViewTables.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/MaskNode.h"
#include "toolkit/QorActionEffects.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace plasterview;

namespace {
constexpr int kScrape = 5;
}  // namespace

void Toungue_Treatment::func_scissorbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    drawingEnabled_ = 0;
    scissors_->stopAllActions();
    scissorsItem_->stopAllActions();
    // A second finger on the scissors must not lose the first loop's id.
    if (scissorsEffect_) QorSound::stopEffect(scissorsEffect_);
    scissorsEffect_ = keepSceneSound(QorSound::playEffect("Scissor.ogg", true));
    buttonJelly(scissors_);
    knifeActive_ = 1;
    brush_->setBlendFunc({engine::blend::kZero, engine::blend::kOneMinusSrcAlpha});
    brush_->setOpacity(255);
    scissorsItem_->changeNormalImage("BLANCK--BTN.png");
    scissorsItem_->changeSelectedImage("BLANCK--BTN.png");
    knife_->stopAllActions();
    knife_->runAction(kit::loopFrames(0.2f, {"Plaster_Knife1.png", "Plaster_Knife2.png"}));
    for (QorButton* menu : {nextButton(), menuButton()})
        if (menu) menu->applyEnabled(true);
    cutCompleted_ = 0;
    engine::log("SCISSOR BUTTON------PLASTER TAG:%d", plasterState());
}

void Toungue_Treatment::knifeStep() {
    if (!knifeActive_) return;
    if (!plasterCut_ && plasterBase_ && knife_->boundingBox().intersectsRect(plasterBase_->boundingBox())) {
        const int opacity = plasterBase_->getOpacity();
        if (opacity != 0)
            plasterBase_->setOpacity(static_cast<uint8_t>(std::max(0, opacity - kScrape)));
        else
            cutPlaster();
    }
    reorderChild(knife_, kKnifeZ);
    knife_->setPosition(touchPoint_);
}

// The plaster is gone: stars where it lay, and the plaster and the wound
// leave the tongue. The plaster tool is back once Right closes the view.
void Toungue_Treatment::cutPlaster() {
    const engine::Size w = window();
    QorParticle* stars =
        QorParticle::particleAdd(this, "Stars Explosion.plist", w.width * 384 / 768, w.height * 550 / 1024);
    stars->applyScale(pictureScale(2.2));
    reorderChild(stars, kButtonsZ);
    if (mask_ && mask_->getParent()) mask_->removeFromParent();
    mask_.reset();
    plasterCut_ = 1;
    plasterBase_->applyHidden(true);
    tonguePlaster_->applyHidden(true);
    park(knife_);
    QorButtonImage* plaster = slotItem(treatment::Plaster);
    plaster->applyEnabled(true);
    QorActionEffects::QorEntryAction(plaster, 0.1f, 0, EffectJelly);
    plaster->changeNormalImage("plaster_btn.png");
    plaster->changeSelectedImage("plaster_btn.png");
    if (plasterShape_ && plasterShape_->getParent()) plasterShape_->removeFromParent();
    plasterShape_.reset();
    wound_->applyHidden(true);
    if (canvas_ && canvas_->getParent()) canvas_->removeFromParent();
    canvas_.reset();
    cutCompleted_ = 1;
}
