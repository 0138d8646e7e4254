/*
 * Builds the shader programs for textured, tinted, plain colour and mesh drawing. buildProgram
 * picks the sources for a kind, tries the binary cache if there is one, and otherwise compiles,
 * links and stores the result. It then looks up the uniforms, whichever way the program came. GL
 * calls run throughout, so a context must be current.
 */
#include "engine/render/gles2/GLES2Programs.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/gles2/ProgramBinaryCache.h"

namespace engine::gles2 {
namespace {

// The a_ names must match those bound in compileAndLink and the u_ names those looked up in
// buildProgram. The varyings must match the fragment shaders paired with this one in sourcesOf.
const char* kQuadVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_matrix;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_matrix * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// For quads drawn without their colour, or with one for the whole draw.
const char* kQuadVertexUncoloured = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_matrix * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
})";

// Passes z on, so a perspective matrix can use it. It writes the same varyings as kQuadVertex and
// so can share kTexturedFragment.
const char* kMeshVertex = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_matrix;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_matrix * vec4(a_position, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Multiplies each channel, alpha included: a texel alpha of 0.5 under a vertex alpha of 0.5 gives
// 0.25.
const char* kTexturedFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

const char* kPlainFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

const char* kTintFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform lowp vec4 u_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * u_color;
})";

// Has no sampler, so the u_texture lookup for this program gives -1.
const char* kColourFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
})";

// Returns 0 on failure, with the log written and the shader already deleted, so the caller has
// nothing to free for it.
GLuint compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[512] = {};
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log("GLES2: shader does not compile: %s", std::string(buf));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint compileAndLink(const char* vs, const char* fs) {
    GLuint v = compile(GL_VERTEX_SHADER, vs);
    GLuint f = compile(GL_FRAGMENT_SHADER, fs);
    // Both shaders are compiled before this test, so errors in either reach the log, and the one
    // that did compile is freed.
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, v);
    glAttachShader(id, f);
    // Bindings take effect only at the next link, so they must come before glLinkProgram. Binding
    // a name that a shader lacks, such as a_color in the uncoloured one, is harmless.
    glBindAttribLocation(id, kAttribPosition, "a_position");
    glBindAttribLocation(id, kAttribTexCoord, "a_texCoord");
    glBindAttribLocation(id, kAttribColor, "a_color");
    glLinkProgram(id);
    // The shaders are only marked here; GL frees them once the program they are attached to is
    // deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[512] = {};
        glGetProgramInfoLog(id, sizeof buf, nullptr, buf);
        log("GLES2: program does not link: %s", std::string(buf));
        glDeleteProgram(id);
        return 0;
    }
    return id;
}

// The sources of each kind, and the name it is kept under in the cache.
// The attribute locations are part of the linked program: a name changes
// with them.
struct ProgramSources {
    const char* vertex;
    const char* fragment;
    const char* name;
};

ProgramSources sourcesOf(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Textured:
            return {kQuadVertex, kTexturedFragment, "textured-1"};
        case ProgramKind::TexturedPlain:
            return {kQuadVertexUncoloured, kPlainFragment, "textured-plain-1"};
        case ProgramKind::TexturedTint:
            return {kQuadVertexUncoloured, kTintFragment, "textured-tint-1"};
        case ProgramKind::Colour:
            return {kQuadVertex, kColourFragment, "colour-1"};
        // Mesh leaves the switch for the return below, which also gives Count, not a real kind, a
        // valid result.
        case ProgramKind::Mesh:
        case ProgramKind::Count:
            break;
    }
    return {kMeshVertex, kTexturedFragment, "mesh-1"};
}

}  // namespace

Program buildProgram(ProgramKind kind, const ProgramBinaryCache* cache, bool* fromCache) {
    const auto [vs, fs, name] = sourcesOf(kind);
    Program p;
    GLuint id = cache ? cache->load(name, vs, fs) : 0;
    if (fromCache) *fromCache = id != 0;
    if (!id) {
        id = compileAndLink(vs, fs);
        // Returns the Program with its defaults, and nothing is stored in the cache.
        if (!id) return p;
        if (cache) cache->store(name, vs, fs, id);
    }
    p.id = id;
    // Looked up after every load or link, since locations belong to the linked program. A uniform
    // the program lacks gives -1, which glUniform calls ignore.
    p.uMatrix = glGetUniformLocation(id, "u_matrix");
    p.uTexture = glGetUniformLocation(id, "u_texture");
    p.uColor = glGetUniformLocation(id, "u_color");
    return p;
}

}  // namespace engine::gles2
