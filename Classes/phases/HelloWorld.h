#pragma once
// Phase 1 (teeth), in its minimal form.
#include "phases/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class HelloWorld : public PlaceholderPhase {
public:
    QOR_SCENE_CREATORS(HelloWorld)
    bool init() override;
};
