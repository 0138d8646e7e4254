/*
 * Builds the patient from numbered pictures and moves the eyes and layers. Background and layers
 * come first, then buildFigure, which chooses the patient and fills the eye pictures, then the
 * nose, which depends on that choice. Timers drive the random look and the blink, while touches
 * drive the squint, the shut eyes and followFinger. Until buildFigure has run, patient_ is 0 and
 * the eye pointers are null, and the eye operations then do nothing.
 */
#include "phases/common/FigureLayer.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace figure;

namespace {

constexpr float kLookTime = 0.5f;
constexpr float kFrameTime = 0.1f;
constexpr float kLean = 0.02f;
constexpr float kPupilFollow = 0.04f;
constexpr const char* kSides[2] = {"L", "R"};

// For example, patient 1, side 0, "Normal" and 3 give "Char1_L_Side_Normal3.png".
std::string lid(int patient, int side, const char* kind, int n) {
    return engine::format("Char%d_%s_Side_%s%d.png", patient, kSides[side], kind, n);
}

engine::Vec2 towards(engine::Vec2 rest, engine::Vec2 at, float share) {
    return {rest.x + share * (at.x - rest.x), rest.y + share * (at.y - rest.y)};
}

}  // namespace

// The format may hold one %d for the patient number; X and Y are reference coordinates, turned
// into points here.
QorImage* FigureLayer::addPicture(engine::Node* parent, const char* fileFormat, float X, float Y) {
    engine::Vec2 p = refPoint(X, Y);
    QorImage* image = QorImage::imageAdd(parent, engine::format(fileFormat, patient_), p.x, p.y);
    image->applyScale(pictureScale());
    return image;
}

void FigureLayer::buildBackground() {
    background_ = addPicture(this, "background-ipad.png", 512, 384);
}

// Layers are drawn in the order they are added. One that is not asked for stays null, and later
// code checks for that.
void FigureLayer::buildFigureLayers(ExtraLayers extra) {
    const bool phaseOne = variant_ == Variant::PhaseOne;
    if (phaseOne) engine::log("SCREEN SIZE width:%f, height:%f", window().width, window().height);
    bodyLayer_ = QorLayer::layerAdd(this);
    faceLayer_ = QorLayer::layerAdd(this);
    if (extra.tongue) tongueLayer_ = QorLayer::layerAdd(this);
    if (extra.germs) germLayer_ = QorLayer::layerAdd(this);
    for (QorLayer* layer : {bodyLayer_, faceLayer_, tongueLayer_, germLayer_})
        if (layer) layer->applyPosition(0, 0);
    faceRest_ = toPoints(kFaceRest);
    // Uses the face's rest point, so in followFinger the tongue layer lands exactly where the face
    // layer does.
    tongueRest_ = toPoints(kFaceRest);
    if (phaseOne)
        engine::log("character lasyer x:%f, y:%f", bodyLayer_->fetchPositionX(), bodyLayer_->fetchPositionY());
}

