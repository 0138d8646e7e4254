// The plaster drawing view on headless GL: what Right writes to
// "Save_Temp.png" and what the tongue plaster shows, pixel by pixel.
// Colours are compared within 24 (the sum of the three channels'
// differences) unless said otherwise: the brush's soft rim and the
// plaster's own shading blur the edges a little.
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/platform/Image.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/scene/RenderTexture.h"
#include "phase4_fixture.h"

using gametest::Phase4Test;

namespace {

constexpr int kTolerance = 24;

struct Rgba {
    int r, g, b, a;
};

class ViewOnGl : public Phase4Test {
public:
    void SetUp() override {
        Phase4Test::SetUp();
        if (!std::filesystem::is_directory(std::filesystem::path(AD_BINARY_DIR) / "Resources"))
            GTEST_SKIP() << "the built assets are needed: the design is compared pixel by pixel";
        window_ = std::make_unique<engine::SdlWindow>();
        std::string error;
        if (!window_->open(768, 1024, true, &error)) {
            window_.reset();
            GTEST_SKIP() << "no headless GL ES 2 context on this machine: " << error;
        }
    }
    void TearDown() override {
        Phase4Test::TearDown();
        if (window_) window_->close();
    }

    static Rgba at(const engine::Image& img, int x, int y) {  // y from the top
        const uint8_t* px = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        return {px[0], px[1], px[2], px[3]};
    }
    static int difference(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
    engine::Image saved() {
        auto img = engine::Image::load(savePath());
        EXPECT_TRUE(img.has_value()) << "no picture at " << savePath();
        return img.value_or(engine::Image{});
    }
    // The middle of the saved design, where the strokes of paintStroke()
    // run (a few pixels below the picture's centre row: the design is
    // taken around (384, 510) window points).
    static Rgba middle(const engine::Image& img) { return at(img, img.width / 2, img.height / 2 + 2); }
    // The tongue plaster drawn alone, upright.
    engine::Image tonguePlasterPicture() {
        QorImage* plaster = tt->tonguePlaster();
        engine::RefPtr<engine::RenderTexture> rt = engine::RenderTexture::create(768, 1024);
        const engine::Vec2 was = plaster->getPosition();
        const float rotation = plaster->getRotation();
        plaster->setPosition(384, 512);
        plaster->setRotation(0);
        rt->beginWithClear(0, 0, 0, 0);
        rt->drawNode(plaster);
        rt->end();
        plaster->setPosition(was);
        plaster->setRotation(rotation);
        return rt->newImage().value_or(engine::Image{});
    }
    static Rgba colourOf(int bottle) {
        const Rgba colours[] = {{219, 39, 87, 255},  {91, 217, 28, 255},  {124, 0, 237, 255}, {30, 41, 216, 255},
                                {111, 13, 69, 255},  {210, 34, 152, 255}, {35, 92, 57, 255},  {75, 169, 222, 255},
                                {177, 15, 250, 255}, {220, 39, 57, 255}};
        return colours[bottle - 1];
    }
    // The plain plaster's middle, from its own picture.
    static Rgba plainMiddle() {
        auto plain = engine::Image::load("plaster1.png");
        EXPECT_TRUE(plain.has_value());
        return plain ? at(*plain, plain->width / 2, plain->height / 2 + 2) : Rgba{};
    }

    // Right has closed the view: the bottles leave, a tap opens it again
    // and its bottles and buttons come to rest.
    void reopen() {
        wait(0.5);
        tapPlaster();
        wait(2.0);
        ASSERT_TRUE(tt->designOpen());
    }
    // Pixels of the plaster's outline stroke, (255, 146, 40) in its
    // picture, within kTolerance and opaque.
    static int borderPixels(const engine::Image& img) {
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const Rgba p = at(img, x, y);
                n += p.a == 255 && difference(p, {255, 146, 40, 255}) <= kTolerance;
            }
        return n;
    }
    // Pixels of two pictures of one size that differ by more than
    // kTolerance in what they show (colour times alpha) or by more than
    // kAlphaTolerance in alpha. A different size differs everywhere.
    static constexpr int kAlphaTolerance = 8;
    static Rgba shown(Rgba p) { return {p.r * p.a / 255, p.g * p.a / 255, p.b * p.a / 255, p.a}; }
    static int differingPixels(const engine::Image& a, const engine::Image& b) {
        if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const Rgba p = at(a, x, y), q = at(b, x, y);
                n += std::abs(p.a - q.a) > kAlphaTolerance || difference(shown(p), shown(q)) > kTolerance;
            }
        return n;
    }

    std::unique_ptr<engine::SdlWindow> window_;
};

