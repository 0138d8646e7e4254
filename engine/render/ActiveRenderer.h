#pragma once
// The renderer that draws the frames, as the render layer sees it. The
// director hands its renderer over here whenever it changes and takes it
// back when it goes, so textures reach the renderer without reaching up to
// the director.
namespace engine {

class Renderer;

// The renderer handed over last; a null renderer of the render layer's own
// while none has been handed over (textures made before the director).
Renderer& activeRenderer();
// The handed-over renderer, or null when there is none (at the end of the
// process, after the director has gone).
Renderer* handedOverRenderer();
// Called by the director; null takes the renderer back.
void handOverRenderer(Renderer* renderer);

}  // namespace engine
