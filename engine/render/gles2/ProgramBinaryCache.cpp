/*
 * Saves a linked GL program as a file and restores it, using a file only when its header fits the
 * present driver and sources. The constructor decides once whether the cache can work and records
 * the driver's strings; until that succeeds, load and store refuse at once. Both derive the path
 * from the name and the key from driver and sources, so they must agree on the byte layout. A load
 * that fails gives 0, which leaves the caller to build the program itself.
 */
#include "engine/render/gles2/ProgramBinaryCache.h"

#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine::gles2 {
namespace {

// File layout: magic, key of the sources and driver, binary format, size,
// then the driver's bytes.
constexpr char kMagic[8] = {'A', 'D', 'P', 'R', 'O', 'G', '0', '1'};
// Comes to 8 + 8 + 4 + 4 = 24 bytes; the reads in load and the writes in store must change with
// it.
constexpr size_t kHeaderSize = sizeof kMagic + 8 + 4 + 4;

uint64_t fnv1a(uint64_t hash, const char* text) {
    for (const char* c = text; *c; ++c) hash = (hash ^ static_cast<uint8_t>(*c)) * 1099511628211ull;
    return (hash ^ 0xffu) * 1099511628211ull;  // ends every text, so "ab"+"c" differs from "a"+"bc"
}

// Turns a null from glGetString into an empty text, since strstr and std::string must not be given
// null.
const char* glString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

// Low byte first on any processor, as get32 reads it: 0x01020304 is written 04 03 02 01.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t get32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace

ProgramBinaryCache::ProgramBinaryCache(std::string folder, ProgramBinaryFunctions functions)
    : folder_(std::move(folder)), gl_(functions) {
    if (folder_.empty() || !gl_.get || !gl_.load) return;
    if (!std::strstr(glString(GL_EXTENSIONS), "GL_OES_get_program_binary")) return;
    GLint formats = 0;
    // This query is valid only with the extension, hence the test above; formats stays 0 if it
    // fails.
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    if (formats <= 0) return;
    driver_ = std::string(glString(GL_VENDOR)) + '\n' + glString(GL_RENDERER) + '\n' + glString(GL_VERSION);
    if (folder_.back() != '/') folder_ += '/';
    usable_ = true;
}

std::string ProgramBinaryCache::pathOf(const std::string& name) const {
    return folder_ + "program-" + name + ".bin";
}

uint64_t ProgramBinaryCache::keyOf(const char* vertex, const char* fragment) const {
    // Each hash continues from the one before. The name is not part of the key: it only picks the
    // file, so new sources under an old name replace that file.
    return fnv1a(fnv1a(fnv1a(14695981039346656037ull, driver_.c_str()), vertex), fragment);
}

GLuint ProgramBinaryCache::load(const std::string& name, const char* vertex, const char* fragment) const {
    if (!usable_) return 0;
    auto bytes = FileUtils::instance().readFile(pathOf(name));
    // The length test comes first, so that the magic and the header fields read below lie inside
    // the buffer.
    if (!bytes || bytes->size() < kHeaderSize || std::memcmp(bytes->data(), kMagic, sizeof kMagic) != 0) return 0;
    const uint8_t* p = bytes->data() + sizeof kMagic;
    const uint64_t key = uint64_t{get32(p)} | (uint64_t{get32(p + 4)} << 32);
    const GLenum format = get32(p + 8);
    const uint32_t size = get32(p + 12);
    // A cut or lengthened file fails here: a size field of 1000 needs a file of exactly 1024
    // bytes.
    if (key != keyOf(vertex, fragment) || size != bytes->size() - kHeaderSize) return 0;
    // Drain errors of earlier calls, so that only this load's count below.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint program = glCreateProgram();
    gl_.load(program, format, bytes->data() + kHeaderSize, static_cast<GLint>(size));
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (glGetError() != GL_NO_ERROR || !linked) {
        // The driver refused it (its own check of the bytes, or another
        // version): compiled again, and the file replaced.
        glDeleteProgram(program);
        return 0;
    }
    // Now the caller's to delete; the cache keeps no record of it.
    return program;
}

bool ProgramBinaryCache::store(const std::string& name, const char* vertex, const char* fragment,
                               GLuint program) const {
    if (!usable_ || !program) return false;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    if (length <= 0) return false;
    std::vector<uint8_t> binary(static_cast<size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    gl_.get(program, length, &written, &format, binary.data());
    if (written <= 0) return false;
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    const uint64_t key = keyOf(vertex, fragment);
    put32(out, static_cast<uint32_t>(key));
    put32(out, static_cast<uint32_t>(key >> 32));
    put32(out, format);
    put32(out, static_cast<uint32_t>(written));
    // The driver may write fewer bytes than the length it announced; only the written ones are
    // kept, and the size field counts those.
    out.insert(out.end(), binary.begin(), binary.begin() + written);
    std::string error;
    if (!FileUtils::writeFileAtomically(pathOf(name), out, &error)) {
        logDebug("GLES2: program %s not kept for the next start: %s", name, error);
        return false;
    }
    return true;
}

}  // namespace engine::gles2
