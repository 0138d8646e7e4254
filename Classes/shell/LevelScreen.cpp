#include "shell/LevelScreen.h"

#include "engine/director/Director.h"
#include "shell/GameState.h"
#include "shell/HostCalls.h"
#include "shell/SceneFlow.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;

namespace {
struct Placed {
    const char* file;
    float X, Y;
};
constexpr Placed kAnimals[4] = {
    {"hippo.png", 268, 474}, {"elephant.png", 753, 474}, {"frog.png", 278, 194}, {"jiraf.png", 733, 199}};

QorImage* addAt(engine::Node* parent, const char* file, float X, float Y, float scale) {
    engine::Vec2 p = refPoint(X, Y);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(scale);
    return image;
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
    QorTimer::QorScheduleOnce(this, schedule_selector(LevelScreen::func_char_create), 0.5f);
    QOR_HOST(QorPromotion_ShowMoreButton());
    return true;
}

void LevelScreen::func_char_create(float) {
    setTouchEnabled(true);
    for (int i = 0; i < 4; ++i)
        animals_[i] = addAt(this, kAnimals[i].file, kAnimals[i].X, kAnimals[i].Y, pictureScale(0.85));
    nose_ = addAt(this, "elephantnose.png", 753, 490, pictureScale(0.85));
    back_ = addAt(this, "back.png", 802, 650, pictureScale());
}

void LevelScreen::storeLocation(const engine::TouchSet& touches) {
    if (engine::Touch* t = touches.anyObject()) location_ = t->getLocation();
}

void LevelScreen::touchesBegan(const engine::TouchSet& touches, engine::Event*) {
    storeLocation(touches);
    for (int n = 1; n <= 4; ++n) {
        if (animals_[n - 1] && animals_[n - 1]->boundingBox().containsPoint(location_)) {
            select_char = n;
            func_Select_Character();
        }
    }
    if (back_ && back_->boundingBox().containsPoint(location_)) {
        QorSound::playEffect("btnpress.mp3");
        SceneFlow::levelBackPicture();
    }
}

void LevelScreen::touchesMoved(const engine::TouchSet& touches, engine::Event*) {
    storeLocation(touches);
}
void LevelScreen::touchesEnded(const engine::TouchSet& touches, engine::Event*) {
    storeLocation(touches);
}

void LevelScreen::func_Select_Character() {
    if (select_char < 1 || select_char > 4) return;
    QorSound::playEffect("btnpress.mp3");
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
