#pragma once
// PhaseLayer: the frame every treatment phase is built on, written once and
// driven by the phase's PhaseFrameTable. It owns the Next and Menu buttons,
// the back key, the tool bag (bag button and tool buttons), the enabling and
// disabling of the tool buttons, the button restore that ends a tool's use,
// the button jelly, the Next button's pulse and the shake of a layer.
//
// LayerBase is XTLayer for the phases that take gestures and engine::Layer
// for the one that reads raw touches (Phase5).
//
// A phase builds its scene between frameBegin() and frameEnd(), calling the
// build steps below at the places its own order gives them. Its tools are
// picked up, dragged and let go through the tool kit's verbs (addTool,
// pickUpTool, noteMove, placeHeldTool, releaseTool); ToolKit.h tells how.
//
// Fingers. The frame owns the tools as HeldTool objects (HeldTool.h), each
// bound to the finger that took it, and it lets one finger at a time reach
// the phase's touch calls: the finger that holds a tool, or, with no tool
// held, the first finger down. Every other finger can only press what a
// free finger may press (Next, Menu, the bag: menus with touch handlers of
// their own); on the layer it does nothing, and its lift or cancel ends
// nothing. A tool taken by a second finger while the first was down on the
// layer makes the first let go there (its touch ends for the phase, as a
// cancel) before the second finger's touch begins.
//
// Leaving the phase (Next, Menu, the back key, or the scene leaving the
// stage any other way) stops, in one place, every sound its tools and its
// scene keep (HeldTool::loopSound, keepSceneSound).
#include <array>
#include <type_traits>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "phases/common/HeldTool.h"
#include "phases/common/PhaseFrameTable.h"
#include "phases/common/ToolKit.h"
#include "toolkit/XTLayer.h"

class QorBeganMenu;
class QorButton;
class QorButtonImage;

template <class LayerBase>
class PhaseLayer : public LayerBase {
public:
    // The frame's operations. Each has the forms its callers need: a plain
    // call, a timer (float) and a menu or action callback (Ref*).
    void func_bag_open();
    void func_bag_open(float) { func_bag_open(); }
    void func_bag_open(engine::Ref*) { func_bag_open(); }
    void func_bag_close();
    void func_bag_close(float) { func_bag_close(); }
    void func_ButtonEnabled();
    void func_ButtonDisabled();
    void func_normal_button_jelly();
    void func_normal_button_jelly(float) { func_normal_button_jelly(); }
    // The phase hook; nothing by default.
    virtual void func_empty_button_jelly() {}
    void func_empty_button_jelly(float) { func_empty_button_jelly(); }
    void func_Next_Phase(engine::Ref* sender = nullptr);
    void func_Menu_Action(engine::Ref* sender = nullptr);
    void EnableSettingButtons();
    // The endless shake of a layer around where it is now (1.6 s a turn).
    void ShakeAction(engine::Node* layer);
    void keyBackClicked() override;
    void onExit() override;

    // The engine's touch calls: the frame's dispatch of fingers (see above).
    void touchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesCancelled(const engine::TouchSet& touches, engine::Event* event) override;
    // Touch off: the layer will not see the lift of the fingers that are
    // down, so none of them leads any more and a held tool lets go of its
    // finger (it stays out until its restore).
    void setTouchEnabled(bool enabled) override;

    // Four 0.1 s squashes around k, after stopping the node's actions.
    static void buttonJelly(engine::Node* node);

    // State and nodes, for the phase and for tests.
    const phaseframe::PhaseFrameTable& frameTable() const { return *frame_; }
    int bagState() const { return bagState_; }
    int slotInUse(int slot) const { return validSlot(slot) ? inUse_[slot - 1] : 0; }
    void setSlotInUse(int slot, int flag) {
        if (validSlot(slot)) inUse_[slot - 1] = flag;
    }
    float returnDelay() const { return returnDelay_; }
    void setReturnDelay(float seconds) { returnDelay_ = seconds; }
    QorButton* nextButton() const { return next_; }
    QorButton* menuButton() const { return menu_; }
    QorButtonImage* bagItem() const { return bagItem_; }
    QorButtonImage* bagOpenItem() const { return bagOpenItem_; }
    QorButton* bagMenu() const { return bagMenu_; }
    QorButton* bagOpenMenu() const { return bagOpenMenu_; }
    QorBeganMenu* slotMenu(int slot) const { return validSlot(slot) ? slotMenu_[slot - 1] : nullptr; }
    QorButtonImage* slotItem(int slot) const { return validSlot(slot) ? slotItem_[slot - 1] : nullptr; }
    // The tool picture that the restore parks off screen (addTool sets it).
    void setSlotTool(int slot, engine::Node* tool) {
        if (validSlot(slot)) slotTool_[slot - 1] = tool;
    }

