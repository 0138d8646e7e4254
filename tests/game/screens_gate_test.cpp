// The grown-ups' gate in front of the main menu's share: a parent's two
// fingers held on both spots for two seconds open it; a child's taps, one
// spot, a short hold, the cross, the back key or waiting never send
// anything out of the game.
#include <filesystem>
#include <random>

#include "screens_fixture.h"
#include "shell/MainScreen.h"
#include "shell/ParentsGate.h"
#include "toolkit/QorImage.h"

using screenstest::ScreensTest;

namespace {

// Where the gate draws its marks, in reference units (1024 x 768).
constexpr float kLeftSpot[2] = {170, 384}, kRightSpot[2] = {854, 384}, kCross[2] = {900, 610};

class ParentsGateTest : public ScreensTest {
public:
    MainScreen* menuAtRest() {
        MainScreen* menu = startAt<MainScreen>();
        wait(3.0);
        forget();
        return menu;
    }
    // Fingers 2 and 3 hold the spots; finger 1 is the harness's taps.
    void press(int finger, const float* at) { down(finger, at[0], at[1]); }
    void lift(int finger, const float* at) { up(finger, at[0], at[1]); }

    bool shared() const {
        std::vector<std::string> calls = hostCalls();
        return std::find(calls.begin(), calls.end(), "SaveImageAndroidJNI") != calls.end();
    }
    std::string sharePath() const { return engine::FileUtils::instance().writablePath() + MainScreen::kShareFile; }
    static constexpr int kLeft = 2, kRight = 3;
};

TEST_F(ParentsGateTest, TheSharePressOpensTheGateAndSendsNothingYet) {
    MainScreen* menu = menuAtRest();
    tapNode(menu->sharePicture());
    EXPECT_TRUE(log().contains("gate: open"));
    ASSERT_NE(menu->shareGate(), nullptr);
    EXPECT_EQ(countOf(audioCalls(), "playEffect touch-sound.m4a"), 1) << "the press still clicks";
    wait(5.0);
    EXPECT_FALSE(shared());
    EXPECT_FALSE(std::filesystem::exists(sharePath())) << "nothing is captured before the gate opens";
    // Modal: the menu's buttons behind it do not answer.
    tapNode(menu->playPicture());
    tapNode(menu->soundPicture());
    EXPECT_TRUE(presented().empty());
    EXPECT_EQ(countOf(audioCalls(), "playEffect btnpress.mp3"), 0);
}

TEST_F(ParentsGateTest, BothSpotsHeldForTwoSecondsShareOnce) {
    MainScreen* menu = menuAtRest();
    tapNode(menu->sharePicture());
    press(kLeft, kLeftSpot);
    step(10);
    press(kRight, kRightSpot);
    wait(1.9);
    EXPECT_FALSE(log().contains("gate: passed")) << "not before two seconds of both";
    EXPECT_FALSE(shared());
    wait(0.15);
    EXPECT_TRUE(log().contains("gate: passed"));
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"SaveImageAndroidJNI"})) << "the share's one host call";
    EXPECT_TRUE(std::filesystem::exists(sharePath()));
    EXPECT_EQ(menu->shareGate(), nullptr) << "the gate has closed";
    for (const engine::Node* child : menu->getChildren())
        EXPECT_EQ(dynamic_cast<const ParentsGate*>(child), nullptr) << "and left the menu before the capture";
    lift(kLeft, kLeftSpot);
    lift(kRight, kRightSpot);
    wait(1.0);
    EXPECT_EQ(countOf(hostCalls(), "SaveImageAndroidJNI"), 1);
    // The menu answers again.
    tapNode(menu->playPicture());
    EXPECT_EQ(presented().size(), 1u);
}

