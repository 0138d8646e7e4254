#pragma once
// A scene that shows what the renderer does, built from generated pictures
// (no asset files needed): a field of alpha-blended sprites, a particle
// fountain, a title wobbling under a Liquid grid effect, a text label,
// a radial progress timer and a render texture. Used for screenshots and
// to try the renderer on a new machine.
#include <string>

namespace engine {

class Scene;

// `font` is the TrueType font for the label (a resource name or a path).
Scene* makeRenderDemoScene(const std::string& font);

}  // namespace engine
