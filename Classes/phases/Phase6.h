#pragma once
// Phase 6 (feeding), in its minimal form.
#include "phases/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Phase6 : public PlaceholderPhase {
public:
    QOR_SCENE_CREATORS(Phase6)
    bool init() override;
};
