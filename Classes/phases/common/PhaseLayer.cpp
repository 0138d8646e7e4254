/*
 * Runs the frame of a treatment phase from its table: it builds the corner buttons and the tool
 * bag, toggles the bag, restores tool buttons after use and leads to other scenes. frameBegin
 * resets the state, the build steps create the nodes, and frameEnd turns touches on and schedules
 * the first opening of the bag. Later presses run through func_bag_open, where bagState_ (1
 * closed, 0 open) picks the direction. Pointers to nodes stay null when the table leaves a button
 * or the bag out, so handlers that can run without them check first.
 */
#include "phases/common/PhaseLayer.h"

#include "bridge/demoClass.h"
#include "engine/base/Log.h"
#include "phases/common/PhaseFitting.h"
#include "phases/common/PhaseSurroundings.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorNavigation.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using phaseframe::BagRestore;
using phaseframe::MenuButton;

namespace {

constexpr float kMoveDuration = 1.0f;
constexpr float kBagFlight = 0.5f;
constexpr float kBagOpenStagger = 0.1f;

// A one-item menu of scale k with its corner at the point, as the Next and
// Menu buttons are.
QorButton* cornerButton(engine::Node* parent, const char* file, engine::Ref* target, engine::SEL_MenuHandler selector,
                        phaseframe::Spot at) {
    QorButtonImage* item = QorButtonImage::imageAdd(file, file, target, selector);
    engine::Vec2 p = refPoint(at.X, at.Y);
    QorButton* menu = QorButton::btnAdd(item, parent, p.x, p.y);
    menu->applyScale(pictureScale());
    menu->applyAnchorPoint(0, 0);
    return menu;
}

// Swell, squash, settle, then a long rest; forever.
engine::Action* attentionPulse() {
    // One round lasts 6.4 s: four steps of 0.1 s and the 6 s rest. The fourth step ends at k on
    // both axes, so every round starts from the resting size.
    const float k = pictureScale();
    return QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorScaleTo::applyScale(0.1f, pictureScale(1.3), k), QorScaleTo::applyScale(0.1f, k, pictureScale(1.3)),
        QorScaleTo::applyScale(0.1f, pictureScale(1.1), k), QorScaleTo::applyScale(0.1f, k, k),
        QorDelayTime::applyDelayTime(6.0f), nullptr));
}

void present(SceneId to, int transition) {
    // SceneId::None leaves the phase on screen, so a table without a target makes the button
    // harmless.
    if (to == SceneId::None) return;
    QorNavigation::presentView(phaseSurroundings().buildScene(to), transition, kMoveDuration);
}

}  // namespace

// The last step sets k on both axes, so k must be the node's resting scale; a node resting at
// another scale would stay changed. With k = 0.5 the axes swing between 0.5 and 0.55.
template <class LayerBase>
void PhaseLayer<LayerBase>::buttonJelly(engine::Node* node) {
    if (!node) return;
    const float k = pictureScale();
    const float wide = pictureScale(1.1);
    node->stopAllActions();
    node->runAction(
        QorSequence::applySequence(QorScaleTo::applyScale(0.1f, wide, k), QorScaleTo::applyScale(0.1f, k, wide),
                                   QorScaleTo::applyScale(0.1f, wide, k), QorScaleTo::applyScale(0.1f, k, k), nullptr));
}

template <class LayerBase>
void PhaseLayer<LayerBase>::frameBegin() {
    demoClass::QorPromotion_ShowHomeScreenPopup(false);
    this->setKeypadEnabled(true);
    // All holds from an earlier use are dropped before the build steps run. The loop over tools_
    // also covers the hand's tool, which has no slot and so no flag in inUse_.
    inUse_.fill(0);
    for (kit::HeldTool& t : tools_) t.putAway();
    lead_ = -1;
    bagState_ = 1;
}

template <class LayerBase>
void PhaseLayer<LayerBase>::buildNextButton() {
    if (!frame_->hasNext) return;
    next_ = cornerButton(this, "setting_next.png", this, menu_selector(PhaseLayer::func_Next_Phase), frame_->next);
    next_->runAction(attentionPulse());
}

template <class LayerBase>
void PhaseLayer<LayerBase>::buildMenuButton() {
    if (frame_->menu == MenuButton::None) return;
    menu_ = cornerButton(this, "setting_menu.png", this, menu_selector(PhaseLayer::func_Menu_Action), frame_->menuAt);
    if (frame_->menu == MenuButton::Hidden) menu_->applyHidden(true);
}

