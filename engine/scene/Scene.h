#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. Covers the window; positioned by its origin, with
// its anchor (the centre by default) as the pivot of scaling.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;
    static Scene* create();
    bool init() override;

    // Scenes (transitions included) alive in the process: one once a scene
    // has the stage to itself, two or three while a transition runs. A
    // larger number means that something holds a scene that left.
    static int liveCount();
};

}  // namespace engine
