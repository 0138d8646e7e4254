// Phase 6: the food packet and its menu of nine foods. A chosen food flies
// into the mouth and shrinks away; three seconds after the choice the
// patient belches a puff (fire after the first food).
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "phases/common/PhaseFitting.h"
#include "phases/feeding/Phase6.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace feeding;

namespace {

constexpr float kMenuStep = 0.5f;
constexpr float kFoodStep = 0.5f;
// The flight lasts 0.5 s of waiting plus five steps of 0.5 s, 3.0 s in all. The shrink runs beside
// it from the start, so the food is down to nothing at 2.8 s, shortly before its last step ends.
constexpr float kFoodShrinks = 2.8f;
constexpr float kFoodWaits = 0.5f;

}  // namespace

void Phase6::enablePacket(bool enabled) {
    packetMenu_->applyEnabled(enabled);
    packetItem_->applyEnabled(enabled);
}

// The one gate for giving the packet back. It only ever enables, so a caller clears its own flag
// first and then asks; while another flag still stands, nothing happens and whoever clears that
// one has to ask again.
void Phase6::enablePacketIfFree() {
    if (!packetWaits_ && !holding_ && !poured_ && !foodMenuOpen_) enablePacket(true);
}

// Ends the packet's wait, both after its entrance flight and after the rest that follows a closed
// menu. If a bottle is in hand at that moment the packet stays off, and dropBottle() or
// func_ShowAll_Bottle() wakes it later.
void Phase6::func_enable_foodPacket() {
    packetWaits_ = false;
    enablePacketIfFree();
}

// Pieces stay at whatever place and scale they had reached. The next moves and scales aim at
// absolute values, so they can start from any half-way state.
void Phase6::stopFoodMenu() {
    foodBack_->stopAllActions();
    foodShelf_->stopAllActions();
    closeMenu_->stopAllActions();
    for (QorButtonImage* item : foodItems_) item->stopAllActions();
}

// ---- Opening -----------------------------------------------------------

void Phase6::func_foodbtn_Action(engine::Ref*) {
    QorSound::playEffect("btnpress.mp3");
    packetMenu_->applyEnabled(false);
    closeMenu_->applyEnabled(true);
    stopBottles();
    enableBottles(false);
    func_Show_Food_Menu();
}

void Phase6::func_Show_Food_Menu() {
    // While this is set, enablePacketIfFree() leaves the packet asleep.
    foodMenuOpen_ = true;
    if (menuButton()) menuButton()->applyTouchEnabled(false);
    packetMenu_->applyTouchEnabled(false);
    stopBottles();
    enableBottles(false);
    // A close still running would fight the opening.
    stopFoodMenu();

    const float k = pictureScale();
    const engine::Vec2 open = toPoints(kFoodMenuOpen), close = toPoints(kCloseOpen);
    // Back and shelf first grow in place for 0.5 s, then travel for 0.5 s, and so stand open after
    // 1.0 s.
    for (QorImage* picture : {foodBack_, foodShelf_})
        picture->runAction(QorSequence::applySequence(QorScaleTo::applyScale(kMenuStep, k),
                                                      QorMoveTo::applyMove(kMenuStep, open.x, open.y), nullptr));
    closeMenu_->runAction(QorSequence::applySequence(QorScaleTo::applyScale(kMenuStep, k),
                                                     QorMoveTo::applyMove(kMenuStep, close.x, close.y), nullptr));
    // The foods wait until 1.2 s, when the shelf has landed, swell past full size to 1.2k and
    // settle at k, done at 2.0 s.
    for (QorButtonImage* item : foodItems_) {
        item->applyEnabled(true);
        item->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(kFoodsSwellAfter),
                                                   QorScaleTo::applyScale(0.7f, pictureScale(1.2)),
                                                   QorScaleTo::applyScale(0.1f, k), nullptr));
    }
}

// ---- Choosing ----------------------------------------------------------

