#pragma once
// Phase 1's place in the shared frame.
#include "phases/common/PhaseFrameTable.h"

const phaseframe::PhaseFrameTable& helloWorldFrame();