// Holds that must not open it: one spot only, both spots but not together
// for two seconds, two fingers on one spot, a finger sliding off its spot.
TEST_F(ParentsGateTest, HoldsThatAreNotBothSpotsForTwoSecondsDoNotOpen) {
    struct Case {
        const char* name;
        void (*play)(ParentsGateTest&);
    };
    const Case cases[] = {
        {"one spot held for five seconds",
         [](ParentsGateTest& t) {
             t.press(t.kLeft, kLeftSpot);
             t.wait(5.0);
             t.lift(t.kLeft, kLeftSpot);
         }},
        {"both held 1.5 s, one lifted and pressed again for 1.5 s",
         [](ParentsGateTest& t) {
             t.press(t.kLeft, kLeftSpot);
             t.press(t.kRight, kRightSpot);
             t.wait(1.5);
             t.lift(t.kRight, kRightSpot);
             t.step();
             t.press(t.kRight, kRightSpot);
             t.wait(1.5);
             t.lift(t.kLeft, kLeftSpot);
             t.lift(t.kRight, kRightSpot);
         }},
        {"two fingers on the same spot",
         [](ParentsGateTest& t) {
             t.press(t.kLeft, kLeftSpot);
             t.press(t.kRight, kLeftSpot);
             t.wait(3.0);
             t.lift(t.kLeft, kLeftSpot);
             t.lift(t.kRight, kLeftSpot);
         }},
        {"one finger slides off its spot after a second",
         [](ParentsGateTest& t) {
             t.press(t.kLeft, kLeftSpot);
             t.press(t.kRight, kRightSpot);
             t.wait(1.0);
             t.move(kRight, 700, 384);
             t.wait(1.5);
             t.lift(t.kLeft, kLeftSpot);
             t.up(kRight, 700, 384);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainScreen* menu = menuAtRest();
        tapNode(menu->sharePicture());
        c.play(*this);
        step();
        EXPECT_FALSE(log().contains("gate: passed"));
        EXPECT_FALSE(shared());
        EXPECT_NE(menu->shareGate(), nullptr) << "still waiting for a grown-up";
    }
}

// The cross, the back key and ten seconds of nothing each close the gate
// with nothing sent; the menu works again afterwards.
TEST_F(ParentsGateTest, CancelledOrIgnoredTheGateClosesWithNothingSent) {
    struct Case {
        const char* name;
        void (*play)(ParentsGateTest&);
        double closesAfter;
    };
    const Case cases[] = {
        {"the cross", [](ParentsGateTest& t) { t.tap(kCross[0], kCross[1]); }, 0.0},
        {"the back key", [](ParentsGateTest& t) { t.back(); }, 0.0},
        {"left alone", [](ParentsGateTest&) {}, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainScreen* menu = menuAtRest();
        tapNode(menu->sharePicture());
        step();
        c.play(*this);
        if (c.closesAfter > 0) {
            wait(c.closesAfter - 0.5);
            EXPECT_NE(menu->shareGate(), nullptr) << "open until the time is up";
            wait(0.6);
        }
        step();
        EXPECT_EQ(menu->shareGate(), nullptr);
        EXPECT_TRUE(log().contains("gate: cancelled"));
        EXPECT_FALSE(log().contains("gate: passed"));
        EXPECT_FALSE(shared());
        EXPECT_FALSE(std::filesystem::exists(sharePath()));
        EXPECT_EQ(countOf(hostCalls(), "getInstance"), 0) << "the back key only closed the gate";
        wait(0.6);
        tapNode(menu->playPicture());
        EXPECT_EQ(presented().size(), 1u) << "the menu answers again";
    }
}

// A small child at the gate: seeded random taps and short presses of one
// or two fingers anywhere (the spots, the cross and the share among them),
// pressing share again whenever the gate has closed. It never opens.
TEST_F(ParentsGateTest, AChildTappingAtRandomNeverOpensIt) {
    MainScreen* menu = menuAtRest();
    std::mt19937 random(31);
    auto anywhere = [&](float* at) {
        // Half the taps aim at a spot, loosely; the rest anywhere.
        std::uniform_real_distribution<float> x(0, 1024), y(0, 768), near(-60, 60);
        if (random() % 2) {
            const float* spot = random() % 2 ? kLeftSpot : kRightSpot;
            at[0] = spot[0] + near(random);
            at[1] = spot[1] + near(random);
        } else {
            at[0] = x(random);
            at[1] = y(random);
        }
    };
    int opened = 0;
    for (int i = 0; i < 2000; ++i) {
        if (!menu->shareGate()) {
            wait(0.6);  // the share's own block
            tapNode(menu->sharePicture());
            ++opened;
        }
        float a[2], b[2];
        anywhere(a);
        anywhere(b);
        const bool twoHands = random() % 3 == 0;
        // A child's press lasts up to about a second.
        const int frames = 1 + static_cast<int>(random() % 60);
        press(kLeft, a);
        if (twoHands) press(kRight, b);
        step(frames);
        lift(kLeft, a);
        if (twoHands) lift(kRight, b);
        step(1 + static_cast<int>(random() % 20));
    }
    EXPECT_GE(opened, 1);
    EXPECT_FALSE(log().contains("gate: passed"));
    EXPECT_FALSE(shared());
}

}  // namespace
