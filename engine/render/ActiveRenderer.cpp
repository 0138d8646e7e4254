/*
 * Keeps one unowned pointer to the current renderer; while it is null, callers share a
 * NullRenderer built on first use.
 */
#include "engine/render/ActiveRenderer.h"

#include "engine/render/NullRenderer.h"

namespace engine {
namespace {
Renderer* g_handedOver = nullptr;
}

Renderer& activeRenderer() {
    if (g_handedOver) return *g_handedOver;
    static NullRenderer fallback;
    return fallback;
}

Renderer* handedOverRenderer() {
    return g_handedOver;
}

void handOverRenderer(Renderer* renderer) {
    g_handedOver = renderer;
}

}  // namespace engine
