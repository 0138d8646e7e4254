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
#include <array>
#include <type_traits>

#include "engine/scene/Layer.h"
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
    // The locked look: the tool buttons dimmed, for a lock that lasts longer
    // than a tool's use (phase 4 keeps them off while a plaster waits for
    // its drawing view), so a child sees they are asleep. The next
    // func_ButtonEnabled ends it.
    void applyLockedLook(bool locked);
    bool checkLockedLook() const { return lockedLook_; }

    // The reward: four times a second from the end of the build the phase
    // is asked whether its own treatments are all done; the first time they
    // are, it cheers (Cheer.h), once per visit.
    void func_check_treatments(float dt = 0);
    bool checkRewarded() const { return rewarded_; }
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
    // A touch the system takes away ends like a lift, so that a held tool
    // goes back to the bag. XTLayer does this for the gesture phases; the
    // plain-layer phase gets it here.
    void touchesCancelled(const engine::TouchSet& touches, engine::Event* event) override {
        if constexpr (std::is_same_v<LayerBase, engine::Layer>)
            this->touchesEnded(touches, event);
        else
            LayerBase::touchesCancelled(touches, event);
    }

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

    // ---- The tool kit (ToolKit.h) ----
    // Registers a slot's tool nodes and its row of the phase's table.
    void addTool(int slot, const kit::ToolNodes& nodes, const kit::ToolPlaces& places);
    // The common pick-up: "Click.ogg", tool buttons off, touches on, in-use
    // flag, picture at its slot (probe shown), "empty_button.png" and the
    // button jelly, the icon flown in.
    void pickUpTool(int slot);
    // Every move, first: the return delay follows the finger.
    void noteMove(engine::Vec2 at) { returnDelay_ = kit::returnDelayAt(at); }
    // The held tool's picture and probe at their offsets from the finger;
    // the probe is hidden.
    void placeHeldTool(int slot, engine::Vec2 at);
    // The lift: touches off, the picture glides back over the return delay
    // then waits 0.5 s, the probe parked, the icon out, the sounds stopped,
    // the button restore scheduled after the return delay.
    void releaseTool(int slot, kit::Release how = {});
    void scheduleButtonRestore(float delay);
    const kit::ToolNodes& toolNodes(int slot) const { return kitNodes_[validSlot(slot) ? slot - 1 : 0]; }
    const kit::ToolPlaces& toolPlaces(int slot) const { return kitPlaces_[validSlot(slot) ? slot - 1 : 0]; }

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
    // Steps before the click of Next and of Menu (phase 2's germ sound).
    virtual void beforeNextPhase() {}
    virtual void beforeMenuAction() {}
    // Steps before the back key leaves (phase 1's held tool's sound).
    virtual void beforeBackKey() {}
    // Whether the phase's own treatments are all done (each phase says),
    // and its cheer (the figure's phases add the happy face, phase 6 cheers
    // the whole treatment).
    virtual bool treatmentsDone() const { return false; }
    virtual void cheer();

private:
    bool validSlot(int slot) const { return slot >= 1 && slot <= frame_->slotCount; }
    void openBag();
    void closeBag();
    void scheduleBagRestore(float delay);

    const phaseframe::PhaseFrameTable* frame_;
    int bagState_ = 0;
    bool lockedLook_ = false;
    bool rewarded_ = false;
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
    std::array<kit::ToolNodes, phaseframe::kMaxSlots> kitNodes_{};
    std::array<kit::ToolPlaces, phaseframe::kMaxSlots> kitPlaces_{};
};

extern template class PhaseLayer<XTLayer>;
extern template class PhaseLayer<engine::Layer>;
