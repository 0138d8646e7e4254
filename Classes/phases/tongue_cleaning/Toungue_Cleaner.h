#pragma once
// The phase 3 (tongue cleaning), in its minimal form on the shared frame.
#include "phases/common/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Toungue_Cleaner : public PlaceholderPhase<XTLayer> {
public:
    QOR_SCENE_CREATORS(Toungue_Cleaner)
    Toungue_Cleaner();
    bool init() override;
};
