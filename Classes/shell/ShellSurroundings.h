#pragma once
// The phase kit's surroundings as the shell gives them: the window of the
// screen fitting, the patient chosen on patient selection (`select_char`)
// and the scenes of the scene chain.
#include "phases/common/PhaseSurroundings.h"

class ShellSurroundings final : public PhaseSurroundings {
public:
    engine::Size window() const override;
    int patient() const override;
    engine::Scene* buildScene(SceneId id) const override;
};
