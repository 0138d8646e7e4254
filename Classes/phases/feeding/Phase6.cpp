// Phase 6: building the scene and taking the touches.
#include "phases/feeding/Phase6.h"

#include "engine/base/Format.h"
#include "engine/director/Director.h"
#include "phases/common/PhaseFitting.h"
#include "phases/feeding/Phase6FrameTable.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"

using namespace PhaseFitting;
using namespace feeding;

namespace {

QorImage* place(engine::Node* parent, const std::string& file, RefPoint where, float scale) {
    const engine::Vec2 p = toPoints(where);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(scale);
    return image;
}

// Swell, squash, settle, then a rest; forever.
engine::Action* packetIdle() {
    const float k = pictureScale();
    // One round lasts 2.4 s: 0.1 + 0.2 + 0.1 of scaling and 2.0 of rest. Each round ends at scale
    // k, where the next begins, so the loop has no jump. The nullptr ends the argument list.
    return QorRepeatForever::applyRepeatForever(
        QorSequence::applySequence(QorScaleTo::applyScale(0.1f, k), QorScaleTo::applyScale(0.2f, pictureScale(0.75)),
                                   QorScaleTo::applyScale(0.1f, k), QorDelayTime::applyDelayTime(2.0f), nullptr));
}

}  // namespace

Phase6::Phase6() : FigureLayer(phase6Frame(), figure::Variant::Others) {}

bool Phase6::init() {
    if (!engine::Layer::init()) return false;
    frameBegin();
    buildBackground();
    buildFigureLayers({.tongue = true});
    buildFigure(true);
    // Must be set before buildPour, which places the pour target from it.
    mouth_ = forPatient(kMouth, patient());
    // Patients 1 and 4 get the nose before the mouth pieces are added; patient 2 gets it at the
    // end of buildMouth, and patient 3 gets none from either place.
    if (patient() == 1 || patient() == 4) buildNose(552, 484);
    buildMouth();
    buildMenuButton();
    buildMenuOverlay();
    plate_ = place(this, "plate.png", kPlate, pictureScale());
    buildBottles();
    // The bottle in hand follows its finger and is dropped at its lift.
    handTool().setSteps({.moved =
                             [this](engine::Vec2 at) {
                                 dragBottle(at);
                                 return true;
                             },
                         .ended = [this](engine::Vec2) { dropBottle(); }},
                        kit::Space::Window);
    buildPacket();
    buildPour();
    buildFoodMenu();
    buildParticles();
    EnableSettingButtons();
    frameEnd();
    // Until the bottles have come up the layer takes no touches
    // (func_Set_Touchable switches them on).
    setTouchEnabled(false);

    startLookAround(2.0f);
    startBlink();
    // Runs near the end of the build because it moves the bottles, which must exist by then, and
    // because touches have to be off before the entrance starts.
    func_Bottle_Entrance();
    return true;
}

// Adds the pieces from the throat outwards, so the order of the calls matters for what covers
// what. The tongue goes on its own layer while the rest share the face layer, which is why
// faceAtRest has to reset both.
void Phase6::buildMouth() {
    const float k = pictureScale();
    const int p = patient();
    auto piece = [&](engine::Node* layer, OpenMouthPiece which) {
        const MouthSpot spot = openMouth(p, which);
        QorImage* image = place(layer, openMouthPicture(p, which), spot.at, k);
        // Upright pieces have a rotation of 0 in the table and are left as they were created.
        if (spot.rotation != 0) image->applyRotation(spot.rotation);
        return image;
    };
    throat_ = piece(faceLayer(), OpenMouthPiece::Throat);
    throatRing_ = piece(faceLayer(), OpenMouthPiece::ThroatRing);
    smallTongue_ = piece(faceLayer(), OpenMouthPiece::SmallTongue);
    constexpr OpenMouthPiece kLips[3] = {OpenMouthPiece::LipsFront, OpenMouthPiece::LipsSide, OpenMouthPiece::LipsTop};
    for (int i = 0; i < 3; ++i) lips_[i] = piece(faceLayer(), kLips[i]);
    upperTeeth_ = piece(faceLayer(), OpenMouthPiece::UpperTeeth);
    tongue_ = piece(tongueLayer(), OpenMouthPiece::Tongue);
    lowerTeeth_ = piece(faceLayer(), OpenMouthPiece::LowerTeeth);
    // The elephant's trunk hangs over its lower teeth.
    if (patient() == 2) buildNose(552, 500);
}

void Phase6::buildMenuOverlay() {
    // Drawn over the frame's Menu button so that it stays visible above the
    // food menu; a touch on it leaves too (xtTouchesBegan).
    menuOverlay_ = place(this, "setting_menu.png", kMenuOverlay, pictureScale());
    reorderChild(menuOverlay_, kOverlayZ);
}

void Phase6::buildBottles() {
    for (int b = 1; b <= kBottles; ++b) {
        const std::string file = engine::format("bottle%d.png", b);
        // The same picture serves as normal and selected, so a press does not change the bottle's
        // look. One callback serves the whole row and tells the bottles apart by the tag set
        // below.
        QorButtonImage* item = QorButtonImage::imageAdd(file, file, this, menu_selector(Phase6::func_Bottle_Action));
        item->applyTag(b);
        const engine::Vec2 p = toPoints(oneBased(kBottleRows, b).start);
        QorBeganMenu* menu = QorBeganMenu::btnAdd(this, p.x, p.y, item, nullptr);
        menu->applyScale(pictureScale(kBottleScale));
        menu->applyAnchorPoint(0, 0);
        // Bottle b lives at index b - 1, the same shift that the bottleItem and bottleMenu
        // accessors make.
        bottleItems_[b - 1] = item;
        bottleMenus_[b - 1] = menu;
    }
}

