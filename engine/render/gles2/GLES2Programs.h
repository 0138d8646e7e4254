#pragma once
// The renderer's shader programs: textured quads with a colour per vertex,
// textured quads with one colour for the whole batch or none, plain colour
// quads, and textured meshes with depth (grid effects, 3D-looking
// transitions).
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
    GLint uColor = -1;  // TexturedTint only
};

// TexturedTint multiplies the texture by a uniform colour and TexturedPlain
// not at all: the pixels are those of Textured when every vertex of a batch
// has that colour, and a software rasteriser can run such shaders on its
// fast path for 8-bit pictures (a colour that varies per pixel keeps it
// off that path).
enum class ProgramKind { Textured, TexturedTint, TexturedPlain, Colour, Mesh, Count };

// Compiles and links one program; id 0 (and a log line) on failure.
Program buildProgram(ProgramKind kind);

}  // namespace engine::gles2
