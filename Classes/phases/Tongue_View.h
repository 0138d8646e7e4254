#pragma once
// Phase 2 (tongue care), in its minimal form.
#include "phases/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Tongue_View : public PlaceholderPhase {
public:
    QOR_SCENE_CREATORS(Tongue_View)
    bool init() override;
};
