#include "shell/SplashActivity.h"

#include "engine/audio/DecoderWarmup.h"
#include "engine/director/Director.h"
#include "shell/HostCalls.h"
#include "shell/SceneFlow.h"
#include "shell/ScenePictures.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorTimer.h"
#include "toolkit/QorTouchPoint.h"

bool SplashActivity::init() {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize_ = engine::Director::instance().getWinSize();
    QOR_HOST(QorPromotion_HideMoreButton());

    const float W = winSize_.width, H = winSize_.height;
    sx_ = W / 768.0f;
    sy_ = H / 1024.0f;
    splash_ = QorImage::imageAdd(this, kPictures[0], W / 2, H / 2);
    splash_->applyScaleX(sx_);
    splash_->applyScaleY(sy_);
    // Both coordinates of the play picture follow the width.
    play_ = QorImage::imageAdd(this, kPictures[1], 398.0f * W / 768.0f, 236.0f * W / 1024.0f);
    play_->applyScaleX(sx_);
    play_->applyScaleY(sy_);
    // A few frames after the first, so that the start is not slowed down.
    QorTimer::QorScheduleOnce(this, schedule_selector(SplashActivity::prepareMainMenu), kPrepareDelay);
    return true;
}

void SplashActivity::prepareMainMenu(float) {
    // While the splash waits for its touch: the main menu's pictures decode
    // and the sound decoder's libraries load, which its first frame would
    // otherwise wait for ("Bg.ogg" starts there).
    ScenePictures::prepare(SceneId::Splash, 0);
    engine::warmUpSoundDecoder();
}

void SplashActivity::touchesBegan(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocationIn(*this, touches, location_);
}
void SplashActivity::touchesMoved(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocationIn(*this, touches, location_);
}

void SplashActivity::touchesEnded(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocationIn(*this, touches, location_);
    if (play_->boundingBox().containsPoint(location_)) SceneFlow::splashPlay();
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", location_.x, location_.y);
}

void SplashActivity::keyBackClicked() {
    QOR_HOST(getInstance());
}
