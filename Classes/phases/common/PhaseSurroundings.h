#pragma once
// What the phase kit and the phases need from the game around them: the
// fitting of the layout to the window, the chosen patient, and the building
// of the scene a button leads to. The game gives the kit one object at
// start-up (Classes/game); the kit never reaches for the application shell.
//
// Until something is given, a stand-in answers: the 768 x 1024 design
// window, no patient (phases then show the first patient's rows), and no
// scene to move to; it says so once in the log.
#include "engine/base/Math.h"
#include "phases/common/SceneId.h"

namespace engine {
class Scene;
}

class PhaseSurroundings {
public:
    virtual ~PhaseSurroundings() = default;
    // The window W x H that every position and scale is worked out from.
    virtual engine::Size window() const = 0;
    // The patient: 1 hippo, 2 elephant, 3 frog, 4 giraffe; 0 before a choice.
    virtual int patient() const = 0;
    // A new instance of the named scene; null for None or when it cannot be
    // built.
    virtual engine::Scene* buildScene(SceneId id) const = 0;
};

// Gives the kit its surroundings; the object must outlive every phase
// (the game's assembly keeps one for the life of the process). Null goes
// back to the stand-in.
void givePhaseSurroundings(const PhaseSurroundings* surroundings);
const PhaseSurroundings& phaseSurroundings();
