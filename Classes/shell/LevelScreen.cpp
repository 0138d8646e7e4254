#include "shell/LevelScreen.h"

#include "engine/director/Director.h"
#include "shell/GameState.h"
#include "shell/HostCalls.h"
#include "shell/MenuAnimations.h"
#include "shell/SceneFlow.h"
#include "shell/ScenePictures.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"
#include "toolkit/QorTouchPoint.h"

using namespace ScreenFitting;

namespace {
struct Placed {
    const char* file;
    float X, Y;
};
constexpr Placed kAnimals[4] = {
    {"hippo.png", 268, 474}, {"elephant.png", 753, 474}, {"frog.png", 278, 194}, {"jiraf.png", 733, 199}};
constexpr int kOverAnimals = 50;
// The chosen animal swells past its cushion: it comes in front of the tools
// frame's ring, and its sparkles in front of it.
constexpr int kChosen = 60;
constexpr int kChosenNose = 61;
constexpr int kChosenSparkles = 62;
// A double, so that k·0.85 is formed from the exact factor in double
// precision (as k·1.2 is) and only the product is rounded to a float.
constexpr double kAnimalFactor = 0.85;

QorImage* addAt(engine::Node* parent, const char* file, float X, float Y, float scale) {
    engine::Vec2 p = refPoint(X, Y);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(scale);
    return image;
}

// Up to k·1.2 and back to k, 0.3 s each, after whatever it was doing.
void pop(QorImage* image) {
    const float k = pictureScale();
    image->stopAllActions();
    image->applyAction(QorSequence::applySequence(QorScaleTo::applyScale(0.3f, pictureScale(1.2)),
                                                  QorScaleTo::applyScale(0.3f, k), nullptr));
}
}  // namespace

bool LevelScreen::init() {
    if (!engine::Layer::init()) return false;
    QOR_HOST(QorPromotion_ShowHomeScreenPopup(false));
    QOR_HOST(ShowFullScreenAd());
    setKeypadEnabled(true);
    winSize_ = engine::Director::instance().getWinSize();

    background_ = addAt(this, "background-ipad.png", 512, 384, pictureScale());
    levelBackground_ = addAt(this, "level_bg.png", 512, 384, pictureScale());
    func_create_particle();
    toolsFrame_ = addAt(this, "level_tools.png", 512, 384, pictureScale());
    reorderChild(toolsFrame_, kOverAnimals);
    // The animals come a moment later; until then touches are off.
    QorTimer::QorScheduleOnce(this, schedule_selector(LevelScreen::func_char_create), 0.5f);
    QOR_HOST(QorPromotion_ShowMoreButton());
    return true;
}

void LevelScreen::func_create_particle() {
    // The hidden system emits from the start; it waits at the centre, where
    // a selection shows it, so that what it emitted meanwhile does not
    // sparkle in a corner of the screen.
    engine::Vec2 centre = refPoint(512, 384);
    sparkles_ = QorParticle::particleAdd(nullptr, "diamonds.plist", centre.x, centre.y);
    sparkles_->applyScale(pictureScale(1.2));
    // What it emitted while hidden moves with it, so a selection's sparkles
    // all come from the chosen animal.
    sparkles_->setPositionType(engine::ParticlePositionType::Grouped);
    addChild(sparkles_, kOverAnimals);
    sparkles_->applyHidden(true);
}

void LevelScreen::func_char_create(float) {
    setTouchEnabled(true);
    for (int i = 0; i < 4; ++i)
        animals_[i] = addAt(this, kAnimals[i].file, kAnimals[i].X, kAnimals[i].Y, pictureScale(kAnimalFactor));
    nose_ = addAt(this, "elephantnose.png", 753, 490, pictureScale(kAnimalFactor));
    back_ = addAt(this, "back.png", 802, 650, pictureScale());
}

void LevelScreen::touchesBegan(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocation(touches, location_);
    for (int n = 1; n <= 4; ++n) {
        if (animals_[n - 1] && animals_[n - 1]->boundingBox().containsPoint(location_)) {
            select_char = n;
            func_Select_Character();
        }
    }
    if (back_ && back_->boundingBox().containsPoint(location_)) func_back();
}

void LevelScreen::touchesMoved(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocation(touches, location_);
}
void LevelScreen::touchesEnded(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocation(touches, location_);
}

void LevelScreen::func_back() {
    QorSound::playEffect("btnpress.mp3");
    back_->applyAction(QorRepeatForever::applyRepeatForever(MenuAnimations::squash(3.0f)));
    SceneFlow::levelBackPicture();
}

void LevelScreen::func_Select_Character() {
    QorImage* chosen = animal(select_char);
    if (!chosen) return;
    // Phase 1 is built in half a second: its pictures decode meanwhile.
    ScenePictures::preparePatient(select_char);
    QorSound::playEffect("btnpress.mp3");

    // The sparkles burst from the chosen animal.
    const Placed& at = kAnimals[select_char - 1];
    engine::Vec2 from = refPoint(at.X, at.Y);
    sparkles_->applyPosition(from.x, from.y);
    reorderChild(sparkles_, kChosenSparkles);
    sparkles_->applyAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(0.2f), QorShow::create(),
                                                      QorDelayTime::applyDelayTime(3.0f), QorHide::create(), nullptr));
    // Only the last choice stands in front of the frame.
    for (QorImage* other : animals_)
        if (other && other != chosen && other->getZOrder() != 0) reorderChild(other, 0);
    if (nose_ && select_char != 2 && nose_->getZOrder() != 0) reorderChild(nose_, 0);
    reorderChild(chosen, kChosen);
    pop(chosen);
    if (select_char == 2 && nose_) {
        reorderChild(nose_, kChosenNose);
        pop(nose_);
    }

    // Scheduling it again while pending does not restart it: the move
    // happens 0.5 s after the first choice.
    QorTimer::QorScheduleOnce(this, schedule_selector(LevelScreen::func_play_game), 0.5f);
}

void LevelScreen::func_play_game(float) {
    SceneFlow::patientChosen();
}

void LevelScreen::keyBackClicked() {
    SceneFlow::levelBackKey();
}
