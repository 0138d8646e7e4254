// Only the textured-quad program is built with the renderer; plain colour
// quads and meshes get theirs on their first draw, which may come frames
// later or after a lost context, and must draw what they always drew.
#include <array>

#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

Quad square(float x, float y, float side, Color4B c) {
    return {{x, y, 0, 0, c}, {x + side, y, 1, 0, c}, {x, y + side, 0, 1, c}, {x + side, y + side, 1, 1, c}};
}

// A frame that draws a textured square at (100, 100), then whatever `more`
// draws, and reads the pixels at the centres of the three squares.
template <typename Draw>
std::array<Color4B, 3> frame(Renderer& r, Texture2D* texture, Draw more) {
    r.beginFrame({0, 0, 0, 1});
    const Quad textured = square(100, 100, 40, {255, 255, 255, 255});
    r.drawQuads(texture, kBlendAlpha, {&textured, 1});
    more();
    r.flush();
    std::array<Color4B, 3> out{};
    const int at[3][2] = {{120, 120}, {320, 120}, {520, 120}};
    for (int i = 0; i < 3; ++i) {
        uint8_t p[4] = {};
        r.readPixels(at[i][0], at[i][1], 1, 1, p);
        out[static_cast<size_t>(i)] = {p[0], p[1], p[2], p[3]};
    }
    return out;
}

TEST_F(RenderTest, ColourAndMeshProgramsDrawOnTheirFirstUseFramesLater) {
    Texture2D* green = solidTexture("green", {0, 255, 0, 255}, 40, 40);
    Renderer& r = renderer();
    const Quad red = square(300, 100, 40, {255, 0, 0, 255});
    // A mesh of one square without a texture: the white texel tinted blue.
    const Color4B blue{0, 0, 255, 255};
    const std::array<Vertex3, 4> mesh{
        {{500, 100, 0, 0, 0, blue}, {540, 100, 0, 1, 0, blue}, {500, 140, 0, 0, 1, blue}, {540, 140, 0, 1, 1, blue}}};
    const std::array<uint16_t, 6> indices{0, 1, 2, 1, 3, 2};
    auto both = [&] {
        r.drawQuads(nullptr, kBlendAlpha, {&red, 1});
        r.drawMesh(nullptr, kBlendAlpha, mesh, indices, false);
    };

    // Two frames of textured quads only, then the other two programs.
    for (int i = 0; i < 2; ++i) {
        auto px = frame(r, green, [] {});
        EXPECT_TRUE(near(px[0], {0, 255, 0, 255}, 0));
        EXPECT_TRUE(near(px[1], {0, 0, 0, 255}, 0));
    }
    auto px = frame(r, green, both);
    EXPECT_TRUE(near(px[0], {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(px[1], {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(px[2], {0, 0, 255, 255}, 0));

    // A new context forgets the programs: they are built again on use.
    std::string error;
    ASSERT_TRUE(window_->recreateContext(&error)) << error;
    green = solidTexture("green again", {0, 255, 0, 255}, 40, 40);
    px = frame(r, green, both);
    EXPECT_TRUE(near(px[0], {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(px[1], {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(px[2], {0, 0, 255, 255}, 0));
}

}  // namespace
}  // namespace engine::test
