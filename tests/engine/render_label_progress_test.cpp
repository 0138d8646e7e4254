// Text labels and progress timers.
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

const char* kFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

TEST_F(RenderTest, LabelWrapsInItsBoxAndTakesTheNodeColour) {
    // The test measures and draws real glyphs, so without this font it is skipped and not failed.
    if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "fonts-sil-andika is not installed";
    Label* line = Label::create("Hello", kFont, 40);
    ASSERT_GT(line->getContentSize().width, 40);
    float lineHeight = line->getContentSize().height;
    Label* box =
        Label::create("A rather long message that cannot fit on one line", kFont, 20, 200, TextAlignment::Center);
    EXPECT_FLOAT_EQ(box->getContentSize().width, 200);
    // The line above is set at 40 and this box at 20, so one line here is about half as high.
    // Being higher than the big line takes at least three wrapped lines or so.
    EXPECT_GT(box->getContentSize().height, lineHeight);  // several lines of size 20

    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({0, 0, 0, 255}));
    Label* big = Label::create("HHHH", kFont, 120);
    big->setColor({255, 0, 0});
    big->setPosition(384, 512);
    scene->addChild(big);
    show(scene);
    Director::instance().drawScene();
    // The label hangs directly in the scene, so its box is used as window pixels as it is. The
    // casts to int drop fractions, and the buffer and the read share the same w and h.
    Rect area = big->boundingBox();
    int w = static_cast<int>(area.size.width), h = static_cast<int>(area.size.height);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    renderer().readPixels(static_cast<int>(area.minX()), static_cast<int>(area.minY()), w, h, px.data());
    int red = 0, other = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        // The limit of 200 leaves out the dim pixels along the edges of the strokes, where red is
        // mixed with the black background. Such pixels still have no green or blue, so they do not
        // count as other either.
        if (px[i] > 200 && px[i + 1] == 0 && px[i + 2] == 0) ++red;
        if (px[i + 1] > 0 || px[i + 2] > 0) ++other;
    }
    EXPECT_GT(red, w * h / 10);  // the strokes of the letters, in red
    EXPECT_EQ(other, 0);         // white text tinted red has no green or blue
}

TEST(LabelNoFont, AMissingFontGivesAnEmptyLabelAndOneLogLine) {
    // The capture has to be in place before the first label, which causes the one log line; the
    // second label with the same font must add none.
    LogCapture logs;
    Label* a = Label::create("text", "no-such-font.ttf", 20);
    Label* b = Label::create("more", "no-such-font.ttf", 20);
    EXPECT_EQ(a->getContentSize().width, 0);
    EXPECT_EQ(b->getTexture(), nullptr);
    EXPECT_EQ(logs.count("no-such-font.ttf"), 1);
    // No scene takes these labels over, so draining the pool is what lets go of them.
    AutoreleasePool::instance().drain();
}

TEST(ProgressTimerBar, ShownPartFollowsMidpointAndRate) {
    struct Case {
        Vec2 mid, rate;
        float percent;
        Rect want;
    };
    // On each axis the shown size is rate * percent + (1 - rate), and the start is midpoint * (1 -
    // size). For the second row, x gives 0.25 and 1 * 0.75 = 0.75, while y has rate 0 and stays
    // whole from 0 to 1.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 50, {0, 0, 0.5f, 1}},       // grows from the left
        {{1, 1}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},  // from the right
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {{0, 0}, {0, 1}, 100, {0, 0, 1, 1}},
        {{0, 0}, {0, 1}, 0, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // The sprite needs no texture: the rectangle is in fractions of the picture, from 0 to 1,
        // not in points.
        ProgressTimer* p = ProgressTimer::create(Sprite::create());
        p->setType(ProgressTimerType::Bar);
        p->setMidpoint(c.mid);
        p->setBarChangeRate(c.rate);
        p->setPercentage(c.percent);
        Rect r = p->barRect();
        EXPECT_NEAR(r.minX(), c.want.minX(), 1e-5) << c.percent;
        EXPECT_NEAR(r.minY(), c.want.minY(), 1e-5) << c.percent;
        EXPECT_NEAR(r.size.width, c.want.size.width, 1e-5) << c.percent;
        EXPECT_NEAR(r.size.height, c.want.size.height, 1e-5) << c.percent;
    }
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, RadialProgressRevealsClockwiseFromTwelve) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({0, 0, 0, 255}));
    ProgressTimer* p =
        ProgressTimer::create(Sprite::createWithTexture(solidTexture("w", {255, 255, 255, 255}, 400, 400)));
    p->setType(ProgressTimerType::Radial);
    // 25 percent is a 90 degree sweep, exactly the top right quarter. The picture covers x
    // 184..584 and y 312..712, and the samples lie 100 points from its centre on both axes, in the
    // middle of each quarter and far from the sweep's edge.
    p->setPercentage(25);
    p->setPosition(384, 512);
    scene->addChild(p);
    show(scene);
    Director::instance().drawScene();
    EXPECT_TRUE(near(windowPixel(484, 612), {255, 255, 255, 255}, 0));  // top right quarter
    EXPECT_TRUE(near(windowPixel(284, 612), {0, 0, 0, 255}, 0));        // top left: not yet
    EXPECT_TRUE(near(windowPixel(484, 412), {0, 0, 0, 255}, 0));        // bottom right: not yet
    // 75 percent is 270 degrees, which leaves only the top left quarter hidden.
    p->setPercentage(75);
    Director::instance().drawScene();
    EXPECT_TRUE(near(windowPixel(284, 412), {255, 255, 255, 255}, 0));  // bottom left: done
    EXPECT_TRUE(near(windowPixel(284, 612), {0, 0, 0, 255}, 0));        // top left: still hidden
}

}  // namespace
}  // namespace engine::test
