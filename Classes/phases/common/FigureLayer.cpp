#include "phases/common/FigureLayer.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace figure;

namespace {

constexpr float kLookTime = 0.5f;
constexpr float kFrameTime = 0.1f;
constexpr const char* kSides[2] = {"L", "R"};

engine::Animation* frames(int patient, const char* side, const char* kind, std::initializer_list<int> numbers) {
    engine::Animation* animation = engine::Animation::create(kFrameTime);
    for (int n : numbers)
        animation->addSpriteFrameWithFileName(engine::format("Char%d_%s_Side_%s%d.png", patient, side, kind, n));
    return animation;
}

}  // namespace

QorImage* FigureLayer::addPicture(engine::Node* parent, const char* fileFormat, float X, float Y) {
    engine::Vec2 p = refPoint(X, Y);
    QorImage* image = QorImage::imageAdd(parent, engine::format(fileFormat, patient_), p.x, p.y);
    image->applyScale(pictureScale());
    return image;
}

void FigureLayer::buildBackground() {
    background_ = addPicture(this, "background-ipad.png", 512, 384);
}

void FigureLayer::buildFigureLayers() {
    const bool phaseOne = variant_ == Variant::PhaseOne;
    if (phaseOne) engine::log("SCREEN SIZE width:%f, height:%f", window().width, window().height);
    bodyLayer_ = QorLayer::layerAdd(this);
    faceLayer_ = QorLayer::layerAdd(this);
    bodyLayer_->applyPosition(0, 0);
    faceLayer_->applyPosition(0, 0);
    faceRest_ = refPoint(kFaceRest.x, kFaceRest.y);
    if (phaseOne)
        engine::log("character lasyer x:%f, y:%f", bodyLayer_->fetchPositionX(), bodyLayer_->fetchPositionY());
}

void FigureLayer::buildFigure(bool earOnFaceLayer) {
    patient_ = select_char;
    if (variant_ == Variant::PhaseOne) engine::log("Character No: %d", select_char);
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
        image->applyHidden(picture >= LeftSquint);
        eyes_[i] = image;
    }
    if (patient_ == 4) ear_ = addPicture(earOnFaceLayer ? faceLayer_ : bodyLayer_, "char4_ear.png", 545, 484);

    const PupilPair rest = figure::pupilRest(patient_, variant_);
    restLeft_ = refPoint(rest.left.x, rest.left.y);
    restRight_ = refPoint(rest.right.x, rest.right.y);

    for (int side = 0; side < 2; ++side) {
        blink_[side] = frames(patient_, kSides[side], "Normal", {1, 2, 3, 4, 5, 5, 4, 3, 2, 1});
        squint_[side] = frames(patient_, kSides[side], "Blow", {1, 2, 1, 2, 1, 2});
    }
}

void FigureLayer::buildNose(float X, float Y) {
    if (patient_ == 3) return;
    nose_ = addPicture(faceLayer_, "char%d_nose.png", X, Y);
}

void FigureLayer::look(Look which) {
    if (patient_ < 1 || patient_ > 4) return;
    QorImage* left = eyes_[LeftPupil];
    QorImage* right = eyes_[RightPupil];
    left->stopAllActions();
    right->stopAllActions();
    const PupilPair to = lookTarget(patient_, which, variant_);
    right->runAction(QorMoveTo::applyMove(kLookTime, refX(to.right.x), refY(to.right.y)));
    left->runAction(QorMoveTo::applyMove(kLookTime, refX(to.left.x), refY(to.left.y)));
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
    const uint32_t r = engine::Random::next() % 3 + 1;
    if (r == 2)
        func_EyeRight();
    else if (r == 3)
        func_EyeLeft();
    else
        func_EyeOriginal();
}

void FigureLayer::func_eye_blink_animation(float) {
    QorImage* lids[2] = {eyes_[LeftNormal], eyes_[RightNormal]};
    for (QorImage* lid : lids)
        if (lid) lid->stopAllActions();
    for (int side = 0; side < 2; ++side)
        if (lids[side] && blink_[side]) lids[side]->runAction(engine::Animate::create(blink_[side].get()));
}

void FigureLayer::func_blow_eye_animation() {
    QorImage* lids[2] = {eyes_[LeftSquint], eyes_[RightSquint]};
    for (int side = 0; side < 2; ++side) {
        if (!lids[side] || !squint_[side]) continue;
        lids[side]->applyHidden(false);
        lids[side]->stopAllActions();
        lids[side]->runAction(QorRepeatForever::applyRepeatForever(engine::Animate::create(squint_[side].get())));
    }
}

void FigureLayer::xtDoubleTapGesture(engine::Vec2) {
    if (!eyes_[LeftClosed]) return;
    eyes_[LeftClosed]->applyHidden(false);
    eyes_[RightClosed]->applyHidden(false);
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
void FigureLayer::stopBlink() {
    QorTimer::QorUnschedule(this, schedule_selector(FigureLayer::func_char1_eye_blink_animation));
    QorTimer::QorUnschedule(this, schedule_selector(FigureLayer::func_eye_blink_animation));
}
