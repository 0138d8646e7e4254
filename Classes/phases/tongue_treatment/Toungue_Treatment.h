#pragma once
// The phase 4 (tongue treatment), in its minimal form on the shared frame.
#include "phases/common/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Toungue_Treatment : public PlaceholderPhase<XTLayer> {
public:
    QOR_SCENE_CREATORS(Toungue_Treatment)
    Toungue_Treatment();
    bool init() override;
};
