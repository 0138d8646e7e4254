// The shared frame in phases 2 to 5 (still minimal): the bag opens by
// itself after 1 s with the phase's buttons, and the bag picture comes back
// 1.02 s later through an action on the bag item.
#include "GameHarness.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"

namespace {

class LaterPhaseFrame : public gametest::GameHarness {
public:
    template <class Phase>
    void checkBag(int slots) {
        boot();
        select_char = 1;  // the phases with a figure draw a patient
        director().replaceScene(Phase::scene());
        step();
        auto* phase = runningLayer<Phase>();
        ASSERT_NE(phase, nullptr);
        EXPECT_EQ(phase->frameTable().slotCount, slots);
        wait(1.0);
        EXPECT_EQ(phase->bagState(), 0);
        EXPECT_TRUE(shows(phase->bagItem(), "setting_open.png"));
        wait(1.0);
        EXPECT_TRUE(shows(phase->bagItem(), "setting_open.png"));
        wait(0.05);
        EXPECT_TRUE(shows(phase->bagItem(), "setting_close.png"));
        for (int i = 1; i <= slots; ++i) {
            engine::Vec2 want = ScreenFitting::refPoint(300.0f + 160.0f * (i - 1), 60);
            EXPECT_NEAR(phase->slotMenu(i)->getPositionX(), want.x, 0.01f) << i;
            EXPECT_TRUE(phase->slotMenu(i)->isEnabled()) << i;
        }
    }
    static bool shows(const engine::MenuItemSprite* item, const char* file) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return normal && normal->getTexture() == engine::TextureCache::instance().addImage(file);
    }
};

}  // namespace

TEST_F(LaterPhaseFrame, Phase2) {
    checkBag<Tongue_View>(5);
}
TEST_F(LaterPhaseFrame, Phase3) {
    checkBag<Toungue_Cleaner>(4);
}
TEST_F(LaterPhaseFrame, Phase4) {
    checkBag<Toungue_Treatment>(4);
}
TEST_F(LaterPhaseFrame, Phase5KeepsItsBagOffScreenAndNextAtTheLeft) {
    checkBag<Phase5>(4);
    auto* phase = runningLayer<Phase5>();
    // The view is 768 points wide, so a larger x lies beyond its right edge.
    EXPECT_GT(phase->bagMenu()->getPositionX(), 768.0f);
    EXPECT_EQ(phase->nextButton()->getPosition(), ScreenFitting::refPoint(120, 544));
}
