// Phase 4: building the scene, and the steps its four tools share.
#include "phases/tongue_treatment/Toungue_Treatment.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "phases/common/PhaseFitting.h"
#include "phases/common/PlaceholderFrameTables.h"
#include "phases/common/ToolKit.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace treatment;

namespace {

// Takes the spot in reference units and converts it to points here, so callers can pass the layout
// tables' values as they stand.
QorImage* place(engine::Node* parent, const std::string& file, Spot at) {
    const engine::Vec2 p = toPoints(at);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(pictureScale());
    return image;
}

}  // namespace

Toungue_Treatment::Toungue_Treatment() : FigureLayer(toungueTreatmentFrame(), figure::Variant::Others) {}

// Order matters. The layers come first because the mouth, pimples and plaster are placed on them.
// The tools and probes must exist before registerTools, which passes their current pointers on. If
// the base layer fails to initialise, nothing is built.
bool Toungue_Treatment::init() {
    if (!engine::Layer::init()) return false;
    frameBegin();
    faceFollowsFinger_ = 1;

    buildBackground();
    buildFigureLayers({.tongue = true});
    buildFigure(true);
    const int p = patient();
    // Patients 1 and 4 get their nose before the mouth pieces and patient 2 after them, so the
    // order of adding differs between them. Other patients get no nose here.
    if (p == 1 || p == 4) buildNose(552, 484);
    buildMouth();
    if (p == 2) buildNose(552, 500);
    for (int i = 0; i < kPimples; ++i)
        pimples_[static_cast<size_t>(i)] = place(tongueLayer(), "pimple.png", mouth(p).pimples[static_cast<size_t>(i)]);

    buildNextButton();
    buildMenuButton();
    buildBag();
    EnableSettingButtons();
    buildTools();

    // Two seconds each way, so a full swing takes four seconds.
    startSwing(2.0f, 2.0f);
    for (QorLayer* layer : {tongueLayer(), bodyLayer(), faceLayer()}) startIdleBob(layer);
    buildProbes();
    registerTools();
    func_Create_Plaster_View_PlayArea();
    engine::log("PIMPLE PARTICLE CREATED");

    startLookAround(2.0f);
    startBlink();
    frameEnd();
    return true;
}

// The tongue and wound go on the tongue layer, so they swing with it, while the throat, lips and
// teeth stay on the face layer.
void Toungue_Treatment::buildMouth() {
    const int p = patient();
    auto piece = [&](engine::Node* layer, OpenMouthPiece which) {
        const MouthSpot spot = openMouth(p, which);
        QorImage* image = place(layer, openMouthPicture(p, which), spot.at);
        if (spot.rotation != 0) image->applyRotation(spot.rotation);
        return image;
    };
    // The position in this list is also the index in mouthPieces_, so reordering it changes both
    // what each index means and the order in which the pieces are added.
    constexpr OpenMouthPiece kFace[7] = {
        OpenMouthPiece::Throat,   OpenMouthPiece::ThroatRing, OpenMouthPiece::SmallTongue, OpenMouthPiece::LipsFront,
        OpenMouthPiece::LipsSide, OpenMouthPiece::LipsTop,    OpenMouthPiece::UpperTeeth};
    for (size_t i = 0; i < 7; ++i) mouthPieces_[i] = piece(faceLayer(), kFace[i]);
    tongue_ = piece(tongueLayer(), OpenMouthPiece::Tongue);
    wound_ = place(tongueLayer(), "tanka1.png", mouth(p).wound);
    // The wound gets the patient's mouth turn separately, because its spot in the mouth table is
    // used here for position only.
    if (openMouthTurn(p) != 0) wound_->applyRotation(openMouthTurn(p));
    lowerTeeth_ = piece(faceLayer(), OpenMouthPiece::LowerTeeth);
}

void Toungue_Treatment::buildTools() {
    // Tools count from 1 and the array from 0: tool 4 has its icon in icons_[3].
    for (int t = 1; t <= kTools; ++t) icons_[static_cast<size_t>(t - 1)] = place(this, tool(t).icon, kOffScreen);
    laserLight_ = place(this, "laserlight1.png", kOffScreen);
    laser_ = place(this, "LASER.png", kOffScreen);
    sprayCan_ = place(this, "freshner_spray.png", kOffScreen);
    thermometerHint_ = place(this, "THERMOMETERHint.png", kOffScreen);
    thermometer_ = place(this, "thermometer.png", kOffScreen);
    // Two sprites share the plaster picture: this one lies on the tongue layer and moves with it,
    // and later receives the painted design. The one below belongs to the scene and is the plaster
    // tool's picture.
    tonguePlaster_ = place(tongueLayer(), "plaster1.png", kOffScreen);
    handPlaster_ = place(this, "plaster1.png", {2 * kOffScreen.X, 2 * kOffScreen.Y});
}

void Toungue_Treatment::buildProbes() {
    laserProbe_ = place(this, "pixel.png", kOffScreen);
    plasterProbe_ = place(this, "pixel2.png", kOffScreen);
    thermometerProbe_ = place(this, "pixel3.png", kOffScreen);
    // The probes are position markers and are never meant to be seen. Only the thermometer's is
    // sized here; the other two have their side lengths handed over in registerTools.
    for (QorImage* probe : {laserProbe_, plasterProbe_, thermometerProbe_}) probe->applyHidden(true);
    kit::sizeProbe(thermometerProbe_, kThermometerSpotSide);
}

