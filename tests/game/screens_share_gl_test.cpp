// The main menu's share drawn on headless GL: the saved picture shows the
// menu without its share, sound and play buttons, and the host is asked to
// share only a picture that was saved.
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/platform/desktop/SdlWindow.h"
#include "engine/scene/RenderTexture.h"
#include "screens_fixture.h"
#include "shell/MainScreen.h"
#include "toolkit/QorImage.h"

using screenstest::ScreensTest;

namespace {

class ShareOnGl : public ScreensTest {
public:
    void SetUp() override {
        ScreensTest::SetUp();
        if (!std::filesystem::is_directory(std::filesystem::path(AD_BINARY_DIR) / "Resources"))
            GTEST_SKIP() << "the built assets are needed: the capture is compared pixel by pixel";
        window_ = std::make_unique<engine::SdlWindow>();
        std::string error;
        if (!window_->open(768, 1024, true, &error)) {
            window_.reset();
            GTEST_SKIP() << "no headless GL ES 2 context on this machine: " << error;
        }
    }
    void TearDown() override {
        ScreensTest::TearDown();
        if (window_) window_->close();
    }

    // The menu after its entrance, ready to share.
    MainScreen* menuAtRest() {
        MainScreen* menu = startAt<MainScreen>();
        wait(3.0);
        forget();
        return menu;
    }
    // Touches the share button and keeps the finger down. The grown-ups'
    // gate comes first: a parent holds both its spots (in reference units)
    // until it opens, and the capture is made on that frame.
    void pressShare(MainScreen* menu) {
        engine::Vec2 p = menu->sharePicture()->getPosition();
        sendView(engine::TouchPhase::Began, director().convertToUI(p));
        down(2, 170, 384);
        down(3, 854, 384);
        for (int frame = 0; frame < 150 && !log().contains("gate: passed"); ++frame) step();
        ASSERT_TRUE(log().contains("gate: passed"));
        up(2, 170, 384);
        up(3, 854, 384);
    }

    static engine::Image capture(engine::Node* layer) {
        engine::RefPtr<engine::RenderTexture> rt = engine::RenderTexture::create(768, 1024);
        rt->beginWithClear(0, 0, 0, 1);
        rt->drawNode(layer);
        rt->end();
        auto image = rt->newImage();
        EXPECT_TRUE(image.has_value());
        return image.value_or(engine::Image{});
    }
    // RGB of an upright picture at a layer point (y up).
    static engine::Color4B rgbAt(const engine::Image& img, engine::Vec2 p) {
        int x = static_cast<int>(p.x), y = img.height - 1 - static_cast<int>(p.y);
        const uint8_t* px = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        return {px[0], px[1], px[2], 255};
    }
    static int difference(engine::Color4B a, engine::Color4B b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    std::string sharePath() const { return engine::FileUtils::instance().writablePath() + MainScreen::kShareFile; }

    std::unique_ptr<engine::SdlWindow> window_;
};

TEST_F(ShareOnGl, CaptureShowsNoneOfTheButtons) {
    MainScreen* menu = menuAtRest();
    pressShare(menu);
    auto saved = engine::Image::load(sharePath());
    ASSERT_TRUE(saved.has_value()) << "no picture at " << sharePath();
    ASSERT_EQ(saved->width, 768);
    ASSERT_EQ(saved->height, 1024);

    // The same moment drawn twice by the test: with the buttons and without.
    engine::Image with = capture(menu);
    QorImage* buttons[] = {menu->sharePicture(), menu->soundPicture(), menu->playPicture()};
    for (QorImage* b : buttons) b->applyHidden(true);
    engine::Image without = capture(menu);
    for (QorImage* b : buttons) b->applyHidden(false);

    for (QorImage* b : buttons) {
        SCOPED_TRACE(shows(b));
        engine::Vec2 c = b->getPosition();
        // The centre and four points half way to the box's edges; the
        // buttons are opaque there and unlike the background behind them.
        engine::Rect box = b->boundingBox();
        float dx = box.size.width / 4, dy = box.size.height / 4;
        int differs = 0;
        for (engine::Vec2 p : {c, engine::Vec2{c.x - dx, c.y}, engine::Vec2{c.x + dx, c.y}, engine::Vec2{c.x, c.y - dy},
                               engine::Vec2{c.x, c.y + dy}}) {
            // Tolerance 3 per channel sum: the saved file went through an
            // RGB PNG, the test's captures did not.
            EXPECT_LE(difference(rgbAt(*saved, p), rgbAt(without, p)), 3) << p.x << "," << p.y;
            if (difference(rgbAt(with, p), rgbAt(without, p)) > 30) ++differs;
        }
        EXPECT_GE(differs, 3) << "the button must show in a capture with it, or the check proves nothing";
    }
}

TEST_F(ShareOnGl, TheHostIsAskedToShareOnlyASavedPicture) {
    struct Case {
        const char* name;
        bool writable;
    };
    for (const Case& c : {Case{"writable folder", true}, Case{"folder that cannot be written", false}}) {
        SCOPED_TRACE(c.name);
        MainScreen* menu = menuAtRest();
        ASSERT_FALSE(director().renderer().isNull()) << "the failure must come from the folder, not from GL";
        std::string keep = engine::FileUtils::instance().writablePath();
        if (!c.writable) {
            // The folder's place is taken by a plain file.
            std::ofstream(keep + "blocker") << "x";
            engine::FileUtils::instance().setWritablePath(keep + "blocker/data");
        }
        // A banner squeeze on the running scene is left as it was.
        director().getRunningScene()->setScaleY(0.92f);
        pressShare(menu);
        EXPECT_FLOAT_EQ(director().getRunningScene()->getScaleY(), 0.92f);
        std::vector<std::string> calls = hostCalls();
        bool asked = std::find(calls.begin(), calls.end(), "SaveImageAndroidJNI") != calls.end();
        EXPECT_EQ(asked, c.writable);
        if (c.writable) {
            auto saved = engine::Image::load(sharePath());
            EXPECT_TRUE(saved && saved->width == 768 && saved->height == 1024);
        } else {
            EXPECT_TRUE(log().contains("could not be saved, nothing to share"));
            EXPECT_FALSE(std::filesystem::exists(sharePath()));
        }
        // The buttons are back either way.
        for (QorImage* b : {menu->sharePicture(), menu->soundPicture(), menu->playPicture()})
            EXPECT_TRUE(b->isVisible());
        engine::FileUtils::instance().setWritablePath(keep);
        director().reset();
        director().startAnimation();
        director().resume();
    }
}

}  // namespace
