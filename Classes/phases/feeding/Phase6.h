#pragma once
// Phase 6, feeding: the cured patient sits with its mouth open. Seven potion
// bottles come up from below the screen; one dragged onto the mouth tips
// over, pours and gives the tongue a new colour (the seventh makes it
// normal again). A food packet opens a menu of nine foods: the chosen one
// flies into the mouth, and three seconds later the patient belches a puff
// (the first food makes fire). The last phase has no Next; Menu and the
// back key lead to patient selection.
//
// Split by feature: Phase6.cpp builds the scene and takes the touches,
// Phase6Bottles.cpp the bottles and the pour, Phase6Food.cpp the packet,
// the food menu and the belch; the layout is in Phase6Tables.
#include <array>
#include <string>
#include <vector>

#include "phases/common/FigureLayer.h"
#include "phases/feeding/Phase6Tables.h"
#include "toolkit/SceneConstruction.h"

class QorBeganMenu;
class QorButton;
class QorButtonImage;
class QorImage;
class QorLayer;
class QorParticle;

class Phase6 : public FigureLayer {
public:
    QOR_SCENE_CREATORS(Phase6)
    Phase6();
    bool init() override;

    // Menu callbacks; the item's tag says which food or bottle.
    void func_foodbtn_Action(engine::Ref* sender = nullptr);
    void func_close_Action(engine::Ref* sender = nullptr);
    void func_foodtouch_Action(engine::Ref* sender);
    void func_Bottle_Action(engine::Ref* sender);

    // Steps run directly, by timers or from actions.
    void func_Show_Food_Menu();
    void func_Hide_Food_Menu();
    void func_enable_foodPacket();
    void func_enable_foodPacket(float) { func_enable_foodPacket(); }
    void func_Bottle_Entrance();
    void func_Set_Touchable();
    void func_Set_Touchable(float) { func_Set_Touchable(); }
    void func_liquid_animation();
    void func_ShowAll_Bottle();
    void func_Eat_Sound();
    void func_Belch_Sound();

    void xtTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    // Read access for tests and benchmarks.
    QorImage* tongue() const { return tongue_; }
    QorImage* menuOverlay() const { return menuOverlay_; }
    QorBeganMenu* bottleMenu(int b) const { return feeding::validBottle(b) ? bottleMenus_[b - 1] : nullptr; }
    QorButtonImage* bottleItem(int b) const { return feeding::validBottle(b) ? bottleItems_[b - 1] : nullptr; }
    QorButton* packetMenu() const { return packetMenu_; }
    QorButtonImage* packetItem() const { return packetItem_; }
    QorImage* pourTarget() const { return pourTarget_; }
    QorImage* bottleInHand() const { return bottleInHand_; }
    QorImage* stream() const { return stream_; }
    QorImage* foodBack() const { return foodBack_; }
    QorImage* foodShelf() const { return foodShelf_; }
    QorButton* closeMenu() const { return closeMenu_; }
    QorImage* chosenFood() const { return chosenFood_; }
    QorButton* foodMenu(int n) const { return feeding::validFood(n) ? foodMenus_[n - 1] : nullptr; }
    QorButtonImage* foodItem(int n) const { return feeding::validFood(n) ? foodItems_[n - 1] : nullptr; }
    QorParticle* fire() const { return fire_; }
    QorParticle* puff() const { return puff_; }
    bool holdingBottle() const { return holding_; }
    bool poured() const { return poured_; }
    int bottleNumber() const { return bottleNumber_; }
    int faceFollows() const { return faceFollows_; }
    engine::Vec2 touchPoint() const { return touchPoint_; }

private:
    // Build steps (Phase6.cpp).
    void buildMouth();
    void buildMenuOverlay();
    void buildBottles();
    void buildPacket();
    void buildPour();
    void buildFoodMenu();
    void buildParticles();
    // The face and the tongue back at rest, following the finger again.
    void faceAtRest();

    // The row of bottles (Phase6Bottles.cpp).
    void stopBottles();
    void enableBottles(bool enabled);
    void enableBottleItems();
    void showBottles();
    void dragBottle(engine::Vec2 at);
    void startPour();
    void dropBottle();

    // The packet and the food menu (Phase6Food.cpp).
    void enablePacket(bool enabled);
    // The packet takes touches again unless it waits, a bottle is out or
    // the food menu is open.
    void enablePacketIfFree();
    void stopFoodMenu();

    feeding::MouthLayout mouth_{};
    QorImage* throat_ = nullptr;
    QorImage* throatRing_ = nullptr;
    QorImage* smallTongue_ = nullptr;
    std::array<QorImage*, 3> lips_{};
    QorImage* upperTeeth_ = nullptr;
    QorImage* tongue_ = nullptr;
    QorImage* lowerTeeth_ = nullptr;
    QorImage* menuOverlay_ = nullptr;
    QorImage* plate_ = nullptr;
    std::array<QorBeganMenu*, feeding::kBottles> bottleMenus_{};
    std::array<QorButtonImage*, feeding::kBottles> bottleItems_{};
    QorButton* packetMenu_ = nullptr;
    QorButtonImage* packetItem_ = nullptr;
    QorImage* pourTarget_ = nullptr;
    QorImage* bottleInHand_ = nullptr;
    QorImage* stream_ = nullptr;
    QorImage* foodBack_ = nullptr;
    QorImage* foodShelf_ = nullptr;
    QorButton* closeMenu_ = nullptr;
    QorButtonImage* closeItem_ = nullptr;
    QorImage* chosenFood_ = nullptr;
    std::array<QorButton*, feeding::kFoods> foodMenus_{};
    std::array<QorButtonImage*, feeding::kFoods> foodItems_{};
    QorParticle* fire_ = nullptr;
    QorParticle* puff_ = nullptr;
    // The stream's 27 pictures.
    std::vector<std::string> pourFrames_;

    engine::Vec2 touchPoint_;
    int faceFollows_ = 1;
    bool holding_ = false;
    bool poured_ = false;
    int bottleNumber_ = 0;
    engine::Vec2 bottleHome_;
    // The packet waits: for its arrival, or 1.5 s after the food menu closed.
    bool packetWaits_ = true;
    bool foodMenuOpen_ = false;
    // The current food's "Eat.ogg", which its belch leaves playing.
    unsigned eatId_ = 0;
};
