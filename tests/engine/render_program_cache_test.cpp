// Linked programs kept between runs: a kept program is loaded instead of
// compiled and draws what a compiled one draws; a damaged, foreign or
// missing file only means compiling again, and the file is replaced.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/gles2/ProgramBinaryCache.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {
namespace fs = std::filesystem;

class ProgramCacheTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        char pattern[] = "/tmp/ad-program-cache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        if (!makeCache(folder_)->usable()) GTEST_SKIP() << "the GL context offers no program binaries";
    }
    void TearDown() override {
        RenderTest::TearDown();
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    static std::unique_ptr<gles2::ProgramBinaryCache> makeCache(const std::string& folder) {
        gles2::ProgramBinaryFunctions gl;
        gl.get = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
        gl.load = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
        return std::make_unique<gles2::ProgramBinaryCache>(folder, gl);
    }

    // Builds the textured program through a cache on folder_; whether it
    // was loaded from the file.
    bool builtFromCache() {
        auto cache = makeCache(folder_);
        bool fromCache = false;
        gles2::Program p = gles2::buildProgram(gles2::ProgramKind::Textured, cache.get(), &fromCache);
        EXPECT_NE(p.id, 0u);
        EXPECT_GE(p.uMatrix, 0);
        glDeleteProgram(p.id);
        return fromCache;
    }

    std::string file() const { return folder_ + "/program-textured-1.bin"; }
    std::vector<char> fileBytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeFile(const std::vector<char>& bytes) const {
        std::ofstream(file(), std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<long>(bytes.size()));
    }

    std::string folder_;
};

TEST_F(ProgramCacheTest, AKeptProgramIsLoadedAndDrawsLikeACompiledOne) {
    EXPECT_FALSE(builtFromCache());
    ASSERT_TRUE(fs::exists(file()));
    EXPECT_TRUE(builtFromCache());

    // A renderer whose quad program comes from the file draws a tinted,
    // half-transparent sprite as the compiled program does.
    Director::instance().setRenderer(std::make_unique<GLES2Renderer>(makeCache(folder_)));
    show(tintedSpriteOverBlue());
    Director::instance().drawScene();
    // red * 128/255 + blue * 127/255, within a step of rounding
    EXPECT_TRUE(near(windowPixel(384, 512), {128, 0, 127, 255}, 2));
    EXPECT_TRUE(near(windowPixel(20, 20), {0, 0, 255, 255}, 0));
}

TEST_F(ProgramCacheTest, DamagedOrForeignFilesAreCompiledAgainAndReplaced) {
    ASSERT_FALSE(builtFromCache());
    const std::vector<char> good = fileBytes();
    ASSERT_GT(good.size(), 64u);
    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    auto changed = [&](size_t at) {
        std::vector<char> b = good;
        b[at] = static_cast<char>(b[at] ^ 0x5a);
        return b;
    };
    const Case cases[] = {
        {"empty", {}},
        {"header only", {good.begin(), good.begin() + 24}},
        {"cut short", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
        {"other magic", changed(0)},
        {"kept for other sources or another driver", changed(9)},
        {"a byte of the driver's changed", changed(good.size() - 20)},
        {"another binary format", changed(16)},
    };
    for (const Case& c : cases) {
        writeFile(c.bytes);
        EXPECT_FALSE(builtFromCache()) << c.name;
        EXPECT_TRUE(builtFromCache()) << c.name << ": the file was not replaced";
    }
}

TEST_F(ProgramCacheTest, AFolderThatCannotBeWrittenOnlyMeansCompiling) {
    auto cache = makeCache("/proc/no-such-folder");
    for (int i = 0; i < 2; ++i) {
        bool fromCache = true;
        gles2::Program p = gles2::buildProgram(gles2::ProgramKind::Textured, cache.get(), &fromCache);
        EXPECT_NE(p.id, 0u);
        EXPECT_FALSE(fromCache);
        glDeleteProgram(p.id);
    }
}

}  // namespace
}  // namespace engine::test