template <class LayerBase>
void PhaseLayer<LayerBase>::buildBag() {
    if (!frame_->hasBag) return;
    const float k = pictureScale();
    const engine::Vec2 at = refPoint(frame_->bag.X, frame_->bag.Y);
    const int z = frame_->bagZ;
    // Both bag buttons share one place and one handler. The scale goes on the item here, not on
    // its menu as with the corner buttons, because the jelly and the picture changes act on items.
    auto bagButton = [&](const char* file, QorButtonImage*& item, QorButton*& menu) {
        item = QorButtonImage::imageAdd(file, file, this, menu_selector(PhaseLayer::func_bag_open));
        item->applyScale(k);
        menu = QorButton::btnAdd(item, this, at.x, at.y);
        this->reorderChild(menu, z);
        menu->reorderChild(item, z);
    };
    bagButton("setting_close.png", bagItem_, bagMenu_);
    bagButton("setting_open.png", bagOpenItem_, bagOpenMenu_);
    bagOpenItem_->applyHidden(true);

    // One above z keeps the tools over a bag that the table has raised; otherwise they stay at the
    // default order.
    const int toolZ = frame_->toolMenusAboveBag ? z + 1 : phaseframe::kDefaultZ;
    for (int i = 1; i <= frame_->slotCount; ++i) {
        const phaseframe::ToolSlot& slot = frame_->slots[i - 1];
        // The pick-up was cast from a method of the phase's own class, so this layer must be an
        // object of that class. Calling it on a layer that was given another phase's table would
        // be undefined behaviour.
        QorButtonImage* item = QorButtonImage::imageAdd(slot.button, slot.button, this, slot.pickUp());
        item->applyScale(k);
        engine::Vec2 p = refPoint(110.0f + 10.0f * static_cast<float>(i), 60);
        QorBeganMenu* menu = QorBeganMenu::btnAdd(this, p.x, p.y, item, nullptr);
        this->reorderChild(menu, toolZ);
        menu->applyHidden(true);
        slotItem_[i - 1] = item;
        slotMenu_[i - 1] = menu;
    }
}

template <class LayerBase>
void PhaseLayer<LayerBase>::frameEnd() {
    this->setTouchEnabled(true);
    // func_bag_open is a toggle; it opens here because frameBegin left bagState_ at 1.
    if (frame_->hasBag) QorTimer::QorScheduleOnce(this, schedule_selector(PhaseLayer::func_bag_open), 1.0f);
    demoClass::QorPromotion_HideMoreButton();
}

template <class LayerBase>
void PhaseLayer<LayerBase>::EnableSettingButtons() {
    for (QorButton* menu : {next_, menu_, bagMenu_, bagOpenMenu_})
        if (menu) menu->applyEnabled(true);
}

template <class LayerBase>
void PhaseLayer<LayerBase>::func_bag_open() {
    // A phase without a bag has no bagItem_, and openBag and closeBag use it unchecked.
    if (!bagItem_) return;
    QorSound::playEffect("btnpress.mp3");
    if (bagState_ == 1)
        openBag();
    else
        closeBag();
}

template <class LayerBase>
void PhaseLayer<LayerBase>::openBag() {
    // With BagRestore::ItemAction the picture restore waits on bagItem_, so this also cancels one
    // still pending from the last close. It would otherwise put the closed picture back too early.
    bagItem_->stopAllActions();
    bagOpenItem_->stopAllActions();
    // The state is logged before it changes, so an opening prints 1 and a closing prints 0.
    if (frame_->logBagToggle) engine::log("BAG OPEN: %d", bagState_);
    bagItem_->changeNormalImage("setting_open.png");
    for (int i = 1; i <= frame_->slotCount; ++i) {
        slotItem_[i - 1]->applyHidden(false);
        QorBeganMenu* menu = slotMenu_[i - 1];
        menu->stopAllActions();
        // Slots open 160 reference units apart: slot 1 flies to 300, slot 2 to 460, slot 3 to 620.
        engine::Vec2 to = refPoint(300.0f + 160.0f * static_cast<float>(i - 1), 60);
        engine::ActionInterval* fly = QorEaseBackOut::applyAction(QorMoveTo::applyMove(kBagFlight, to.x, to.y));
        if (i == 1) {
            menu->runAction(QorSequence::applySequence(QorShow::create(), fly, nullptr));
        } else {
            // Slot 3 waits 0.2 s and lands 0.7 s after the press. Its menu is shown before the
            // wait, so it is already visible at its starting place.
            float wait = kBagOpenStagger * static_cast<float>(i - 1);
            menu->runAction(
                QorSequence::applySequence(QorShow::create(), QorDelayTime::applyDelayTime(wait), fly, nullptr));
        }
    }
    bagState_ = 0;
    // This stop must come before scheduleBagRestore, which may put the restore on bagItem_ as an
    // action; the other way round it would be cancelled at once.
    if (frame_->stopBagItemsAfterOpen) {
        bagItem_->stopAllActions();
        bagOpenItem_->stopAllActions();
    }
    scheduleBagRestore(frame_->restoreAfterOpen);
    // A tool held by a finger keeps the other tools in the bag: a second
    // finger may open the bag, not take a second tool.
    if (heldSlot() == 0) func_ButtonEnabled();
}

