#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. Covers the window; positioned by its origin, with
// its anchor (the centre by default) as the pivot of scaling.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
