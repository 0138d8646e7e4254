// Phase 3's bug killer and germs: the hit, the germ 3 s later, its
// wandering every 2 s, the tap that bursts it, and the crawl that must not
// follow the player out of the phase.
#include <algorithm>
#include <cstdio>

#include "phase3_fixture.h"

using gametest::Phase3Test;
using namespace tongue_cleaning;
using ScreenFitting::refPoint;

namespace {

struct SprayCase {
    int patient;
    RefPoint sprayTarget, restsAt, sprayAfterHit, germStart;
};

const SprayCase kSprays[] = {
    {1, {350, 400}, {380, 320}, {380, 430}, {355, 468}},
    {2, {430, 200}, {470, 250}, {470, 360}, {455, 418}},
    {3, {430, 400}, {450, 320}, {452, 430}, {430, 468}},
    {4, {350, 400}, {350, 320}, {350, 430}, {355, 468}},
};

class GermTest : public Phase3Test {
public:
    // The bug killer sprayed at the patient's target; the germ comes 3 s later.
    void spray(RefPoint target) {
        pickUp(BugKiller);
        move(target.X, target.Y);
        up(target.X, target.Y);
    }
    int liveGerm() const {
        for (int g = 1; g <= kGerms; ++g)
            if (tc->germAlive(g)) return g;
        return 0;
    }
    // Sprays until germ `want` comes out (the choice is random), tapping
    // any other germ away. Returns false if it never came.
    bool bringOut(int want, RefPoint target) {
        for (int tries = 0; tries < 40; ++tries) {
            spray(target);
            wait(3.1);
            const int g = liveGerm();
            if (g == want) return true;
            if (g) tapGerm(g);
            wait(1.6);
        }
        return false;
    }
    void tapGerm(int g) {
        const engine::Vec2 at = toRef(tc->germ(g)->getPosition());
        tap(at.x, at.y);
    }
    // The positions of the wandering lines of germ g, in reference units.
    std::vector<engine::Vec2> wanderings(int g) {
        std::vector<engine::Vec2> out;
        for (const std::string& line : linesStarting("GERMS " + std::to_string(g) + " x:")) {
            float x = 0, y = 0;
            int n = 0;
            if (std::sscanf(line.c_str(), "GERMS %d x:%f, y:%f", &n, &x, &y) == 3) out.push_back(toRef({x, y}));
        }
        return out;
    }
};

class EachSpray : public GermTest, public ::testing::WithParamInterface<SprayCase> {};

}  // namespace

TEST_P(EachSpray, TheHitRestsTheCanAndBringsAGermThreeSecondsLater) {
    const SprayCase& c = GetParam();
    start(c.patient);
    pickUp(BugKiller);
    EXPECT_EQ(recorded("playEffect Nose Spray.acc loop"), 1);
    move(c.sprayTarget.X, c.sprayTarget.Y);
    EXPECT_EQ(tc->bugKillerState(), 2);
    EXPECT_TRUE(near(tc->toolPicture(BugKiller)->getPosition(), refPoint(c.restsAt.X, c.restsAt.Y)));
    EXPECT_TRUE(near(tc->spray()->getPosition(), refPoint(c.sprayAfterHit.X, c.sprayAfterHit.Y)));
    EXPECT_TRUE(near(tc->bugKillerHint()->getPosition(), refPoint(c.restsAt.X, c.restsAt.Y)));
    move(700, 600);
    EXPECT_TRUE(near(tc->toolPicture(BugKiller)->getPosition(), refPoint(c.restsAt.X, c.restsAt.Y)))
        << "after the hit the can no longer follows";
    up(700, 600);
    EXPECT_EQ(tc->bugKillerState(), 2) << "a lift after the hit changes nothing";
    EXPECT_FALSE(tc->slotMenu(Cleaner)->isEnabled());

    step(178);
    EXPECT_EQ(liveGerm(), 0);
    step(2);
    const int g = liveGerm();
    ASSERT_NE(g, 0);
    EXPECT_TRUE(tc->germ(g)->isVisible());
    // The germ comes out in the same frame as the bug killer is put away
    // with a stop of all effects: its crawl goes on all the same.
    const std::vector<std::string> calls = audio().recordedCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "stopAllEffects");
    EXPECT_EQ(calls.back(), "playEffect GermsMove.ogg loop");
    EXPECT_EQ(audio().effectState(tc->crawlSound()), engine::SoundState::Playing);
    // The bug killer is put away and the bag works again.
    EXPECT_EQ(tc->bugKillerState(), 0);
    EXPECT_EQ(tc->toolPicture(BugKiller)->getPositionX(), refPoint(10000, 10000).x);
    EXPECT_TRUE(shows(tc->slotItem(BugKiller), "bugkiller_btn.png"));
    EXPECT_TRUE(tc->slotMenu(Cleaner)->isEnabled());
}

