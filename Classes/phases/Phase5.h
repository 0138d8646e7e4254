#pragma once
// Phase 5 (mouth inspection), in its minimal form.
#include "phases/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Phase5 : public PlaceholderPhase {
public:
    QOR_SCENE_CREATORS(Phase5)
    bool init() override;
};
