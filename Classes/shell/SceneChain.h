#pragma once
// The fixed chain of scenes (phases/common/SceneId.h names them). The
// shell builds its own scenes (splash, main menu, patient selection); the
// phases are made known to it by the game's assembly, so the shell includes
// no phase.
#include "phases/common/SceneId.h"

namespace engine {
class Scene;
}

using SceneBuilder = engine::Scene* (*)();

// Makes `build` the builder of a phase's scene (a later call for the same
// id replaces it; the shell's own scenes cannot be replaced).
void registerScene(SceneId id, SceneBuilder build);

// A new instance of the scene; null for None, for a phase nobody registered
// (said in the log) or when it cannot be built.
engine::Scene* buildScene(SceneId id);
