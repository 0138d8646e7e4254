#pragma once
#include "phases/common/PhaseFrameTable.h"

// Phase 3's frame: Next to phase 4, Menu to patient selection, the bag with
// the cleaner, the injection, the shock and the bug killer.
const phaseframe::PhaseFrameTable& toungueCleanerFrame();
