#pragma once
// The renderer's shader programs: textured quads with a colour per vertex,
// textured quads without colour, plain colour quads, and textured meshes
// with depth (grid effects, 3D-looking transitions).
#include <GLES2/gl2.h>

namespace engine::gles2 {

// Attribute locations, the same in every program.
inline constexpr GLuint kAttribPosition = 0;
inline constexpr GLuint kAttribTexCoord = 1;
inline constexpr GLuint kAttribColor = 2;

struct Program {
    GLuint id = 0;
    GLint uMatrix = -1;
    GLint uTexture = -1;
};

// TexturedPlain is Textured without the colour: the same pixels when every
// vertex of a batch is white, without interpolating and multiplying a
// colour for every pixel.
enum class ProgramKind { Textured, TexturedPlain, Colour, Mesh, Count };

class ProgramBinaryCache;

// Loads one program from `cache` when it holds it, else compiles and links
// it (and keeps it there); id 0 (and a log line) on failure. `fromCache`
// tells which way it came.
Program buildProgram(ProgramKind kind, const ProgramBinaryCache* cache = nullptr, bool* fromCache = nullptr);

}  // namespace engine::gles2