void FigureLayer::buildFigure(bool earOnFaceLayer) {
    // Has to come before the pictures below, whose file names and places depend on it.
    patient_ = chosenPatient();
    if (variant_ == Variant::PhaseOne) engine::log("Character No: %d", patient_);
    // Patients 1 to 4 have their own shadow places; for another number the shadows stay at (512,
    // 384).
    const bool known = patient_ >= 1 && patient_ <= 4;

    faceShadow_ = addPicture(faceLayer_, "char%d_face_shadow.png", 512, 384);
    if (known) faceShadow_->applyPosition(refX(540), refY(480));
    bodyShadow_ = addPicture(bodyLayer_, "char%d_body_shadow.png", 512, 384);
    if (known) bodyShadow_->applyPosition(refX(520), refY(384));
    body_ = addPicture(bodyLayer_, "char%d_body.png", 512, 384);
    face_ = addPicture(faceLayer_, "char%d_face.png", 552, 484);

    for (int i = 0; i < kEyePictureCount; ++i) {
        const auto picture = static_cast<EyePicture>(i);
        const Placement place = eyePlacement(patient_, picture, variant_);
        QorImage* image = QorImage::imageAdd(faceLayer_, engine::format(eyeFileFormat(picture, patient_), patient_));
        engine::Vec2 p = eyePoint(patient_, picture, variant_);
        image->applyPosition(p.x, p.y);
        image->applyScale(pictureScale(place.scale));
        if (place.rotation != 0) image->applyRotation(place.rotation);
        // Relies on the order of EyePicture: everything from LeftSquint on starts hidden.
        image->applyHidden(picture >= LeftSquint);
        eyes_[i] = image;
    }
    // On the face layer the ear leans with the face in followFinger; on the body layer it stays
    // behind.
    if (patient_ == 4) ear_ = addPicture(earOnFaceLayer ? faceLayer_ : bodyLayer_, "char4_ear.png", 545, 484);

    // The namespace is spelled out because the member function pupilRest would otherwise hide the
    // table's function.
    const PupilPair rest = figure::pupilRest(patient_, variant_);
    restLeft_ = toPoints(rest.left);
    restRight_ = toPoints(rest.right);
}

void FigureLayer::buildNose(float X, float Y) {
    if (patient_ == 3) return;
    nose_ = addPicture(faceLayer_, "char%d_nose.png", X, Y);
}

void FigureLayer::look(Look which) {
    // Also covers a call before buildFigure, when patient_ is 0 and the pupils below are null.
    if (patient_ < 1 || patient_ > 4) return;
    QorImage* left = eyes_[LeftPupil];
    QorImage* right = eyes_[RightPupil];
    // A look still under way would otherwise pull the pupil towards its old target at the same
    // time.
    left->stopAllActions();
    right->stopAllActions();
    const PupilPair to = lookTarget(patient_, which, variant_);
    right->runAction(QorMoveTo::applyMove(kLookTime, refX(to.right.X), refY(to.right.Y)));
    left->runAction(QorMoveTo::applyMove(kLookTime, refX(to.left.X), refY(to.left.Y)));
}

void FigureLayer::func_EyeOriginal() {
    look(Look::Rest);
    if (variant_ == Variant::PhaseOne && patient_ == 2) engine::log("CHARCTER 2 EYE ORIGINAL");
}

void FigureLayer::func_EyeLeft() {
    look(Look::Left);
}
void FigureLayer::func_EyeRight() {
    look(Look::Right);
}

void FigureLayer::func_RandomExp(float) {
    // Gives 1 to 3: a random 7 becomes 7 % 3 + 1 = 2, a look to the right; 1 returns the eyes to
    // rest.
    const uint32_t r = engine::Random::next() % 3 + 1;
    if (r == 2)
        func_EyeRight();
    else if (r == 3)
        func_EyeLeft();
    else
        func_EyeOriginal();
}

// Runs frames 1 to 5 and back, ten steps of 0.1 s. That is about 1 s, well inside the 3 s blink
// timer.
void FigureLayer::func_eye_blink_animation(float) {
    QorImage* lids[2] = {eyes_[LeftNormal], eyes_[RightNormal]};
    for (QorImage* lid : lids)
        if (lid) lid->stopAllActions();
    for (int side = 0; side < 2; ++side) {
        if (!lids[side]) continue;
        auto n = [&](int i) { return lid(patient_, side, "Normal", i); };
        lids[side]->runAction(
            kit::playFrames(kFrameTime, {n(1), n(2), n(3), n(4), n(5), n(5), n(4), n(3), n(2), n(1)}));
    }
}

