// Next held down, lifted (which presses it), then the back key some time
// later, in each phase with a Next button: whatever the gap, the back key
// is not lost, the game reaches patient selection, and only that scene and
// its pictures are left alive.
#include <functional>

#include "GameHarness.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/LevelScreen.h"
#include "tests/CaseNames.h"
#include "toolkit/QorButton.h"

using gametest::GameHarness;

namespace {

struct PhaseCase {
    const char* name;
    std::function<engine::Scene*()> scene;
    std::function<QorButton*(engine::Scene*)> next;
};

template <class Phase>
PhaseCase phaseCase(const char* name) {
    return {name, [] { return Phase::scene(); },
            [](engine::Scene* s) {
                for (engine::Node* c : s->getChildren())
                    if (auto* layer = dynamic_cast<Phase*>(c)) return layer->nextButton();
                return static_cast<QorButton*>(nullptr);
            }};
}

const std::vector<PhaseCase>& phases() {
    static const std::vector<PhaseCase> all = {
        phaseCase<HelloWorld>("phase 1"),      phaseCase<Tongue_View>("phase 2"),
        phaseCase<Toungue_Cleaner>("phase 3"), phaseCase<Toungue_Treatment>("phase 4"),
        phaseCase<Phase5>("phase 5"),
    };
    return all;
}

// Seconds from the lift to the back key: the same frame, a frame later,
// across the slide (which takes the 61 frames after the lift), its end, and
// well after it.
const double kGaps[] = {0.0, 1.0 / 60, 0.25, 0.5, 0.75, 0.9, 59.0 / 60, 1.0, 61.0 / 60, 1.05, 1.5, 2.0, 2.5, 3.0};

// How the finger crosses the slide.
enum class Finger {
    HeldThenLifted,          // down on Next, held half a second, lifted there (that presses it)
    TapThenHeldThroughSlide  // Next tapped; the finger comes down again at once and is
                             // lifted in the new phase without moving
};

class HeldNextThenBack : public GameHarness, public ::testing::WithParamInterface<std::tuple<int, Finger>> {
public:
    void SetUp() override {
        GameHarness::SetUp();
        needPicture("setting_next.png", 80, 80);
        boot();
        select_char = 1;
    }

    // The texture count of patient selection reached by a plain back key
    // from the phase, with nothing across a slide.
    size_t plainBackTextures(const PhaseCase& phase) {
        director().replaceScene(phase.scene());
        wait(0.5);
        back();
        wait(1.0);
        EXPECT_TRUE(showing<LevelScreen>());
        return engine::TextureCache::instance().count();
    }
};

engine::Vec2 centreInReference(const engine::Node* node) {
    engine::Rect box = node->boundingBox();
    engine::Vec2 world =
        node->getParent()->convertToWorldSpace({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    engine::Size w = engine::Director::instance().getWinSize();
    return {world.x * 1024.0f / w.width, world.y * 768.0f / w.height};
}

TEST_P(HeldNextThenBack, ReachesPatientSelectionWithOneSceneAlive) {
    const auto [which, finger] = GetParam();
    const PhaseCase& phase = phases()[static_cast<size_t>(which)];
    const size_t expectedTextures = plainBackTextures(phase);

    for (double gap : kGaps) {
        SCOPED_TRACE(::testing::Message() << phase.name << ", back " << gap << " s after the lift");
        engine::Scene* scene = phase.scene();
        director().replaceScene(scene);
        wait(0.5);
        QorButton* next = phase.next(scene);
        ASSERT_NE(next, nullptr);
        const engine::Vec2 at = centreInReference(next->getChildren().front());
        presented().clear();
        if (finger == Finger::HeldThenLifted) {
            down(at.x, at.y);
            wait(0.5);
            ASSERT_TRUE(presented().empty()) << "Next acts on the lift";
            up(at.x, at.y);
        } else {
            tap(at.x, at.y);
            down(at.x, at.y);
            wait(1.2);
            up(at.x, at.y);
        }
        ASSERT_FALSE(presented().empty()) << "Next was pressed";
        wait(gap);
        back();
        wait(3.0);
        EXPECT_TRUE(showing<LevelScreen>()) << gametest::layerName(director().getRunningScene());
        EXPECT_EQ(engine::Scene::liveCount(), 1);
        EXPECT_EQ(engine::TextureCache::instance().count(), expectedTextures);
        EXPECT_EQ(engine::TextureCache::instance().textureForKey("setting_next.png"), nullptr)
            << "a phase's Next button picture is still held";
    }
}

INSTANTIATE_TEST_SUITE_P(SceneFlow, HeldNextThenBack,
                         ::testing::Combine(::testing::Range(0, 5),
                                            ::testing::Values(Finger::HeldThenLifted, Finger::TapThenHeldThroughSlide)),
                         [](const auto& i) {
                             return casenames::caseName(
                                 phases()[static_cast<size_t>(std::get<0>(i.param))].name,
                                 std::get<1>(i.param) == Finger::HeldThenLifted ? " held" : " tapped then held");
                         });

}  // namespace
