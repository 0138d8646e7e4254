#pragma once
// The pictures each scene of the chain asks for while it runs: its own,
// including those it loads as it plays, and those of the scene it builds
// next. When a scene has taken over they are decoded ahead on the loader's
// threads and uploaded a few a frame, and the texture cache keeps them when
// it lets go of the others, so that no frame waits for a decode: not the
// next scene's first, not a picture that appears halfway through a phase.
// A picture missing here is still loaded when asked for, on the spot.
#include <array>
#include <string>
#include <vector>

#include "shell/SceneChain.h"

namespace ScenePictures {

struct Entry {
    SceneId scene;
    const char* kind;                                  // the class of the scene's layer
    std::vector<std::string> common;                   // whoever the patient
    std::array<std::vector<std::string>, 4> patients;  // patients 1 to 4's own
};

// The table, one entry per scene (written from the whole-game runs by
// tests/scripts/make-scene-pictures.py).
const std::vector<Entry>& table();

// The pictures of `scene` for `patient` (1 to 4; 0 or out of range: the
// common ones only).
std::vector<std::string> forScene(SceneId scene, int patient);

// Which scene of the chain this is; None for any other.
SceneId identify(const engine::Scene* scene);

// The running scene has taken over: its pictures are kept and decoded
// ahead (`patient` as forScene; SceneId::None keeps nothing).
void prepare(SceneId scene, int patient);
// A patient was chosen on patient selection: what patient selection asks
// for with that patient (phase 1's pictures) joins those kept and decoded
// ahead.
void preparePatient(int patient);

}  // namespace ScenePictures
