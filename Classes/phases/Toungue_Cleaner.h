#pragma once
// Phase 3 (tongue cleaning), in its minimal form.
#include "phases/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Toungue_Cleaner : public PlaceholderPhase {
public:
    QOR_SCENE_CREATORS(Toungue_Cleaner)
    bool init() override;
};
