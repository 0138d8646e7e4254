#pragma once
// Linked shader programs kept on disk between runs (GL_OES_get_program_binary),
// so that a start need not run the driver's shader compiler. On Mesa the
// first compile of a process sets the compiler up, some 4 ms before the
// first frame; loading the linked program takes half a millisecond.
//
// A file holds one program, for one set of sources on one driver: anything
// else (another driver or version, other sources, a damaged file) is not
// used, and the program is compiled and stored again. Storing is best
// effort: the game goes on without the file.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdint>
#include <string>

namespace engine::gles2 {

struct ProgramBinaryFunctions {
    PFNGLGETPROGRAMBINARYOESPROC get = nullptr;
    PFNGLPROGRAMBINARYOESPROC load = nullptr;
};

class ProgramBinaryCache {
public:
    // Needs the context current; keeps nothing when the context offers no
    // program binaries or `folder` is empty.
    ProgramBinaryCache(std::string folder, ProgramBinaryFunctions functions);

    bool usable() const { return usable_; }
    // A linked program for these sources, or 0.
    GLuint load(const std::string& name, const char* vertex, const char* fragment) const;
    // Keeps a linked program for these sources; false when it cannot.
    bool store(const std::string& name, const char* vertex, const char* fragment, GLuint program) const;

private:
    std::string pathOf(const std::string& name) const;
    uint64_t keyOf(const char* vertex, const char* fragment) const;

    std::string folder_;
    ProgramBinaryFunctions gl_;
    std::string driver_;  // vendor, renderer and version of the context
    bool usable_ = false;
};

}  // namespace engine::gles2
