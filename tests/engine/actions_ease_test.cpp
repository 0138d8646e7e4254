// Easing curves and the wrappers that apply them.
#include <functional>

#include "actions_fixture.h"
#include "engine/actions/EaseCurves.h"

namespace engine::test {
namespace {

using Ease = ActionsTest;

// Tests easing at two levels: the bare curve functions, and the action wrappers that feed an inner
// action's progress through them. The curve cases check one known value each and that both ends
// are exact. The wrapper cases then run a real move for 60 frames and look at it half way and at
// the end. Further tests cover elastic periods, easing over composed actions such as sequences,
// repeats and spawns, and the wrapper type that reverse() returns.
struct CurveCase {
    const char* name;
    std::function<float(float)> curve;
    float at;
    float expected;
};

void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name << "(" << c.at << ")";
}

class Curve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curve, KnownValue) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve(c.at), c.expected, 1e-5f);
}

// Compared with EXPECT_EQ because an action's last frame uses the value at 1, and any remainder
// would leave a node off its target. The usual elastic-in formula alone gives about -0.0005 at 0,
// so the ends need exact handling.
TEST_P(Curve, EndsAreExact) {
    const CurveCase& c = GetParam();
    EXPECT_EQ(c.curve(0.0f), 0.0f);
    EXPECT_EQ(c.curve(1.0f), 1.0f);
}

// The expected values can be worked by hand. With rate 2, rateInOut at 0.25 doubles the time to
// 0.5, squares it and halves the result: 0.125. The bounce-in value at 0.5 is 1 minus the
// bounce-out value there: 1 - 0.765625 = 0.234375.
INSTANTIATE_TEST_SUITE_P(
    Penner, Curve,
    ::testing::Values(CurveCase{"rateIn", [](float t) { return ease::rateIn(t, 2); }, 0.5f, 0.25f},
                      CurveCase{"rateOut", [](float t) { return ease::rateOut(t, 2); }, 0.25f, 0.5f},
                      CurveCase{"rateInOut", [](float t) { return ease::rateInOut(t, 2); }, 0.25f, 0.125f},
                      CurveCase{"rateInOutLate", [](float t) { return ease::rateInOut(t, 3); }, 0.75f, 0.9375f},
                      CurveCase{"backIn", ease::backIn, 0.5f, -0.0876975f},
                      CurveCase{"backOut", ease::backOut, 0.5f, 1.0876975f},
                      CurveCase{"backInOut", ease::backInOut, 0.5f, 0.5f},
                      CurveCase{"backInOutEarly", ease::backInOut, 0.25f, -0.0996818f},
                      CurveCase{"elasticIn", [](float t) { return ease::elasticIn(t, 0.3f); }, 0.5f, -0.015625f},
                      CurveCase{"elasticOut", [](float t) { return ease::elasticOut(t, 0.3f); }, 0.5f, 1.015625f},
                      CurveCase{"elasticInOut", [](float t) { return ease::elasticInOut(t, 0.45f); }, 0.75f,
                                0.9880306f},
                      CurveCase{"bounceOut", ease::bounceOut, 0.5f, 0.765625f},
                      CurveCase{"bounceOutFirstLanding", ease::bounceOut, 1.0f / 2.75f, 1.0f},
                      CurveCase{"bounceIn", ease::bounceIn, 0.5f, 0.234375f},
                      CurveCase{"bounceInOut", ease::bounceInOut, 0.25f, 0.1171875f}),
    [](const auto& info) { return std::string(info.param.name); });

// Every wrapper over a 1 s move of 100 points: where it is at 0.5 s, and
// that it lands exactly at the end.
struct WrapperCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float halfWay;  // x after 30 frames
};

void PrintTo(const WrapperCase& c, std::ostream* os) {
    *os << c.name;
}

class Wrapper : public ActionsTest, public ::testing::WithParamInterface<WrapperCase> {};