void Phase6::buildPacket() {
    packetItem_ =
        QorButtonImage::imageAdd("foodPacket.png", "foodPacket.png", this, menu_selector(Phase6::func_foodbtn_Action));
    const engine::Vec2 p = toPoints(kPacketStart);
    packetMenu_ = QorButton::btnAdd(packetItem_, this, p.x, p.y);
    packetMenu_->applyScale(pictureScale());
    packetMenu_->applyAnchorPoint(0, 0);
    // The idle runs on the menu, whose scale was set to the full picture scale just above, and not
    // on the item inside it.
    packetMenu_->runAction(packetIdle());
}

void Phase6::buildPour() {
    const float k = pictureScale();
    pourTarget_ = place(this, "Bottle_Hint.png", mouth_.pourTarget, k);
    // Kept hidden from the start, so the hint does not show before a bottle is taken.
    pourTarget_->applyHidden(true);
    // Starts with bottle 1's open picture and waits off the screen; one image serves as the bottle
    // in hand, whichever bottle is taken.
    bottleInHand_ = place(this, "bottle1open.png", kOffScreen, k);
    stream_ = place(this, "Liquid0_Anim.png", kStreamAtBuild, k);
    // Up to the full stream and back: 27 pictures.
    for (int i = 0; i < kStreamPictures; ++i) pourFrames_.push_back(engine::format("Liquid%d_Anim.png", i));
    // Starts at the last picture but one, so the full stream is not shown twice in a row. With 14
    // pictures the list runs 0 to 13, then 12 down to 0, which makes 27.
    for (int i = kStreamPictures - 2; i >= 0; --i) pourFrames_.push_back(engine::format("Liquid%d_Anim.png", i));
}

void Phase6::buildFoodMenu() {
    // Back, shelf and close button start at the same point with scale 0, so the closed menu exists
    // but cannot be seen.
    foodBack_ = place(this, "foodbg.png", kFoodMenuClosed, 0);
    foodShelf_ = place(this, "foodshelf.png", kFoodMenuClosed, 0);
    reorderChild(foodBack_, kFoodMenuBackZ);
    reorderChild(foodShelf_, kFoodMenuBackZ);

    closeItem_ =
        QorButtonImage::imageAdd("foodclose.png", "foodclose.png", this, menu_selector(Phase6::func_close_Action));
    const engine::Vec2 c = toPoints(kFoodMenuClosed);
    closeMenu_ = QorButton::btnAdd(closeItem_, this, c.x, c.y);
    closeMenu_->applyScale(0);
    reorderChild(closeMenu_, kFoodMenuZ);
    // Scale 0 only hides the button; disabling it keeps it from answering while the menu is
    // closed.
    closeMenu_->applyEnabled(false);

    chosenFood_ = place(this, "food1big.png", kChosenFoodAtBuild, pictureScale());
    // Hidden until a food is chosen; the first food's picture only gives the image something to
    // start with.
    chosenFood_->applyHidden(true);

    for (int n = 1; n <= kFoods; ++n) {
        const std::string file = engine::format("food%d.png", n);
        QorButtonImage* item = QorButtonImage::imageAdd(file, file, this, menu_selector(Phase6::func_foodtouch_Action));
        // Here the item is shrunk, not its menu as with the close button, so each menu already
        // stands at its place in the grid and opening only has to bring up the items.
        item->applyScale(0);
        // func_foodtouch_Action serves all the foods and learns from this tag which one was
        // touched; tags start at 1, as in `food1.png`.
        item->applyTag(n);
        const engine::Vec2 p = toPoints(oneBased(kFoodGrid, n));
        QorButton* menu = QorButton::btnAdd(item, this, p.x, p.y);
        reorderChild(menu, kFoodMenuZ);
        // A child's z-order counts only within its parent, so the line above places the menu in
        // the scene and this one places the item in the menu.
        menu->reorderChild(item, kFoodMenuZ);
        item->applyEnabled(false);
        foodItems_[n - 1] = item;
        foodMenus_[n - 1] = menu;
    }
}

void Phase6::buildParticles() {
    // Far beyond the window as well as hidden, so neither effect can be seen until it is brought
    // into place.
    const engine::Vec2 fireAway = refPoint(52000, 28000), puffAway = refPoint(52000, 25000);
    fire_ = QorParticle::particleAdd(this, "Fire.plist", fireAway.x, fireAway.y);
    puff_ = QorParticle::particleAdd(this, "Normal_Particals.plist", puffAway.x, puffAway.y);
    for (QorParticle* p : {fire_, puff_}) {
        reorderChild(p, kParticlesZ);
        p->applyHidden(true);
    }
}

// ---- Touches -----------------------------------------------------------

void Phase6::xtTouchesBegan(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
    if (menuOverlay_->boundingBox().containsPoint(touchPoint_)) func_Menu_Action();
}

void Phase6::xtTouchesMoved(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
    // The eyes follow the finger either way; `faceFollows_` only decides whether the face leans
    // too. `touchPoint_` is refreshed first so that both calls work from the current finger.
    followFinger(touchPoint_, faceFollows_ == 1);
    moveHeldTool();
}

void Phase6::xtTouchesEnded(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
    // Runs the ended step set in init, so a bottle in hand is dropped before the face is reset.
    // The reset follows each lift, even when no bottle was held.
    endHeldTool();
    faceAtRest();
}

void Phase6::faceAtRest() {
    faceFollows_ = 1;
    for (QorLayer* layer : {faceLayer(), tongueLayer()}) {
        // Actions stop before the position is set; a lean or bob still running would move the
        // layer away from (0, 0) again. This clears all actions on both layers, so one that must
        // outlast a lift cannot run on them.
        layer->stopAllActions();
        layer->applyPosition(0, 0);
    }
}
