#pragma once
#include "phases/common/PhaseFrameTable.h"

// Phase 6's frame: the Menu button and the back key, no Next and no bag.
const phaseframe::PhaseFrameTable& phase6Frame();
