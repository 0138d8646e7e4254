#include "shell/MainScreen.h"

#include "engine/director/Director.h"
#include "shell/HostCalls.h"
#include "shell/SceneFlow.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace ScreenFitting;

bool MainScreen::init() {
    if (!engine::Layer::init()) return false;
    QOR_HOST(QorPromotion_ShowHomeScreenPopup(true));
    setKeypadEnabled(true);
    winSize_ = engine::Director::instance().getWinSize();

    engine::Vec2 centre = refPoint(512, 384);
    background_ = QorImage::imageAdd(this, "mainbg.png", centre.x, centre.y);
    background_->applyScale(winSize_.height / 768.0f);
    engine::Vec2 play = refPoint(512, 160);
    play_ = QorImage::imageAdd(this, "play.png", play.x, play.y);
    play_->applyScale(pictureScale());

    setTouchEnabled(true);
    QOR_HOST(QorPromotion_ShowMoreButton());
    return true;
}

void MainScreen::storeLocation(const engine::TouchSet& touches) {
    if (engine::Touch* t = touches.anyObject()) location_ = convertToNodeSpace(t->getLocation());
}

void MainScreen::touchesBegan(const engine::TouchSet& touches, engine::Event*) {
    storeLocation(touches);
    if (play_->boundingBox().containsPoint(location_)) func_play();
}

void MainScreen::touchesMoved(const engine::TouchSet& touches, engine::Event*) {
    storeLocation(touches);
}
void MainScreen::touchesEnded(const engine::TouchSet& touches, engine::Event*) {
    storeLocation(touches);
}

void MainScreen::func_play() {
    QorSound::playEffect("btnpress.mp3");
    SceneFlow::mainMenuPlay();
}

void MainScreen::keyBackClicked() {
    engine::Layer::keyBackClicked();
    engine::log("Open Web View......");
    QOR_HOST(getInstance());
    engine::log("Back Key Click");
}
