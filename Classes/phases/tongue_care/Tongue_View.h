#pragma once
// The phase 2 (tongue care), in its minimal form on the shared frame.
#include "phases/common/PlaceholderPhase.h"
#include "shell/SceneConstruction.h"

class Tongue_View : public PlaceholderPhase<XTLayer> {
public:
    QOR_SCENE_CREATORS(Tongue_View)
    Tongue_View();
    bool init() override;
};
