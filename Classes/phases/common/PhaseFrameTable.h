#pragma once
// What one treatment phase puts into the frame that all phases share: where
// its Next and Menu buttons and its bag sit, the tools of its bag, the
// timings of the bag's animations and where its buttons lead. Each phase
// keeps its table in a small file of its own; PhaseLayer reads it.
//
// A phase writes its table as a FrameTable<Phase>: its tool buttons are
// ToolButton<Phase> rows, whose pick-ups are methods of that phase, so a
// table that names another phase's method does not compile. Where the
// buttons lead is a SceneId of the scene chain (phases/common/SceneId.h).
#include <array>
#include <initializer_list>

#include "engine/base/Selectors.h"
#include "phases/common/Layout.h"
#include "phases/common/SceneId.h"

namespace phaseframe {

inline constexpr int kMaxSlots = 5;
// The engine's default z-order: nodes keep their order of creation.
inline constexpr int kDefaultZ = 0;

using Spot = RefPoint;

enum class MenuButton {
    None,     // no Menu button at all
    Hidden,   // it exists but is never seen (phase 1)
    Visible,  // top left, leads to patient selection
};

// How the bag's picture comes back after a toggle.
enum class BagRestore {
    Timer,       // a one-shot timer on the layer (phase 1)
    ItemAction,  // a delay and a call run on the visible bag item
};

template <class Phase>
struct FrameTable;

// One tool button of the bag, as the frame reads it. Its pick-up is set
// only through FrameTable<Phase>, with a method of that phase.
struct ToolSlot {
    const char* button = nullptr;        // the bag button's picture
    bool restoreSelected = false;        // the restore also resets the selected picture
    bool stopItemBeforeRestore = false;  // the restore first stops the item's actions
    // The phase's pick-up, called on touch-down.
    engine::SEL_MenuHandler pickUp() const { return pickUp_; }

private:
    template <class Phase>
    friend struct FrameTable;
    engine::SEL_MenuHandler pickUp_ = nullptr;
};

// A tool button as a phase's table writes it.
template <class Phase>
struct ToolButton {
    const char* button = nullptr;
    void (Phase::*pickUp)(engine::Ref*) = nullptr;
    bool restoreSelected = false;
    bool stopItemBeforeRestore = false;
};

struct PhaseFrameTable {
    int phase = 0;

    bool hasNext = false;
    Spot next;
    MenuButton menu = MenuButton::None;
    Spot menuAt{120, 600};

    bool hasBag = false;
    Spot bag{100, 60};
    int slotCount = 0;
    std::array<ToolSlot, kMaxSlots> slots{};
    // Closing: slot i >= 2 waits closeDelay[i-1] before flying back, then
    // hideDelay before it hides. closeDelay[0] is unused (slot 1 goes at once).
    std::array<float, kMaxSlots> closeDelay{};
    float hideDelay = 0;
    BagRestore restoreKind = BagRestore::ItemAction;
    float restoreAfterOpen = 0, restoreAfterClose = 0;
    // The z-order of the bag menus and items; phase 1 raises its bag.
    int bagZ = kDefaultZ;
    // Phase 1's bag, step by step.
    bool toolMenusAboveBag = false;        // the tool menus one above bagZ
    bool logBagToggle = false;             // "BAG OPEN: %d" at each toggle
    bool stopBagItemsAfterOpen = false;    // the bag items stopped again once open
    bool showBagAfterRestore = false;      // 0.1 s after the picture restore, show
    bool showMenuOnButtonRestore = false;  // the button restore shows the tool's menu

    bool stopEffectsOnBack = true;
    SceneId nextScene = SceneId::None;
    SceneId menuScene = SceneId::None;
    SceneId backScene = SceneId::None;
};

template <class Phase>
struct FrameTable : PhaseFrameTable {
    // The bag's tool buttons, slot 1 first.
    void setTools(std::initializer_list<ToolButton<Phase>> tools) {
        slotCount = 0;
        for (const ToolButton<Phase>& tool : tools) {
            if (slotCount == kMaxSlots) break;
            ToolSlot& slot = slots[static_cast<size_t>(slotCount++)];
            slot.button = tool.button;
            slot.restoreSelected = tool.restoreSelected;
            slot.stopItemBeforeRestore = tool.stopItemBeforeRestore;
            slot.pickUp_ = static_cast<engine::SEL_MenuHandler>(tool.pickUp);
        }
    }
    // One slot's pick-up (1-based).
    void setPickUp(int slot, void (Phase::*pickUp)(engine::Ref*)) {
        if (slot >= 1 && slot <= slotCount)
            slots[static_cast<size_t>(slot - 1)].pickUp_ = static_cast<engine::SEL_MenuHandler>(pickUp);
    }
};

}  // namespace phaseframe
