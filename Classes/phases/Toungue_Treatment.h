#pragma once
// Phase 4 (tongue treatment), in its minimal form.
#include "phases/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Toungue_Treatment : public PlaceholderPhase {
public:
    QOR_SCENE_CREATORS(Toungue_Treatment)
    bool init() override;
};
