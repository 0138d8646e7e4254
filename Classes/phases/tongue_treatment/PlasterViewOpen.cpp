// The plaster drawing view: opening it over the scene, building its
// plaster, board and canvas, and bringing its bottles and buttons in and
// out.
#include "engine/scene/RenderTexture.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/PlasterViewTables.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/MaskNode.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace plasterview;

namespace {

template <class T>
void removeOnce(engine::RefPtr<T>& node) {
    if (node && node->getParent()) node->removeFromParent();
    node.reset();
}

engine::ActionInterval* flyTo(float duration, Spot to) {
    const engine::Vec2 p = toPoints(to);
    return QorEaseBackOut::applyAction(QorMoveTo::applyMove(duration, p.x, p.y));
}

}  // namespace

void Toungue_Treatment::openPlasterView() {
    QorSound::playEffect("btnpress.mp3");
    for (QorButton* menu : {nextButton(), menuButton()})
        if (menu) menu->applyEnabled(false);
    eraser_->applyEnabled(true);
    right_->applyEnabled(true);
    scissors_->applyEnabled(true);
    func_Create_Plaster_View();
    func_Show_Menu();
    designOpen_ = 1;
    showPatient(false);
}

// The board's background covers the whole screen while the view is open;
// the patient beneath it need not be drawn.
void Toungue_Treatment::showPatient(bool shown) {
    for (engine::Node* node : {static_cast<engine::Node*>(background()), static_cast<engine::Node*>(bodyLayer()),
                               static_cast<engine::Node*>(faceLayer()), static_cast<engine::Node*>(tongueLayer())})
        if (node) node->setVisible(shown);
}

void Toungue_Treatment::removeViewNodes() {
    removeOnce(canvas_);
    removeOnce(mask_);
    removeOnce(board_);
    removeOnce(plasterShape_);
    removeOnce(plasterBase_);
}

void Toungue_Treatment::func_Create_Plaster_View() {
    removeViewNodes();
    const engine::Vec2 centre = toPoints(kCentre);
    // z < 0: made but not added to the scene.
    auto picture = [&](const char* file, double scale, int z) {
        QorImage* image = QorImage::imageAdd(file);
        image->setPosition(centre);
        image->applyScale(pictureScale(scale));
        if (z >= 0) addChild(image, z);
        return image;
    };
    plasterBase_.reset(picture("plaster1.png", 1.01, kPlasterZ));
    if (!designBlank_) {
        plasterBase_->setTexture(tonguePlaster_->getTexture());
        plasterBase_->setTextureRect({{0, 0}, tonguePlaster_->getContentSize()});
        plasterBase_->applyFlipY(tonguePlaster_->isFlipY());
    }
    // The board and the plaster's shape are seen only through the mask,
    // which holds them; on the scene they would lie unseen under the
    // board's background.
    board_.reset(picture("BG_Plaster_Board.png", 1, -1));
    plasterShape_.reset(picture("plaster1.png", 1.01, -1));

    const engine::Size w = window();
    canvas_.reset(engine::RenderTexture::create(static_cast<int>(w.width), static_cast<int>(w.height)));
    if (canvas_) {
        canvas_->setPosition(w.width / 2, w.height / 2);
        canvas_->clear(0, 0, 0, 0);
        // The strokes land in it with their colour multiplied by their
        // alpha; shown that way, their soft rims keep the bottle's colour.
        if (engine::Sprite* picture = canvas_->getSprite())
            picture->setBlendFunc({engine::blend::kOne, engine::blend::kOneMinusSrcAlpha});
        addChild(canvas_.get(), kPlasterZ);
    }
    mask_.reset(MaskNode::createMaskForObject(board_.get(), plasterShape_.get()));
    if (mask_) {
        mask_->setAnchorPoint({0.5f, 0.5f});
        addChild(mask_.get(), kPlasterZ);
        mask_->mask();
    }
    boardBackground_->setPosition(centre);
}

void Toungue_Treatment::func_Show_Menu() {
    bagItem()->applyEnabled(false);
    bagOpenItem()->applyEnabled(false);
    for (int t = 1; t <= treatment::kTools; ++t) slotMenu(t)->applyEnabled(false);
    for (int i = 1; i <= kBottles; ++i) {
        QorButton* bottle = bottles_[static_cast<size_t>(i - 1)];
        bottle->stopAllActions();
        for (engine::Node* item : bottle->getChildren()) item->stopAllActions();
        // Every opening brings the bottle straight down from above its
        // place, the first one too: the build leaves it far off at the
        // side, from where the ease would sweep it across the board.
        const Spot place = kBottlePlaces[static_cast<size_t>(i - 1)];
        bottle->setPosition(toPoints({place.X, kBottlesHiddenY}));
        bottle->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(0.1f * static_cast<float>(i)),
                                                     flyTo(0.5f, kBottlePlaces[static_cast<size_t>(i - 1)]), nullptr));
    }
    const engine::Vec2 centre = toPoints(kCentre);
    if (board_) board_->setPosition(centre);
    for (auto [menu, X] :
         {std::pair<engine::Node*, float>{eraser_, kEraserX}, {right_, kRightX}, {scissors_, kScissorsX}}) {
        menu->setPosition(toPoints({X, kButtonsBelowY}));
        menu->stopAllActions();
        for (engine::Node* item : menu->getChildren()) item->stopAllActions();
        menu->runAction(
            QorSequence::applySequence(QorDelayTime::applyDelayTime(0.1f), flyTo(0.5f, {X, kButtonsY}), nullptr));
    }
    boardBackground_->setPosition(centre);
}

void Toungue_Treatment::func_Hide_Menu() {
    showPatient(true);
    park(knife_);
    bagItem()->applyEnabled(true);
    bagOpenItem()->applyEnabled(true);
    for (int t = 1; t <= treatment::kTools; ++t) slotMenu(t)->applyEnabled(true);
    for (int i = 1; i <= kBottles; ++i) {
        QorButton* bottle = bottles_[static_cast<size_t>(i - 1)];
        bottle->stopAllActions();
        bottle->runAction(flyTo(0.1f, {kBottlePlaces[static_cast<size_t>(i - 1)].X, kBottlesHiddenY}));
    }
    for (auto [menu, X] :
         {std::pair<engine::Node*, float>{eraser_, kEraserX}, {right_, kRightX}, {scissors_, kScissorsX}})
        menu->runAction(flyTo(0.1f, {X, kButtonsHiddenY}));
    // The board itself is gone by now; its background is what leaves.
    boardBackground_->runAction(flyTo(0.1f, kBoardHidden));
    QorImage* icon = toolIcon(treatment::Plaster);
    icon->stopAllActions();
    icon->runAction(QorMoveTo::applyMove(0.5f, toPoints(treatment::kIconOut).x, toPoints(treatment::kIconOut).y));
}
