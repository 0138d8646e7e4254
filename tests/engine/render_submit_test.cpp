// Handing the driver its work every few thousand quads splits a large batch
// into draw calls of that many quads; the window must come out byte for
// byte as when the whole frame is handed over at its end.
#include <vector>

#include "tests/CaseNames.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

struct Case {
    const char* name;
    int submitEvery;  // quads; 0: only at the end of the frame
    int drawCalls;    // for 10,000 sprites of one picture
};

const Case kCases[] = {
    {"at the end of the frame", 0, 1},
    {"every 4096 quads", 4096, 3},
    {"every 10000 quads", 10000, 1},
    {"every 3333 quads", 3333, 4},
};

class SubmitTest : public RenderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SubmitTest, SplitsDrawsAndKeepsPixels) {
    const Case& c = GetParam();
    Texture2D* tex = TextureCache::instance().addImage(noiseImage(13, 11, 5), "noise");
    Scene* scene = Scene::create();
    // Overlapping, half transparent, at fractional places: the order of
    // drawing shows in every pixel they share.
    for (int i = 0; i < 10000; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(static_cast<float>(i % 97) * 7.3f + 20.0f, static_cast<float>(i / 97) * 9.1f + 30.0f);
        s->setOpacity(static_cast<uint8_t>(60 + i % 190));
        scene->addChild(s);
    }
    show(scene);

    gles2().setSubmitEvery(0);
    std::vector<uint8_t> atEnd = drawnWindow();
    gles2().setSubmitEvery(c.submitEvery);
    std::vector<uint8_t> split = drawnWindow();
    EXPECT_EQ(renderer().stats().drawCalls, c.drawCalls);
    EXPECT_TRUE(split == atEnd) << "handing work over during the frame changed pixels";
}

INSTANTIATE_TEST_SUITE_P(Cases, SubmitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return casenames::sanitize(info.param.name); });

}  // namespace
}  // namespace engine::test