// The wrapper must keep the inner duration, so 30 frames are half the time and x is 100 times the
// curve at 0.5: EaseOut with rate 2 gives 100 · √0.5, about 70.71.
TEST_P(Wrapper, ShapesTheMoveAndLandsExactly) {
    const WrapperCase& c = GetParam();
    ActionInterval* a = c.wrap(MoveTo::create(1.0f, Vec2{100, 0}));
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->getDuration(), 1.0f);
    node_->runAction(a);
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), c.halfWay, 1e-3);
    frames(30);
    EXPECT_EQ(node_->getPositionX(), 100.0f);
    // The action must also be removed in the very frame it lands, the 60th.
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// The in-out curves are symmetric and cross 0.5 at the middle, hence their 50; their shape is
// covered by the curve cases at 0.25 and 0.75.
INSTANTIATE_TEST_SUITE_P(
    Wrappers, Wrapper,
    ::testing::Values(
        WrapperCase{"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 25.0f},
        WrapperCase{"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 70.71068f},
        WrapperCase{"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 50.0f},
        WrapperCase{"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -8.76975f},
        WrapperCase{"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 108.76975f},
        WrapperCase{"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 50.0f},
        // the plain elastic and bounce wrappers pass time through
        WrapperCase{"EaseElastic", [](ActionInterval* a) { return EaseElastic::create(a); }, 50.0f},
        WrapperCase{"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -1.5625f},
        WrapperCase{"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 101.5625f},
        WrapperCase{"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 50.0f},
        WrapperCase{"EaseBounce", [](ActionInterval* a) { return EaseBounce::create(a); }, 50.0f},
        WrapperCase{"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 23.4375f},
        WrapperCase{"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 76.5625f},
        WrapperCase{"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 50.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ease, ElasticPeriods) {
    // The actions in this test are never run, only asked for their period, so an empty move will
    // do. The in-out default of 0.45 differs from the 0.3 of elastic in and out.
    auto* inOut = EaseElasticInOut::create(MoveBy::create(1, Vec2{}));
    EXPECT_FLOAT_EQ(inOut->getPeriod(), 0.45f);
    EXPECT_NE(ease::elasticInOut(0.3f, 0.45f), ease::elasticInOut(0.3f, 0.3f));
    EXPECT_FLOAT_EQ(EaseElasticIn::create(MoveBy::create(1, Vec2{}))->getPeriod(), 0.3f);
    EXPECT_FLOAT_EQ(EaseElasticOut::create(MoveBy::create(1, Vec2{}), 0.6f)->getPeriod(), 0.6f);
    // A period of 0 means the in-out default.
    EXPECT_EQ(ease::elasticInOut(0.3f, 0.0f), ease::elasticInOut(0.3f, ease::kElasticInOutPeriod));
}

TEST_F(Ease, WrappedSequenceReachesEveryPartAndFiresItsCallsOnce) {
    // The marks take no time, so the sequence lasts 1 s and its progress after t seconds is t².
    // The first move is the first half of that progress.
    node_->runAction(EaseIn::create(Sequence::create(MoveTo::create(0.5f, Vec2{50, 0}), mark("middle"),
                                                     MoveTo::create(0.5f, Vec2{50, 50}), mark("end"), nullptr),
                                    2.0f));
    frames(30);
    // Progress 0.25 of the eased time: half of the first move.
    EXPECT_NEAR(node_->getPositionX(), 25.0f, 1e-3);
    EXPECT_TRUE(record_.empty());
    // "middle" is due once t² reaches 0.5, at about 0.707 s, which is frame 43. At frame 59
    // progress is still only 0.967, so "end" must wait for frame 60.
    frames(29);
    EXPECT_EQ(record_, (std::vector<std::string>{"middle"}));
    frames(1);
    EXPECT_EQ(record_, (std::vector<std::string>{"middle", "end"}));
    EXPECT_EQ(node_->getPosition(), (Vec2{50, 50}));
}

TEST_F(Ease, BackOutOverASequenceOvershootsOnlyTheLastPart) {
    // As the entry effects use it: a delay, then an eased move back home.
    node_->setPosition(-668, 200);
    node_->runAction(
        Sequence::create(DelayTime::create(1.0f), EaseBackOut::create(MoveTo::create(0.5f, Vec2{100, 200})), nullptr));
    frames(60);
    EXPECT_EQ(node_->getPositionX(), -668.0f);
    // Starts left of the node's own start at -668, so the first sample replaces it.
    float furthest = -1000;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        furthest = std::max(furthest, node_->getPositionX());
    }
    // Half way through the move the curve is at about 1.0877 of the 768 points, which puts x near
    // 167, well past the target of 100.
    EXPECT_GT(furthest, 100.0f);  // overshot
    EXPECT_EQ(node_->getPosition(), (Vec2{100, 200}));
}

TEST_F(Ease, EasedRepeatAndSpawnLandExactly) {
    // Four laps of 0.25 s fill the same 60 frames as the spawn below, and the eased time must
    // still complete every lap: 4 · 10 = 40.
    node_->runAction(EaseInOut::create(Repeat::create(MoveBy::create(0.25f, Vec2{10, 0}), 4), 2));
    RefPtr<Node> other = addNode();
    // The spawn lasts as long as its longer part, 1 s, so the fade is over at progress 0.5. The
    // bounce passes that early and afterwards falls back no lower than 0.75, so the fade stays
    // finished while the move bounces.
    other->runAction(
        EaseBounceOut::create(Spawn::create(MoveTo::create(1.0f, Vec2{0, 90}), FadeOut::create(0.5f), nullptr)));
    frames(60);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 40.0f);
    EXPECT_EQ(other->getPosition(), (Vec2{0, 90}));
    EXPECT_EQ(other->getOpacity(), 0);
}

// Playing an ease-in backwards gives the shape of an ease-out, so reverse() has to return the
// opposite wrapper; the casts give null for another type.
TEST_F(Ease, ReversesSwapInAndOut) {
    auto* in = EaseBackIn::create(MoveBy::create(1, Vec2{10, 0}));
    EXPECT_NE(dynamic_cast<EaseBackOut*>(in->reverse()), nullptr);
    auto* bounce = EaseBounceOut::create(MoveBy::create(1, Vec2{10, 0}));
    EXPECT_NE(dynamic_cast<EaseBounceIn*>(bounce->reverse()), nullptr);
    // A period of 0.4 is not the default 0.3, so the last check shows that reverse() carries it
    // over.
    auto* elastic = EaseElasticIn::create(MoveBy::create(1, Vec2{10, 0}), 0.4f);
    auto* back = dynamic_cast<EaseElasticOut*>(elastic->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getPeriod(), 0.4f);
}

}  // namespace
}  // namespace engine::test
