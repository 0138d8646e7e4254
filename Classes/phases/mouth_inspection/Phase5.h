#pragma once
// Phase 5 (mouth inspection), in its minimal form on the shared frame. It
// reads raw touches, so it is built on the engine's layer.
#include "phases/common/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Phase5 : public PlaceholderPhase<engine::Layer> {
public:
    QOR_SCENE_CREATORS(Phase5)
    Phase5();
    bool init() override;
};