class PaintWith : public ViewOnGl, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(PaintWith, TheSavedDesignShowsTheBottlesColourInsideAndNothingOutside) {
    const int bottle = GetParam();
    openView(1);
    paintStroke(bottle);
    press(tt->rightMenu());
    const engine::Image img = saved();
    ASSERT_FALSE(img.empty());
    const Rgba mid = middle(img);
    EXPECT_LE(difference(mid, colourOf(bottle)), kTolerance) << "got " << mid.r << "," << mid.g << "," << mid.b;
    EXPECT_EQ(mid.a, 255);
    // Outside the rounded outline: the corners are clear.
    for (auto [x, y] : {std::pair{0, 0}, {img.width - 1, 0}, {0, img.height - 1}, {img.width - 1, img.height - 1}})
        EXPECT_EQ(at(img, x, y).a, 0) << x << "," << y;
    // The plaster's rounded ends are whole: the outline's left and right
    // ends lie inside the picture, with clear columns beyond them.
    int leftmost = img.width, rightmost = -1;
    for (int x = 0; x < img.width; ++x)
        if (at(img, x, img.height / 2).a > 128) {
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
    EXPECT_GT(leftmost, 0);
    EXPECT_LT(rightmost, img.width - 1);

    // The tongue plaster shows the same design.
    const engine::Image tongue = tonguePlasterPicture();
    const Rgba onTongue = at(tongue, 384, 512 - 2);
    EXPECT_LE(difference(onTongue, colourOf(bottle)), kTolerance)
        << "got " << onTongue.r << "," << onTongue.g << "," << onTongue.b;
}

INSTANTIATE_TEST_SUITE_P(Phase4, PaintWith, ::testing::Values(1, 4, 8),
                         [](const auto& info) { return "Bottle" + std::to_string(info.param); });

TEST_F(ViewOnGl, RightWithoutPaintingOrAfterEraserGivesThePlainPlaster) {
    openView(1);
    press(tt->rightMenu());
    EXPECT_LE(difference(middle(saved()), plainMiddle()), kTolerance);

    // A design, then Eraser and Right: plain again, and the file is new.
    wait(0.5);  // the bottles have left
    tapPlaster();
    wait(2.0);
    ASSERT_TRUE(tt->designOpen());
    paintStroke(3);
    press(tt->rightMenu());
    const Rgba m = middle(saved());
    EXPECT_LE(difference(m, colourOf(3)), kTolerance) << m.r << "," << m.g << "," << m.b << "," << m.a;
    wait(0.5);
    tapPlaster();
    wait(2.0);
    press(tt->eraserMenu());
    press(tt->rightMenu());
    EXPECT_LE(difference(middle(saved()), plainMiddle()), kTolerance);
}

// The saved picture has the plaster picture's size and holds the whole
// outline with its stroke; and opening the view and closing it again
// without painting changes neither the file nor the tongue's plaster,
// however often it is done: for the plain plaster and for a design
// painted at the first visit (bottle 0: nothing painted).
class RoundsAfter : public ViewOnGl, public ::testing::WithParamInterface<int> {};

TEST_P(RoundsAfter, OpenAndRightWithoutPaintingKeepThePlasterAsItWas) {
    const int bottle = GetParam();
    auto plain = engine::Image::load("plaster1.png");
    ASSERT_TRUE(plain.has_value());
    const int plainBorder = borderPixels(*plain);
    ASSERT_GT(plainBorder, 1000) << "the plaster's picture has its stroke";

    openView(1);
    if (bottle) paintStroke(bottle);
    press(tt->rightMenu());
    const engine::Image first = saved();
    ASSERT_EQ(first.width, plain->width);
    ASSERT_EQ(first.height, plain->height);
    // The stroke runs across the middle, clear of the outline.
    EXPECT_GE(borderPixels(first), plainBorder * 97 / 100) << "of " << plainBorder;
    if (bottle) {
        EXPECT_LE(difference(middle(first), colourOf(bottle)), kTolerance);
    } else {
        EXPECT_LE(differingPixels(first, *plain), first.width * first.height / 100);
    }
    const engine::Image tongueFirst = tonguePlasterPicture();

    for (int round = 2; round <= 5; ++round) {
        reopen();
        press(tt->rightMenu());
        const engine::Image again = saved();
        EXPECT_EQ(differingPixels(again, first), 0) << "round " << round;
        EXPECT_EQ(borderPixels(again), borderPixels(first)) << "round " << round;
        EXPECT_EQ(differingPixels(tonguePlasterPicture(), tongueFirst), 0) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Phase4, RoundsAfter, ::testing::Values(0, 4),
                         [](const auto& info) { return "Bottle" + std::to_string(info.param); });

TEST_F(ViewOnGl, TheNextOpeningStartsFromTheDesignAndEachRightOverwritesTheFile) {
    openView(4);
    paintStroke(1);
    press(tt->rightMenu());
    EXPECT_LE(difference(middle(saved()), colourOf(1)), kTolerance);
    wait(0.5);
    tapPlaster();
    wait(2.0);
    paintStroke(4, 30);  // above the first stroke, which stays
    press(tt->rightMenu());
    const engine::Image img = saved();
    EXPECT_LE(difference(middle(img), colourOf(1)), kTolerance) << "the first stroke kept";
}

TEST_F(ViewOnGl, AnUnwritableDataFolderLogsOneLineAndTheGameGoesOn) {
    openView(1);
    // A folder inside a plain file can be made by no one.
    const std::string file = savePath() + ".file";
    { std::ofstream(file) << "not a folder"; }
    engine::FileUtils::instance().setWritablePath(file + "/inside/");
    paintStroke(2);
    log().clear();
    press(tt->rightMenu());
    int lines = 0;
    for (const engine::LogLine& l : log().lines()) lines += l.text.find("Save_Temp.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(tt->designOpen());
    const Rgba onTongue = at(tonguePlasterPicture(), 384, 512 - 2);
    EXPECT_LE(difference(onTongue, colourOf(2)), kTolerance) << "the design still shows on the tongue";
}

TEST_F(ViewOnGl, TheTonguePlasterKeepsItsDesignAfterALostContext) {
    openView(1);
    paintStroke(8);
    press(tt->rightMenu());
    std::string error;
    ASSERT_TRUE(window_->recreateContext(&error)) << error;
    step();
    const Rgba onTongue = at(tonguePlasterPicture(), 384, 512 - 2);
    EXPECT_LE(difference(onTongue, colourOf(8)), kTolerance)
        << "got " << onTongue.r << "," << onTongue.g << "," << onTongue.b;
}
