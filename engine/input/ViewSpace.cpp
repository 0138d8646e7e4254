#include "engine/input/ViewSpace.h"

namespace engine {
namespace {
// The design height before a director sets one: the game's 1024.
float g_designHeight = 1024.0f;
}  // namespace

void setViewDesignHeight(float height) {
    g_designHeight = height;
}

float viewDesignHeight() {
    return g_designHeight;
}

}  // namespace engine