// Shows the squint pictures and restarts their loop from the first frame. It does not hide them
// again.
void FigureLayer::func_blow_eye_animation() {
    QorImage* lids[2] = {eyes_[LeftSquint], eyes_[RightSquint]};
    for (int side = 0; side < 2; ++side) {
        if (!lids[side]) continue;
        lids[side]->applyHidden(false);
        lids[side]->stopAllActions();
        const std::string one = lid(patient_, side, "Blow", 1), two = lid(patient_, side, "Blow", 2);
        lids[side]->runAction(kit::loopFrames(kFrameTime, {one, two, one, two, one, two}));
    }
}

void FigureLayer::xtDoubleTapGesture(engine::Vec2) {
    // One check is enough for all the eyes, since buildFigure fills them together.
    if (!eyes_[LeftClosed]) return;
    eyes_[LeftClosed]->applyHidden(false);
    eyes_[RightClosed]->applyHidden(false);
    // Patient 3's normal lids must give way to the closed ones; func_open_eye undoes exactly these
    // changes half a second later, so the two must be kept in step.
    if (patient_ == 3) {
        eyes_[LeftNormal]->applyHidden(true);
        eyes_[RightNormal]->applyHidden(true);
    }
    QorTimer::QorScheduleOnce(this, schedule_selector(FigureLayer::func_open_eye), 0.5f);
}

void FigureLayer::func_open_eye(float) {
    if (!eyes_[LeftClosed]) return;
    eyes_[LeftClosed]->applyHidden(true);
    eyes_[RightClosed]->applyHidden(true);
    if (patient_ == 3) {
        eyes_[LeftNormal]->applyHidden(false);
        eyes_[RightNormal]->applyHidden(false);
    }
}

void FigureLayer::startLookAround(float interval) {
    QorTimer::QorSchedule(this, schedule_selector(FigureLayer::func_RandomExp), interval);
}
void FigureLayer::stopLookAround() {
    QorTimer::QorUnschedule(this, schedule_selector(FigureLayer::func_RandomExp));
}

void FigureLayer::startBlink() {
    if (variant_ == Variant::PhaseOne)
        QorTimer::QorSchedule(this, schedule_selector(FigureLayer::func_char1_eye_blink_animation), 3.0f);
    else
        QorTimer::QorSchedule(this, schedule_selector(FigureLayer::func_eye_blink_animation), 3.0f);
}
// Removes both selectors, so it need not know which one startBlink chose.
void FigureLayer::stopBlink() {
    QorTimer::QorUnschedule(this, schedule_selector(FigureLayer::func_char1_eye_blink_animation));
    QorTimer::QorUnschedule(this, schedule_selector(FigureLayer::func_eye_blink_animation));
}

// Positions are worked out from the rest points, not the current ones, so repeated moves do not
// add up. A pupil resting at (500, 400) with the finger at (600, 300) goes to (504, 396).
void FigureLayer::followFinger(engine::Vec2 at, bool lean) {
    if (QorImage* left = eyes_[LeftPupil]) left->setPosition(towards(restLeft_, at, kPupilFollow));
    if (QorImage* right = eyes_[RightPupil]) right->setPosition(towards(restRight_, at, kPupilFollow));
    if (!lean) return;
    if (faceLayer_) faceLayer_->setPosition(towards(faceRest_, at, kLean));
    if (tongueLayer_) tongueLayer_->setPosition(towards(tongueRest_, at, kLean));
}

// The jump's target is (0, 0), so the layer should already be there. It stops nothing first: a
// second call adds a second bob. The height is 3 points in a window 768 high, 6 in one of 1536.
void FigureLayer::startIdleBob(engine::Node* layer) {
    if (!layer) return;
    layer->runAction(
        QorRepeatForever::applyRepeatForever(QorJumpTo::applyJump(3.0f, 0, 0, window().height * 3.0f / 768.0f, 2)));
}

void FigureLayer::restartIdleBob(engine::Node* layer) {
    if (!layer) return;
    // Stops first, so that no old action moves the layer away again after it is put home.
    layer->stopAllActions();
    layer->setPosition(0, 0);
    startIdleBob(layer);
}
