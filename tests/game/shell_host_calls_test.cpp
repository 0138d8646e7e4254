// What each scene tells the host when it is built.
#include "GameHarness.h"
#include "phases/feeding/Phase6.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "toolkit/QorImage.h"

using gametest::GameHarness;
using Calls = std::vector<std::string>;

namespace {
class HostCallsTest : public GameHarness {};
}  // namespace

TEST_F(HostCallsTest, StartUpSetsTheTrackerThenTheSplashHidesTheMoreButton) {
    boot();
    const auto& calls = engine::HostCalls::recorder().calls();
    // An ASSERT, because the lines below index into the list and need its first entry to exist.
    ASSERT_EQ(hostCalls(), (Calls{"setTrackerWithTrackingId", "hideMore"}));
    ASSERT_EQ(calls[0].args.size(), 1u);
    // The value belongs to the build, so the test asks only that there is one.
    EXPECT_FALSE(calls[0].args[0].s.empty()) << "the build's tracking id";
}

TEST_F(HostCallsTest, EachSceneReportsItselfWhenBuilt) {
    boot();
    select_char = 1;
    struct Case {
        const char* name;
        engine::Scene* (*build)();
        Calls calls;
    };
    // The lists are compared whole and in order, so an extra, missing or swapped call fails the
    // case.
    const Case cases[] = {
        {"main menu", &MainScreen::scene, {"mainScreenTrue", "showMore"}},
        {"patient selection", &LevelScreen::scene, {"mainScreenFalse", "showInterstitialAd", "showMore"}},
        {"phase 1", &HelloWorld::scene, {"mainScreenFalse", "hideMore"}},
        {"phase 2", &Tongue_View::scene, {"mainScreenFalse", "hideMore"}},
        {"phase 3", &Toungue_Cleaner::scene, {"mainScreenFalse", "hideMore"}},
        {"phase 4", &Toungue_Treatment::scene, {"mainScreenFalse", "hideMore"}},
        {"phase 5", &Phase5::scene, {"mainScreenFalse", "hideMore"}},
        {"phase 6", &Phase6::scene, {"mainScreenFalse", "hideMore"}},
    };
    for (const Case& c : cases) {
        clearHostCalls();
        // The scene is never given to the director, so the calls come from building it alone. The
        // reference releases it at the end of each pass.
        engine::RefPtr<engine::Scene> scene = c.build();
        EXPECT_EQ(hostCalls(), c.calls) << c.name;
    }
}

TEST_F(HostCallsTest, TheBackPictureBuildsBothScenesAndMakesBothScenesCalls) {
    boot();
    director().replaceScene(LevelScreen::scene());
    step();
    auto* level = runningLayer<LevelScreen>();
    // Touches on patient selection have no effect during its first half second.
    wait(0.5);
    clearHostCalls();
    tapNode(level->backPicture());
    // The first three calls come from the patient selection that is built and then passed over,
    // the last two from the main menu that is shown.
    EXPECT_EQ(hostCalls(), (Calls{"mainScreenFalse", "showInterstitialAd", "showMore", "mainScreenTrue", "showMore"}));
}

TEST_F(HostCallsTest, BackKeyOnTheSplashAsksForTheActivityOnly) {
    boot();
    // Drops the two calls made at start-up, so the list holds only what the key causes.
    clearHostCalls();
    back();
    EXPECT_EQ(hostCalls(), (Calls{"getInstance"}));
}

TEST_F(HostCallsTest, AHostWithoutTheMethodsChangesNothing) {
    // Set before boot(), because start-up already calls the host. Both start-up and the main menu
    // then have to get by without these methods.
    engine::HostCalls::recorder().setMissing("com/zandoria/animaldentist/AnimalDentist");
    boot();
    director().replaceScene(MainScreen::scene());
    step();
    EXPECT_TRUE(showing<MainScreen>());
}
