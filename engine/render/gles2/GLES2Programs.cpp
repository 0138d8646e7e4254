#include "engine/render/gles2/GLES2Programs.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/gles2/ProgramBinaryCache.h"

namespace engine::gles2 {
namespace {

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

// For quads drawn without their colour.
const char* kQuadVertexUncoloured = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_matrix * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
})";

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

const char* kColourFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
})";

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
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, v);
    glAttachShader(id, f);
    glBindAttribLocation(id, kAttribPosition, "a_position");
    glBindAttribLocation(id, kAttribTexCoord, "a_texCoord");
    glBindAttribLocation(id, kAttribColor, "a_color");
    glLinkProgram(id);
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

}  // namespace

Program buildProgram(ProgramKind kind, const ProgramBinaryCache* cache, bool* fromCache) {
    const char* vs = kind == ProgramKind::Mesh            ? kMeshVertex
                     : kind == ProgramKind::TexturedPlain ? kQuadVertexUncoloured
                                                          : kQuadVertex;
    const char* fs = kind == ProgramKind::Colour          ? kColourFragment
                     : kind == ProgramKind::TexturedPlain ? kPlainFragment
                                                          : kTexturedFragment;
    // The attribute locations are part of the linked program: the cache's
    // name changes with them.
    const char* name = kind == ProgramKind::Textured        ? "textured-1"
                       : kind == ProgramKind::TexturedPlain ? "textured-plain-1"
                       : kind == ProgramKind::Colour        ? "colour-1"
                                                            : "mesh-1";
    Program p;
    GLuint id = cache ? cache->load(name, vs, fs) : 0;
    if (fromCache) *fromCache = id != 0;
    if (!id) {
        id = compileAndLink(vs, fs);
        if (!id) return p;
        if (cache) cache->store(name, vs, fs, id);
    }
    p.id = id;
    p.uMatrix = glGetUniformLocation(id, "u_matrix");
    p.uTexture = glGetUniformLocation(id, "u_texture");
    return p;
}

}  // namespace engine::gles2