template <class LayerBase>
void PhaseLayer<LayerBase>::closeBag() {
    // The tool buttons go off before they move, so none can be taken on its way back into the bag.
    func_ButtonDisabled();
    if (frame_->logBagToggle) engine::log("BAG OPEN: %d", bagState_);
    bagItem_->changeNormalImage("setting_open.png");
    for (int i = 1; i <= frame_->slotCount; ++i) {
        QorBeganMenu* menu = slotMenu_[i - 1];
        // A close during the opening flight turns the button back from where
        // it is instead of fighting the opening move.
        menu->stopAllActions();
        engine::Vec2 to = refPoint(100.0f + 10.0f * static_cast<float>(i - 1), 60);
        engine::ActionInterval* fly = QorEaseBackIn::applyAction(QorMoveTo::applyMove(kBagFlight, to.x, to.y));
        if (i == 1) {
            menu->runAction(QorSequence::applySequence(fly, QorHide::create(), nullptr));
        } else {
            // The menu is hidden closeDelay + 0.5 + hideDelay seconds after the press: with delays
            // of 0.1 and 0.2 that is 0.8 s. Slot 1 above has neither wait and hides as soon as it
            // lands.
            menu->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(frame_->closeDelay[i - 1]), fly,
                                                       QorDelayTime::applyDelayTime(frame_->hideDelay),
                                                       QorHide::create(), nullptr));
        }
    }
    scheduleBagRestore(frame_->restoreAfterClose);
    bagState_ = 1;
}

// The table picks where the wait lives. An item action ends with any stopAllActions on bagItem_,
// while the timer is scheduled on the layer itself.
template <class LayerBase>
void PhaseLayer<LayerBase>::scheduleBagRestore(float delay) {
    if (frame_->restoreKind == BagRestore::Timer) {
        QorTimer::QorScheduleOnce(this, schedule_selector(PhaseLayer::func_bag_close), delay);
    } else {
        bagItem_->runAction(QorSequence::applySequence(
            QorDelayTime::applyDelayTime(delay),
            QorCallFunc::create(this, callfunc_selector(PhaseLayer::func_bag_close)), nullptr));
    }
}

// Ends the picture change of a toggle, after an opening as well as after a closing. It moves no
// tools and leaves bagState_ alone.
template <class LayerBase>
void PhaseLayer<LayerBase>::func_bag_close() {
    if (!bagItem_) return;
    // Stopping comes first, so that the delayed show below is not cancelled with the old actions.
    bagItem_->stopAllActions();
    bagOpenItem_->stopAllActions();
    bagItem_->changeNormalImage("setting_close.png");
    if (frame_->showBagAfterRestore)
        bagItem_->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(0.1f), QorShow::create(), nullptr));
}

template <class LayerBase>
void PhaseLayer<LayerBase>::func_ButtonEnabled() {
    for (int i = 0; i < frame_->slotCount; ++i) {
        if (slotMenu_[i]) slotMenu_[i]->applyEnabled(true);
        if (slotItem_[i]) slotItem_[i]->applyEnabled(true);
    }
}

template <class LayerBase>
void PhaseLayer<LayerBase>::func_ButtonDisabled() {
    for (int i = 0; i < frame_->slotCount; ++i) {
        if (slotMenu_[i]) slotMenu_[i]->applyEnabled(false);
        if (slotItem_[i]) slotItem_[i]->applyEnabled(false);
    }
}