TEST_P(EachSpray, TheGermJumpsFromTheMouthAndWandersEveryTwoSeconds) {
    const SprayCase& c = GetParam();
    start(c.patient);
    spray(c.sprayTarget);
    wait(3.0);
    const int g = liveGerm();
    ASSERT_NE(g, 0);
    EXPECT_TRUE(near(toRef(tc->germ(g)->getPosition()), {c.germStart.X, c.germStart.Y}, 8))
        << "it leaves from the mouth";
    log().clear();
    step(118);
    EXPECT_TRUE(wanderings(g).empty());
    step(2);
    ASSERT_EQ(wanderings(g).size(), 1u);
    // The first line gives where the jump landed, the others where each
    // wandering has got to: always on the screen (the whole germ, and clear
    // of the buttons: TheEscapedGermStaysOnScreenAndOffTheButtons).
    wait(12.0);
    const std::vector<engine::Vec2> lines = wanderings(g);
    ASSERT_EQ(lines.size(), 7u) << "one line every 2 s";
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_GT(lines[i].x, 0) << i;
        EXPECT_LT(lines[i].x, 1024) << i;
        EXPECT_GT(lines[i].y, 0) << i;
        EXPECT_LT(lines[i].y, 768) << i;
    }
    EXPECT_EQ(linesStarting("ARC 4 RANDOM : ").size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Phase3, EachSpray, ::testing::ValuesIn(kSprays),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

struct TapCase {
    int germ;
    int blastFrames;  // frames from the tap to the burst
    int r, g, b;      // the burst's tint
};
class EachGerm : public GermTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(EachGerm, ATapOnTheLiveGermBurstsItInItsColourAndEndsTheWandering) {
    const TapCase& c = GetParam();
    start(1);
    ASSERT_TRUE(bringOut(c.germ, {350, 400}));
    wait(2.0);
    log().clear();
    audio().clearRecordedCalls();
    const engine::Vec2 at = tc->germ(c.germ)->getPosition();
    down(toRef(at).x, toRef(at).y);
    EXPECT_EQ(logged("GERMS" + std::to_string(c.germ)), 1) << "at once";
    EXPECT_FALSE(tc->germAlive(c.germ));
    step(c.blastFrames);
    up(toRef(at).x, toRef(at).y);
    EXPECT_EQ(recorded("playEffect GermsMoveKill.ogg"), 1);
    EXPECT_FALSE(tc->germ(c.germ)->isVisible());
    EXPECT_TRUE(tc->burst()->isVisible());
    EXPECT_EQ(tc->burst()->getColor().r, c.r);
    EXPECT_EQ(tc->burst()->getColor().g, c.g);
    EXPECT_EQ(tc->burst()->getColor().b, c.b);
    wait(0.9);
    EXPECT_FALSE(tc->burst()->isVisible()) << "four frames of 0.2 s, then hidden";
    wait(6.0);
    EXPECT_TRUE(linesStarting("GERMS " + std::to_string(c.germ) + " x:").empty()) << "no wandering after the tap";
}

INSTANTIATE_TEST_SUITE_P(Phase3, EachGerm,
                         ::testing::Values(TapCase{1, 0, 239, 230, 118}, TapCase{2, 0, 238, 98, 84},
                                           TapCase{3, 30, 78, 187, 92}),
                         [](const auto& info) { return "Germ" + std::to_string(info.param.germ); });

TEST_F(GermTest, GermThreeBurstsHalfASecondAfterItsTap) {
    start(1);
    ASSERT_TRUE(bringOut(3, {350, 400}));
    const engine::Vec2 at = toRef(tc->germ(3)->getPosition());
    audio().clearRecordedCalls();
    tap(at.x, at.y);
    EXPECT_TRUE(tc->germBurstPending(3));
    step(28);
    EXPECT_TRUE(tc->germ(3)->isVisible());
    EXPECT_EQ(recorded("playEffect GermsMoveKill.ogg"), 0);
    step(3);
    EXPECT_FALSE(tc->germ(3)->isVisible());
    EXPECT_FALSE(tc->germBurstPending(3));
    EXPECT_EQ(recorded("playEffect GermsMoveKill.ogg"), 1);
}

TEST_F(GermTest, SprayingWhileAGermIsOutBringsNoSecondGerm) {
    start(2);
    spray({430, 200});
    wait(3.1);
    const int g = liveGerm();
    ASSERT_NE(g, 0);
    spray({430, 200});
    EXPECT_EQ(tc->bugKillerState(), 2);
    wait(3.1);
    int alive = 0;
    for (int i = 1; i <= kGerms; ++i) alive += tc->germAlive(i);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(tc->germAlive(g));
    EXPECT_EQ(tc->bugKillerState(), 0) << "the bug killer is put away as usual";
    EXPECT_TRUE(shows(tc->slotItem(BugKiller), "bugkiller_btn.png"));
}

// A burst germ's spot is dead: a tap there changes nothing, and the live
// germ's crawl and wandering go on.
TEST_F(GermTest, ATapOnAnOldBurstSpotChangesNothingAndTheLiveGermCrawlsOn) {
    start(1);
    spray({350, 400});
    wait(3.1);
    const int old = liveGerm();
    ASSERT_NE(old, 0);
    wait(2.0);
    tapGerm(old);
    wait(1.5);
    // A second germ, another one than the first, well apart from it.
    int live = 0;
    auto apart = [&] {
        return live != 0 && live != old && !tc->germ(live)->boundingBox().intersectsRect(tc->germ(old)->boundingBox());
    };
    for (int tries = 0; tries < 40 && !apart(); ++tries) {
        if (live) tapGerm(live);
        wait(1.6);
        spray({350, 400});
        wait(3.1);
        live = liveGerm();
    }
    ASSERT_TRUE(apart());
    const unsigned crawl = tc->crawlSound();
    ASSERT_NE(crawl, 0u);
    log().clear();
    audio().clearRecordedCalls();
    tapGerm(old);
    EXPECT_EQ(logged("GERMS" + std::to_string(old)), 0);
    wait(0.6);
    EXPECT_EQ(recorded("playEffect GermsMoveKill.ogg"), 0) << "nothing bursts where a germ burst before";
    EXPECT_EQ(recorded("stopAllEffects"), 0);
    EXPECT_TRUE(tc->germAlive(live));
    const std::vector<unsigned> playing = audio().activeEffects();
    EXPECT_NE(std::find(playing.begin(), playing.end(), crawl), playing.end()) << "the live germ still crawls";
    wait(2.0);
    EXPECT_FALSE(wanderings(live).empty()) << "the live germ goes on wandering";
}

// The live germ's burst stops its own crawl and nothing else.
TEST_F(GermTest, ABurstStopsOnlyTheBurstingGermsCrawl) {
    start(1);
    ASSERT_TRUE(bringOut(1, {350, 400}));
    const unsigned crawl = tc->crawlSound();
    ASSERT_NE(crawl, 0u);
    const unsigned other = engine::AudioEngine::shared().playEffect("Click.ogg", true);
    ASSERT_NE(other, 0u);
    audio().clearRecordedCalls();
    tapGerm(1);
    EXPECT_EQ(recorded("playEffect GermsMoveKill.ogg"), 1);
    EXPECT_EQ(recorded("stopAllEffects"), 0);
    const std::vector<unsigned> playing = audio().activeEffects();
    EXPECT_EQ(std::find(playing.begin(), playing.end(), crawl), playing.end()) << "the burst germ's crawl ends";
    EXPECT_NE(std::find(playing.begin(), playing.end(), other), playing.end()) << "another loop plays on";
}

TEST_F(GermTest, LeavingThePhaseStopsTheGermsCrawl) {
    for (bool next : {true, false}) {
        start(1);
        spray({350, 400});
        wait(3.1);
        ASSERT_NE(liveGerm(), 0);
        const unsigned crawl = tc->crawlSound();
        ASSERT_NE(crawl, 0u);
        audio().clearRecordedCalls();
        if (next)
            tap(945, 384);
        else
            tap(120, 600);
        EXPECT_EQ(recorded("stopEffect " + std::to_string(crawl)), 1) << (next ? "Next" : "Menu");
        TearDown();
        SetUp();
    }
}

namespace {

// The germ out of the mouth, sampled while it jumps and while it wanders:
// its picture lies wholly on the window and never on Next, Menu, the bag
// or a tool button (their boxes as the scene draws them). Five seeds per
// patient, a hundred wanderings each: 2,000 in all.
TEST_F(GermTest, TheEscapedGermStaysOnScreenAndOffTheButtons) {
    const engine::Size win = ScreenFitting::window();
    int wanderings = 0, samples = 0;
    for (int patient = 1; patient <= 4; ++patient) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE("patient " + std::to_string(patient) + ", seed " + std::to_string(seed));
            start(patient, seed);
            spray(kSprays[patient - 1].sprayTarget);
            wait(3.0);
            const int g = liveGerm();
            ASSERT_NE(g, 0);
            const QorImage* germ = tc->germ(g);
            std::vector<engine::Rect> buttons;
            for (const engine::Node* menu :
                 {static_cast<const engine::Node*>(tc->nextButton()),
                  static_cast<const engine::Node*>(tc->menuButton()), static_cast<const engine::Node*>(tc->bagMenu())})
                for (const engine::Node* item : menu->getChildren()) {
                    const engine::Rect b = item->boundingBox();
                    const engine::Vec2 o = menu->convertToWorldSpace(b.origin);
                    buttons.push_back({o, b.size});
                }
            for (int slot = 1; slot <= 4; ++slot) {
                const engine::Rect b = tc->slotItem(slot)->boundingBox();
                buttons.push_back({tc->slotMenu(slot)->convertToWorldSpace(b.origin), b.size});
            }
            auto check = [&](int frame) {
                ++samples;
                engine::Rect box = germ->boundingBox();
                box.origin = germ->getParent()->convertToWorldSpace(box.origin);
                ASSERT_GE(box.minX(), -0.5f) << frame;
                ASSERT_GE(box.minY(), -0.5f) << frame;
                ASSERT_LE(box.maxX(), win.width + 0.5f) << frame;
                ASSERT_LE(box.maxY(), win.height + 0.5f) << frame;
                for (const engine::Rect& b : buttons) ASSERT_FALSE(box.intersectsRect(b)) << frame;
            };
            // The jump (1.5 s, from the mouth: checked once it has left it).
            for (int frame = 0; frame < 120; ++frame) {
                step();
                if (frame >= 60) check(frame);
            }
            for (int w = 0; w < 100; ++w, ++wanderings)
                for (int frame = 0; frame < 120; frame += 6) {
                    step(6);
                    check(frame);
                }
        }
    }
    EXPECT_EQ(wanderings, 2000);
    EXPECT_GT(samples, 40000);
}

}  // namespace
