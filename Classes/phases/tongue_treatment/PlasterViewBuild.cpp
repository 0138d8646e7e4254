// The plaster drawing view: the nodes made once with the scene, and what
// every release does to the scissors and the knife.
#include "engine/base/Format.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/PlasterViewTables.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace plasterview;

namespace {

// A one-item menu of scale k with its corner at the point.
template <class Menu>
Menu* cornerMenu(Menu* menu, engine::Node* parent, Spot at) {
    // The menu comes back as its own type, so callers can store it or chain applyEnabled without a
    // cast.
    const engine::Vec2 p = toPoints(at);
    menu->setPosition(p);
    menu->setScale(pictureScale());
    menu->setAnchorPoint({0, 0});
    parent->addChild(menu, kButtonsZ);
    return menu;
}

}  // namespace

void Toungue_Treatment::func_Create_Plaster_View_PlayArea() {
    const engine::Vec2 away = toPoints(kOffScreen);
    brush_ = QorImage::imageAdd(this, "Design_Brush.png", away.x, away.y);
    brush_->applyScale(pictureScale(0.5));
    // With this blend the brush adds no colour of its own: it scales what lies beneath by one
    // minus its alpha. An alpha of 1 wipes a pixel out, and 0.25 leaves three quarters of it.
    brush_->setBlendFunc({engine::blend::kZero, engine::blend::kOneMinusSrcAlpha});
    brush_->applyColor(kBrushStart.r, kBrushStart.g, kBrushStart.b);
    brush_->setOpacity(255);

    boardBackground_ = QorImage::imageAdd(this, "BG_Plaster_Board.png", 10000, 10000);
    boardBackground_->applyScale(pictureScale());
    reorderChild(boardBackground_, kBackgroundZ);

    // Bottles count from 1, as their files do, but sit at index i - 1; bottles_ has room for ten.
    for (int i = 1; i <= kBottles; ++i) {
        const std::string file = engine::format("Color%d_Bottle.png", i);
        QorButtonImage* item =
            QorButtonImage::imageAdd(file, file, this, menu_selector(Toungue_Treatment::func_PencilThumbAction));
        // Tags run on from bottleTag_, which starts at 0, so bottle 1 has tag 0 and bottle 10 has
        // tag 9. Building the bottles a second time would go on from 10.
        item->setTag(bottleTag_++);
        QorButton* menu = QorButton::create();
        menu->addChild(item);
        bottles_[static_cast<size_t>(i - 1)] = cornerMenu(menu, this, kOffScreen);
    }
    auto button = [this](const char* file, engine::SEL_MenuHandler selector) {
        QorButton* menu = QorButton::create();
        menu->addChild(QorButtonImage::imageAdd(file, file, this, selector));
        cornerMenu(menu, this, kButtonsStart)->applyEnabled(true);
        return menu;
    };
    eraser_ = button("Eraser_btn.png", menu_selector(Toungue_Treatment::func_eraserbtn_Action));
    right_ = button("Right_btn.png", menu_selector(Toungue_Treatment::func_correctbtn_Action));
    // The item is kept as well as its menu, because each release has to reset its pictures.
    scissorsItem_ = QorButtonImage::imageAdd("Scissor_btn.png", "Scissor_btn.png", this,
                                             menu_selector(Toungue_Treatment::func_scissorbtn_Action));
    scissors_ = cornerMenu(QorBeganMenu::create(scissorsItem_, nullptr), this, kButtonsStart);
    scissors_->applyEnabled(true);

    knife_ = QorImage::imageAdd(this, "Plaster_Knife1.png", away.x, away.y);
    knife_->applyScale(pictureScale());
}

// Every release puts the scissors' picture back and the knife away, and
// ends the scissors' sound.
void Toungue_Treatment::viewReleaseSteps() {
    // Both states are reset, or the item could still show the other picture while pressed.
    scissorsItem_->changeNormalImage("Scissor_btn.png");
    scissorsItem_->changeSelectedImage("Scissor_btn.png");
    // Actions stop before the knife is moved, since a movement still running could bring it back
    // on the next frame.
    knife_->stopAllActions();
    knife_->setPosition(10000, 10000);
    knifeActive_ = 0;
    // Zero means that no scissors sound is playing; clearing the id keeps the next release from
    // stopping it again.
    if (scissorsEffect_) QorSound::stopEffect(scissorsEffect_);
    scissorsEffect_ = 0;
}
