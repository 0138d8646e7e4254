#pragma once
// What one treatment phase puts into the frame that all phases share: where
// its Next and Menu buttons and its bag sit, the tools of its bag, the
// timings of the bag's animations and where its buttons lead. Each phase
// keeps its table in a small file of its own; PhaseLayer reads it.
#include <array>

#include "engine/base/Selectors.h"

namespace engine {
class Scene;
}

namespace phaseframe {

inline constexpr int kMaxSlots = 5;
// The engine's default z-order: nodes keep their order of creation.
inline constexpr int kDefaultZ = 0;

using SceneMaker = engine::Scene* (*)();

struct Spot {
    float X = 0, Y = 0;  // reference units
};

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

struct ToolSlot {
    const char* button = nullptr;              // the bag button's picture
    engine::SEL_MenuHandler pickUp = nullptr;  // the phase's pick-up, called on touch-down
    bool restoreSelected = false;              // the restore also resets the selected picture
    bool stopItemBeforeRestore = false;        // the restore first stops the item's actions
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
    // Phase 1 only: the z-order of the bag menus and items (the tool menus
    // sit one above), the "BAG OPEN" log line, a second stop of the bag
    // items when opening, the 0.1 s show after the picture restore and
    // the tool menus shown again by the button restore.
    int bagZ = kDefaultZ;
    bool phaseOneBag = false;

    bool stopEffectsOnBack = true;
    SceneMaker nextScene = nullptr;
    SceneMaker menuScene = nullptr;
    SceneMaker backScene = nullptr;
};

}  // namespace phaseframe
