// The tool kit's verbs (ToolKit.h): the pick-up, drag and lift steps that
// the phases' tools share.
#include "phases/common/PhaseFitting.h"
#include "phases/common/PhaseLayer.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;

namespace kit {

// One coordinate past 350 is enough for the short delay: a finger at reference (400, 100) gets
// 0.35 s, one at (100, 100) gets 0.65 s. The comparison is strict, so exactly (350, 350) still
// counts as the corner.
float returnDelayAt(engine::Vec2 at) {
    return at.x > refX(350) || at.y > refY(350) ? 0.35f : 0.65f;
}

engine::Vec2 offsetFrom(engine::Vec2 at, Offset d) {
    if (d.units == Offset::Units::Points) return {at.x + d.dX, at.y + d.dY};
    const engine::Vec2 p = toPoints({d.dX, d.dY});
    return {at.x + p.x, at.y + p.y};
}

void sizeProbe(engine::Node* probe, float side) {
    if (!probe) return;
    // The scale is set from the content width, not multiplied onto the present scale: a width of 4
    // and a side of 60 give 15. The same factor serves both axes, so a picture that is not square
    // touches a box that is not square. A zero width would divide by zero, so such a probe keeps
    // its scale.
    const float across = probe->getContentSize().width;
    if (across > 0) probe->setScale(side / across);
}

}  // namespace kit

namespace {

constexpr float kIconFlight = 0.5f;
constexpr const char* kEmptyButton = "empty_button.png";

void reorder(engine::Node* node, int z) {
    if (engine::Node* parent = node->getParent()) parent->reorderChild(node, z);
}

void flyTo(engine::Node* node, RefPoint to, float seconds) {
    if (!node) return;
    // A flight still running would pull the node towards its old goal while the new move runs.
    node->stopAllActions();
    const engine::Vec2 p = toPoints(to);
    node->runAction(QorMoveTo::applyMove(seconds, p.x, p.y));
}

}  // namespace

template <class LayerBase>
void PhaseLayer<LayerBase>::addTool(int slot, const kit::ToolNodes& nodes, const kit::ToolPlaces& places) {
    // Slots count from 1 and the arrays from 0, so the check must come before any `slot - 1`
    // index.
    if (!validSlot(slot)) return;
    tools_[slot - 1].setUp(slot, nodes, places);
    slotTool_[slot - 1] = nodes.picture;
}

template <class LayerBase>
void PhaseLayer<LayerBase>::setToolSteps(int slot, kit::ToolSteps steps, kit::Space space) {
    if (validSlot(slot)) tools_[slot - 1].setSteps(std::move(steps), space);
}

template <class LayerBase>
void PhaseLayer<LayerBase>::pickUpTool(int slot) {
    if (!validSlot(slot)) return;
    kit::HeldTool& held = tools_[slot - 1];
    const kit::ToolNodes& nodes = held.nodes();
    const kit::ToolPlaces& places = held.places();
    QorSound::playEffect("Click.ogg");
    func_ButtonDisabled();
    this->setTouchEnabled(true);
    inUse_[slot - 1] = 1;
    held.take();

    // A bag drawn above the scene's default z-order (phase 1's) lifts the
    // held tool one above its buttons.
    const bool raise = frame_->bagZ != phaseframe::kDefaultZ && slotMenu_[0];
    // The first slot's menu stands for the whole row, whichever tool is taken. With that menu at z
    // 5, picture and probe both go to 6; without a raise their order is left alone.
    const int z = raise ? slotMenu_[0]->getZOrder() + 1 : 0;
    if (engine::Node* picture = nodes.picture) {
        // The glide home from an earlier use may still be running and would drag the picture off
        // its slot.
        picture->stopAllActions();
        QorBeganMenu* menu = slotMenu_[slot - 1];
        // The menu's position is read at this moment, so a bag that has moved since the build
        // still gives the right spot. Without a menu the fixed slot is used, even with `atButton`
        // set.
        const engine::Vec2 at =
            places.atButton && menu ? kit::offsetFrom(menu->getPosition(), places.buttonShift) : toPoints(places.slot);
        picture->setPosition(at);
        if (raise) reorder(picture, z);
    }
    if (engine::Node* probe = nodes.probe) {
        probe->setVisible(true);
        if (raise) reorder(probe, z);
    }

    if (QorButtonImage* button = slotItem_[slot - 1]) {
        if (places.emptySelectedToo) {
            // Must come before buttonJelly below, or it would stop the jelly as well.
            button->stopAllActions();
            button->changeSelectedImage(kEmptyButton);
        }
        button->changeNormalImage(kEmptyButton);
        buttonJelly(button);
    }
    flyTo(nodes.icon, places.iconIn, kIconFlight);
}

template <class LayerBase>
void PhaseLayer<LayerBase>::releaseTool(int slot, kit::Release how) {
    if (!validSlot(slot)) return;
    kit::HeldTool& held = tools_[slot - 1];
    this->setTouchEnabled(false);
    // The glide and the button restore below take the same `returnDelay_`, so the buttons come
    // back to match the tool's return. Changing one delay alone would break that.
    held.goHome(returnDelay_, how.stopPicture);
    if (how.stopSounds) {
        QorSound::stopAllEffects();
        held.stopSounds();
    }
    scheduleButtonRestore(returnDelay_);
}

template <class LayerBase>
void PhaseLayer<LayerBase>::scheduleButtonRestore(float delay) {
    QorTimer::QorScheduleOnce(this, schedule_selector(PhaseLayer::func_normal_button_jelly), delay);
}

// The class itself is instantiated in PhaseLayer.cpp; these are the verbs
// defined here, for both kinds of phase layer.
template void PhaseLayer<XTLayer>::addTool(int, const kit::ToolNodes&, const kit::ToolPlaces&);
// The bodies above are visible only in this file, so a verb called from other files needs a line
// here for both layer bases; leaving one out shows up as an unresolved symbol when linking.
template void PhaseLayer<XTLayer>::setToolSteps(int, kit::ToolSteps, kit::Space);
template void PhaseLayer<XTLayer>::pickUpTool(int);
template void PhaseLayer<XTLayer>::releaseTool(int, kit::Release);
template void PhaseLayer<XTLayer>::scheduleButtonRestore(float);
template void PhaseLayer<engine::Layer>::addTool(int, const kit::ToolNodes&, const kit::ToolPlaces&);
template void PhaseLayer<engine::Layer>::setToolSteps(int, kit::ToolSteps, kit::Space);
template void PhaseLayer<engine::Layer>::pickUpTool(int);
template void PhaseLayer<engine::Layer>::releaseTool(int, kit::Release);
template void PhaseLayer<engine::Layer>::scheduleButtonRestore(float);