// Ends the use of each slot whose flag is exactly 1; other slots are skipped. With no slot in use
// it only turns touches back on, and the tool buttons keep their state.
template <class LayerBase>
void PhaseLayer<LayerBase>::func_normal_button_jelly() {
    this->setTouchEnabled(true);
    for (int i = 1; i <= frame_->slotCount; ++i) {
        if (inUse_[i - 1] != 1) continue;
        const phaseframe::ToolSlot& slot = frame_->slots[i - 1];
        QorButtonImage* item = slotItem_[i - 1];
        park(slotTool_[i - 1]);
        if (item) {
            item->changeNormalImage(slot.button);
            if (slot.restoreSelected) item->changeSelectedImage(slot.button);
            if (slot.stopItemBeforeRestore) item->stopAllActions();
            if (frame_->showMenuOnButtonRestore && slotMenu_[i - 1]) slotMenu_[i - 1]->applyHidden(false);
            // The jelly comes after the stops and picture changes, since a stopAllActions
            // following it could freeze the button in mid-squash.
            buttonJelly(item);
        }
        // The phase's extra steps run while the tool is not yet put away and the flag is still 1,
        // so they can still read both.
        restoreSlotExtras(i);
        tools_[i - 1].putAway();
        inUse_[i - 1] = 0;
        func_ButtonEnabled();
    }
}

template <class LayerBase>
void PhaseLayer<LayerBase>::func_Next_Phase(engine::Ref*) {
    stopPhaseSounds();
    QorSound::playEffect("Click.ogg");
    if (next_) {
        // The pulse repeats forever and would otherwise fight the jelly over the button's scale.
        next_->stopAllActions();
        buttonJelly(next_);
    }
    present(frame_->nextScene, QorTransitionSlideInRight);
}

template <class LayerBase>
void PhaseLayer<LayerBase>::func_Menu_Action(engine::Ref*) {
    stopPhaseSounds();
    QorSound::playEffect("btnpress.mp3");
    if (menu_) {
        menu_->stopAllActions();
        buttonJelly(menu_);
    }
    present(frame_->menuScene, QorTransitionSlideInLeft);
}

// Unlike Next and Menu, the back key passes no transition or duration. Sounds stop even when the
// table names no scene to go back to.
template <class LayerBase>
void PhaseLayer<LayerBase>::keyBackClicked() {
    stopPhaseSounds();
    if (frame_->stopEffectsOnBack) QorSound::stopAllEffects();
    if (frame_->backScene != SceneId::None)
        QorNavigation::presentView(phaseSurroundings().buildScene(frame_->backScene));
}

template <class LayerBase>
void PhaseLayer<LayerBase>::onExit() {
    // Covers departures that pass through no handler above. After one of them sceneSounds_ is
    // already empty, so the second call finds no scene sound to stop.
    stopPhaseSounds();
    LayerBase::onExit();
}

// An id of 0 is returned but not stored, so callers can wrap a play call without checking its
// result.
template <class LayerBase>
unsigned PhaseLayer<LayerBase>::keepSceneSound(unsigned id) {
    if (id != 0) sceneSounds_.push_back(id);
    return id;
}

// Stopping an id that already ended does nothing, so a sound stopped
// earlier is not stopped twice in the log.
template <class LayerBase>
void PhaseLayer<LayerBase>::stopPhaseSounds() {
    for (kit::HeldTool& t : tools_) t.stopSounds();
    for (unsigned id : sceneSounds_) QorSound::stopEffect(id);
    // Emptying the list keeps a later call from stopping the same ids again.
    sceneSounds_.clear();
}

template <class LayerBase>
void PhaseLayer<LayerBase>::ShakeAction(engine::Node* layer) {
    if (!layer) return;
    layer->stopAllActions();
    // The centre is read once, after the old actions stop, and every target is measured from it
    // rather than from the previous step. The final {0, 0} brings the layer back to it, so
    // repeating the turn causes no drift.
    const engine::Vec2 p = layer->getPosition();
    // The offsets grow with the window on each axis: at 2048 by 768, u is 2 and v is 1, so the
    // first move goes 2 across and 2 up.
    const float u = window().width / 1024.0f, v = window().height / 768.0f;
    const engine::Vec2 offsets[16] = {{u, 2 * v},  {0, -2 * v}, {-u, 0},     {u, v},  {u, 2 * v}, {0, -2 * v},
                                      {-u, 0},     {u, 3 * v},  {0, -2 * v}, {-u, 0}, {u, 3 * v}, {u, 3 * v},
                                      {0, -2 * v}, {-u, 0},     {u, 3 * v},  {0, 0}};
    std::vector<engine::FiniteTimeAction*> moves;
    moves.reserve(16);
    for (const engine::Vec2& d : offsets) moves.push_back(QorMoveTo::applyMove(0.1f, p.x + d.x, p.y + d.y));
    layer->runAction(QorRepeatForever::applyRepeatForever(QorSequence::fromList(moves)));
}

// The member bodies above are visible only in this .cpp, and the header declares these two
// instantiations extern. Another LayerBase needs a line in both places, or its calls will not
// link.
template class PhaseLayer<XTLayer>;
template class PhaseLayer<engine::Layer>;