void Phase6::func_foodtouch_Action(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The tag carries the food's number. A sender that is no node gives 0, which validFood()
    // refuses.
    const int n = item ? item->getTag() : 0;
    if (!validFood(n)) return;
    QorSound::playEffect("Click.ogg");
    engine::log("FOOD TAG:%d", n);

    // A food still on its way, and its belch, give way to the new one.
    chosenFood_->stopAllActions();
    // Either one may be left from the last choice. Stopping its sequence also drops the closing
    // QorHide, so it must be hidden by hand or it would stay on screen.
    for (QorParticle* p : {fire_, puff_}) {
        p->stopAllActions();
        p->applyHidden(true);
    }
    // Forgets the previous food's sound, so that the new belch does not spare it.
    eatId_ = 0;

    const float k = pictureScale();
    chosenFood_->imageChangeWhole(engine::format("food%dbig.png", n));
    chosenFood_->applyHidden(false);
    // The last flight may have left the picture at scale 0, where it would stay invisible.
    chosenFood_->applyScale(k);
    const engine::Vec2 start = toPoints(mouth_.foodStart);
    chosenFood_->applyPosition(start.x, start.y);
    std::vector<engine::FiniteTimeAction*> way{QorDelayTime::applyDelayTime(kFoodWaits)};
    for (RefPoint step : mouth_.foodPath) {
        const engine::Vec2 p = toPoints(step);
        way.push_back(QorMoveTo::applyMove(kFoodStep, p.x, p.y));
    }
    // Runs at 3.0 s, level with kBelchAfter.
    way.push_back(QorCallFunc::create(this, callfunc_selector(Phase6::func_Eat_Sound)));
    chosenFood_->runAction(
        QorSpawn::applySpawn(QorScaleTo::applyScale(kFoodShrinks, 0), QorSequence::fromList(way), nullptr));

    QorParticle* belch = n == 1 ? fire_ : puff_;
    const engine::Vec2 from = toPoints(n == 1 ? mouth_.fire : mouth_.puff);
    belch->applyPosition(from.x, from.y);
    // Counted from the choice, the belch shows from 3.0 s to 5.0 s.
    belch->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(kBelchAfter), QorShow::create(),
                                                QorCallFunc::create(this, callfunc_selector(Phase6::func_Belch_Sound)),
                                                QorDelayTime::applyDelayTime(kBelchShows), QorHide::create(), nullptr));

    // func_Hide_Food_Menu() wakes only the bottles' items, so their menus, put to sleep when the
    // food menu opened, are enabled here.
    enableBottles(true);
    func_Hide_Food_Menu();
}

void Phase6::func_Eat_Sound() {
    // The id is kept for func_Belch_Sound(), which silences the other effects.
    eatId_ = QorSound::playEffect("Eat.ogg");
}

void Phase6::func_Belch_Sound() {
    // The food lands in the mouth at the moment of the belch: its chewing
    // goes on, whichever of the two comes first in the frame.
    QorSound::stopAllEffectsExcept(eatId_);
    QorSound::playEffect("Belch 2.ogg");
}

// ---- Closing -----------------------------------------------------------

void Phase6::func_close_Action(engine::Ref*) {
    QorSound::playEffect("btnpress.mp3");
    closeMenu_->applyEnabled(false);
    func_Hide_Food_Menu();
    stopBottles();
    enableBottles(true);
}

void Phase6::func_Hide_Food_Menu() {
    // Clearing this does not free the packet yet: packetWaits_, set below, holds it until the
    // timer fires.
    foodMenuOpen_ = false;
    if (menuButton()) menuButton()->applyTouchEnabled(true);
    packetMenu_->applyTouchEnabled(true);
    // An opening still running would bring the foods back after the close.
    stopFoodMenu();
    closeMenu_->applyEnabled(false);

    const engine::Vec2 closed = toPoints(kFoodMenuClosed);
    // The opening in reverse order: 0.5 s back to the packet, then 0.5 s of shrinking. The foods
    // are gone after 0.2 s, before the shelf has arrived.
    for (engine::Node* piece : {static_cast<engine::Node*>(foodBack_), static_cast<engine::Node*>(foodShelf_),
                                static_cast<engine::Node*>(closeMenu_)})
        piece->runAction(QorSequence::applySequence(QorMoveTo::applyMove(kMenuStep, closed.x, closed.y),
                                                    QorScaleTo::applyScale(kMenuStep, 0), nullptr));
    for (QorButtonImage* item : foodItems_) {
        item->applyEnabled(false);
        item->runAction(QorSequence::applySequence(QorScaleTo::applyScale(0.1f, pictureScale(1.2)),
                                                   QorScaleTo::applyScale(0.1f, 0), nullptr));
    }
    enableBottleItems();
    // The rest of 1.5 s outlasts the 1.0 s close. Until it ends, a bottle dropped meanwhile cannot
    // wake the packet through enablePacketIfFree().
    packetWaits_ = true;
    QorTimer::QorScheduleOnce(this, schedule_selector(Phase6::func_enable_foodPacket), kPacketRestAfterClose);
}