    // ---- The tool kit (ToolKit.h) and the held tools (HeldTool.h) ----
    // Registers a slot's tool nodes and its row of the phase's table.
    void addTool(int slot, const kit::ToolNodes& nodes, const kit::ToolPlaces& places);
    // What the slot's tool does with its finger's touches, and in which
    // space it reads them.
    void setToolSteps(int slot, kit::ToolSteps steps, kit::Space space);
    // The common pick-up: "Click.ogg", tool buttons off, touches on, in-use
    // flag, picture at its slot (probe shown), "empty_button.png" and the
    // button jelly, the icon flown in; the tool waits for its finger.
    void pickUpTool(int slot);
    // Every move, first: the return delay follows the finger.
    void noteMove(engine::Vec2 at) { returnDelay_ = kit::returnDelayAt(at); }
    // The held tool's picture and probe at their offsets from the finger;
    // the probe is hidden.
    void placeHeldTool(int slot, engine::Vec2 at) { heldTool(slot).place(at); }
    // The lift: touches off, the tool on its way home (HeldTool::goHome),
    // the sounds stopped, the button restore scheduled after the return
    // delay.
    void releaseTool(int slot, kit::Release how = {});
    void scheduleButtonRestore(float delay);
    kit::HeldTool& heldTool(int slot) { return tools_[validSlot(slot) ? slot - 1 : 0]; }
    const kit::HeldTool& heldTool(int slot) const { return tools_[validSlot(slot) ? slot - 1 : 0]; }
    const kit::ToolNodes& toolNodes(int slot) const { return heldTool(slot).nodes(); }
    const kit::ToolPlaces& toolPlaces(int slot) const { return heldTool(slot).places(); }
    // What a finger takes that is not in the bag (phase 6's bottles): held
    // and dispatched like the bag's tools, with no slot and no restore.
    kit::HeldTool& handTool() { return tools_[phaseframe::kMaxSlots]; }
    // The slot of the bag's tool bound to a finger now, 0 when none is.
    int heldSlot() const;
    // The touch id of the finger that leads the phase's touch calls, -1
    // when no finger does.
    int leadFinger() const { return lead_; }

    // The touch being delivered to the phase's calls, at its point in a
    // space (the window's GL points or this layer's node space); the last
    // such point when no touch is being delivered.
    engine::Vec2 fingerPoint(kit::Space space) const;
    // The frame's dispatch to the held tool, from inside the phase's touch
    // calls: when the touch being delivered is the held tool's finger, the
    // tool's moved step (false: the rest of the move is to be ignored), or
    // its ended step (cancelled for a cancel), which lets go of the finger.
    bool moveHeldTool();
    void endHeldTool();

    // A looping sound of the scene that no tool owns (a germ's crawl), kept
    // so that leaving the phase stops it. Returns the id.
    unsigned keepSceneSound(unsigned id);

protected:
    explicit PhaseLayer(const phaseframe::PhaseFrameTable& table) : frame_(&table) {}

    // Build steps. frameBegin: the host learns that a phase shows, the back
    // key is on, the bag is closed. frameEnd: touches on, the bag opens by
    // itself after 1.0 s, the host's more button hidden.
    void frameBegin();
    void buildNextButton();
    void buildMenuButton();
    void buildBag();
    void frameEnd();

    // Per-phase extra steps of the button restore, after the slot's jelly.
    virtual void restoreSlotExtras(int slot) {}
    // What the phase's touch calls receive from the frame's dispatch: the
    // lead finger's touch, alone in its set. XTLayer's calls by default;
    // a plain-layer phase overrides them (a cancel ends like a lift there).
    virtual void leadTouchesBegan(const engine::TouchSet& touches, engine::Event* event);
    virtual void leadTouchesMoved(const engine::TouchSet& touches, engine::Event* event);
    virtual void leadTouchesEnded(const engine::TouchSet& touches, engine::Event* event);
    virtual void leadTouchesCancelled(const engine::TouchSet& touches, engine::Event* event);

private:
    bool validSlot(int slot) const { return slot >= 1 && slot <= frame_->slotCount; }
    void openBag();
    void closeBag();
    void scheduleBagRestore(float delay);
    // Stops every sound the tools and the scene keep: the one place where a
    // phase that is left falls silent.
    void stopPhaseSounds();
    kit::HeldTool* waitingTool();
    kit::HeldTool* toolOfFinger(int touchId);
    void deliver(engine::TouchPhase phase, engine::Touch* touch, engine::Event* event);
    void forgetLead();
    engine::Vec2 pointIn(kit::Space space, const engine::Touch* touch) const;

    const phaseframe::PhaseFrameTable* frame_;
    int bagState_ = 0;
    std::array<int, phaseframe::kMaxSlots> inUse_{};
    float returnDelay_ = 0;
    QorButton* next_ = nullptr;
    QorButton* menu_ = nullptr;
    QorButton* bagMenu_ = nullptr;
    QorButton* bagOpenMenu_ = nullptr;
    QorButtonImage* bagItem_ = nullptr;
    QorButtonImage* bagOpenItem_ = nullptr;
    std::array<QorBeganMenu*, phaseframe::kMaxSlots> slotMenu_{};
    std::array<QorButtonImage*, phaseframe::kMaxSlots> slotItem_{};
    std::array<engine::Node*, phaseframe::kMaxSlots> slotTool_{};
    // The bag's tools by slot, then the hand's.
    std::array<kit::HeldTool, phaseframe::kMaxSlots + 1> tools_{};
    std::vector<unsigned> sceneSounds_;
    int lead_ = -1;
    // The touch being delivered to the phase's calls, and how.
    const engine::Touch* delivering_ = nullptr;
    // The lead finger's touch (owned by the source of touches, which keeps
    // it while the finger is down).
    engine::Touch* leadTouch_ = nullptr;
    bool cancelling_ = false;
    engine::Vec2 lastWindowPoint_;
    engine::Vec2 lastLayerPoint_;
    engine::TouchSet leadSet_;
};

extern template class PhaseLayer<XTLayer>;
extern template class PhaseLayer<engine::Layer>;