// Each tool is picked up at its button (the laser hangs below it) and
// glides back there, the laser downwards below its slot.
void Toungue_Treatment::registerTools() {
    // Fills in what the four tools have in common. A probe side left at 0 goes with a tool
    // registered without a probe.
    auto atButton = [](Spot returnTo, kit::Offset picture, kit::Offset probe, float probeSide = 0,
                       kit::Offset shift = {}) {
        kit::ToolPlaces places;
        places.atButton = true;
        places.buttonShift = shift;
        places.returnTo = returnTo;
        places.picture = picture;
        places.probe = probe;
        places.probeSide = probeSide;
        places.iconIn = kIconIn;
        places.iconOut = kIconOut;
        return places;
    };
    addTool(Laser, {laser_, laserProbe_, icons_[0]},
            atButton(kLaserReturn, kLaserOffset, kLaserProbeOffset, kLaserProbeSide, {0, -kLaserPickUpDrop}));
    addTool(Freshener, {sprayCan_, nullptr, icons_[1]}, atButton({tool(Freshener).slotX, 60}, {}, {}));
    // The thermometer's probe is a fixed spot, placed by the thermometer's
    // own step.
    addTool(Thermometer, {thermometer_, nullptr, icons_[2]}, atButton({tool(Thermometer).slotX, 60}, {}, {}));
    addTool(Plaster, {handPlaster_, plasterProbe_, icons_[3]},
            atButton({tool(Plaster).slotX, 60}, {}, kPlasterProbeOffset, kPlasterProbeSide));

    // What each tool does with its finger's moves and lift, at the touch
    // point the touch calls keep (this layer's node space).
    using Step = void (Toungue_Treatment::*)();
    struct Row {
        int slot;
        Step moved;
        Step ended;
    };
    static constexpr Row kRows[] = {
        {Laser, &Toungue_Treatment::laserMove, &Toungue_Treatment::laserRelease},
        {Freshener, &Toungue_Treatment::freshenerMove, &Toungue_Treatment::freshenerRelease},
        {Thermometer, &Toungue_Treatment::thermometerMove, &Toungue_Treatment::thermometerRelease},
        {Plaster, &Toungue_Treatment::plasterMove, &Toungue_Treatment::plasterRelease},
    };
    // Each lambda copies the member pointer out of its row and holds this layer by raw pointer, so
    // the steps must not be called after the layer is gone. The point passed in is ignored because
    // the step methods take no argument.
    for (const Row& row : kRows)
        setToolSteps(row.slot,
                     {.moved =
                          [this, m = row.moved](engine::Vec2) {
                              (this->*m)();
                              return true;
                          },
                      .ended = [this, e = row.ended](engine::Vec2) { (this->*e)(); }},
                     kit::Space::Layer);
}

// Gives null for any number that is not one of the four tools, so a caller with an unchecked slot
// must test the result.
QorImage* Toungue_Treatment::toolPicture(int t) const {
    switch (t) {
        case Laser:
            return laser_;
        case Freshener:
            return sprayCan_;
        case Thermometer:
            return thermometer_;
        case Plaster:
            return handPlaster_;
        default:
            return nullptr;
    }
}

// The tongue swings from side to side around the middle of the screen.
void Toungue_Treatment::startSwing(float toFive, float toMinusFive) {
    // The angles are absolute, so repeating does not drift: after the first leg, each one covers
    // ten degrees, from 5 to -5 or back. An earlier swing is not stopped here; a caller changing
    // the speed has to stop it first, or both will turn the layer.
    tongueLayer()->runAction(QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorRotateTo::applyRotate(toFive, 5), QorRotateTo::applyRotate(toMinusFive, -5), nullptr)));
}

void Toungue_Treatment::starBurst(engine::Vec2 at) {
    QorParticle* stars = QorParticle::particleAdd(this, "Stars Explosion.plist", at.x, at.y);
    stars->applyScale(pictureScale(2.2));
    reorderChild(stars, 500);
}

// ---- What the tools share ----------------------------------------------

void Toungue_Treatment::pickUp(int t) {
    // Clears the flag that init set, so the face stops following the finger once a tool is in
    // hand.
    pickUpTool(t);
    faceFollowsFinger_ = 0;
}

// Actions are stopped before parking, since a running move would carry the picture back from its
// parked place. The thermometer has no extras and falls to the default.
void Toungue_Treatment::restoreSlotExtras(int slot) {
    switch (slot) {
        case Laser:
            laserLight_->stopAllActions();
            park(laserLight_);
            break;
        case Freshener:
            // The spray's particles may not exist yet when the slot is restored, hence the test.
            if (freshenerParticles_) {
                freshenerParticles_->stopAllActions();
                freshenerParticles_->stopSystem();
                park(freshenerParticles_);
            }
            break;
        case Plaster:
            // Parking moves the tongue's plaster away but leaves its texture alone, so a painted
            // design stays on the sprite.
            park(tonguePlaster_);
            park(handPlaster_);
            break;
        default:
            break;
    }
}
