#pragma once
// The phase 6 (feeding), in its minimal form on the shared frame.
#include "phases/common/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Phase6 : public PlaceholderPhase<XTLayer> {
public:
    QOR_SCENE_CREATORS(Phase6)
    Phase6();
    bool init() override;
};
