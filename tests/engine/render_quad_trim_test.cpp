// Cutting a quad to the visible part of its texture: corners and texture
// coordinates of the part, quads kept whole, quads with nothing to show.
#include <gtest/gtest.h>

#include "engine/render/QuadTrim.h"

namespace engine {
namespace {

Vertex v(float x, float y, float u, float t, uint8_t alpha = 255) {
    return {x, y, u, t, {255, 255, 255, alpha}};
}

struct Corner {
    float x, y, u, v;
};

struct TrimCase {
    const char* name;
    Quad quad;
    UvBox box;
    Trim want;
    Corner bl, br, tl, tr;  // of the result
};

// A 100 x 100 point quad at (0, 0) showing the whole texture, v = 0 at the top.
const Quad kSquare{v(0, 0, 0, 1), v(100, 0, 1, 1), v(0, 100, 0, 0), v(100, 100, 1, 0)};
// The same turned by 90 degrees: u runs up the screen, v runs right.
const Quad kTurned{v(100, 0, 0, 0), v(100, 100, 1, 0), v(0, 0, 0, 1), v(0, 100, 1, 1)};
// Mirrored: u runs right to left.
const Quad kMirrored{v(0, 0, 1, 1), v(100, 0, 0, 1), v(0, 100, 1, 0), v(100, 100, 0, 0)};

const TrimCase kCases[] = {
    {"box covers the texture",
     kSquare,
     {0, 0, 1, 1},
     Trim::Whole,
     {0, 0, 0, 1},
     {100, 0, 1, 1},
     {0, 100, 0, 0},
     {100, 100, 1, 0}},
    {"centre quarter",
     kSquare,
     {0.25f, 0.25f, 0.75f, 0.75f},
     Trim::Part,
     {25, 25, 0.25f, 0.75f},
     {75, 25, 0.75f, 0.75f},
     {25, 75, 0.25f, 0.25f},
     {75, 75, 0.75f, 0.25f}},
    {"top half only",
     kSquare,
     {0, 0, 1, 0.5f},
     Trim::Part,
     {0, 50, 0, 0.5f},
     {100, 50, 1, 0.5f},
     {0, 100, 0, 0},
     {100, 100, 1, 0}},
    {"turned, left part of the texture",
     kTurned,
     {0, 0, 0.5f, 1},
     Trim::Part,
     {100, 0, 0, 0},
     {100, 50, 0.5f, 0},
     {0, 0, 0, 1},
     {0, 50, 0.5f, 1}},
    {"mirrored, left part of the texture",
     kMirrored,
     {0, 0, 0.25f, 1},
     Trim::Part,
     {75, 0, 0.25f, 1},
     {100, 0, 0, 1},
     {75, 100, 0.25f, 0},
     {100, 100, 0, 0}},
    {"box outside the quad's texels",
     Quad{v(0, 0, 0, 0.5f), v(50, 0, 0.5f, 0.5f), v(0, 50, 0, 0), v(50, 50, 0.5f, 0)},
     {0.6f, 0, 1, 1},
     Trim::Nothing,
     {},
     {},
     {},
     {}},
};

class QuadTrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(QuadTrimTest, CutsToTheBox) {
    const TrimCase& c = GetParam();
    Quad out{};
    ASSERT_EQ(trimToVisible(c.quad, c.box, out), c.want);
    if (c.want == Trim::Nothing) return;
    const Vertex* got[] = {&out.bl, &out.br, &out.tl, &out.tr};
    const Corner* want[] = {&c.bl, &c.br, &c.tl, &c.tr};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i]->x, want[i]->x, 1e-4f) << "corner " << i;
        EXPECT_NEAR(got[i]->y, want[i]->y, 1e-4f) << "corner " << i;
        EXPECT_NEAR(got[i]->u, want[i]->u, 1e-6f) << "corner " << i;
        EXPECT_NEAR(got[i]->v, want[i]->v, 1e-6f) << "corner " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Quads, QuadTrimTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    for (const char* c = info.param.name; *c; ++c) n += std::isalnum(*c) ? *c : '_';
    return n;
});

// What cannot be cut by one affine map stays as it was.
TEST(QuadTrim, KeepsQuadsItCannotCutExactly) {
    const UvBox box{0.25f, 0.25f, 0.75f, 0.75f};
    Quad out{};
    Quad tapered = kSquare;  // not a parallelogram
    tapered.tr.x = 80;
    EXPECT_EQ(trimToVisible(tapered, box, out), Trim::Whole);
    Quad shaded = kSquare;  // corners of different alpha
    shaded.tl.color.a = 10;
    EXPECT_EQ(trimToVisible(shaded, box, out), Trim::Whole);
    Quad sheared = kSquare;  // texture coordinates not along the sides
    sheared.tl.u = 0.1f;
    EXPECT_EQ(trimToVisible(sheared, box, out), Trim::Whole);
    EXPECT_EQ(out.tr.x, sheared.tr.x);
}

// An untouched side keeps its corners bit for bit (pixel-exact quads stay
// exact).
TEST(QuadTrim, SidesLeftAsTheyWereKeepTheirCorners) {
    const Quad q{v(10.1f, 20.3f, 0, 1), v(110.7f, 20.3f, 1, 1), v(10.1f, 90.9f, 0, 0), v(110.7f, 90.9f, 1, 0)};
    Quad out{};
    ASSERT_EQ(trimToVisible(q, {0, 0, 1, 0.5f}, out), Trim::Part);
    EXPECT_EQ(out.tl.x, 10.1f);
    EXPECT_EQ(out.tl.y, 90.9f);
    EXPECT_EQ(out.tr.x, 110.7f);
    EXPECT_EQ(out.tr.y, 90.9f);
}

}  // namespace
}  // namespace engine
