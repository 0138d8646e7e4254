/*
 * Builds the main menu, starts its looping animations and music, and turns touches into play,
 * sound and share actions. The `music` flag, declared outside this class, carries the sound
 * choice: startSound reads it on each visit and func_sound flips it. A share press puts a short
 * delay on the layer itself, which touchesBegan treats as a lock, and an open gate takes the back
 * key first.
 */
#include "shell/MainScreen.h"

#include "engine/director/Director.h"
#include "shell/GameState.h"
#include "shell/HostCalls.h"
#include "shell/MenuAnimations.h"
#include "shell/ParentsGate.h"
#include "shell/SceneFlow.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorArray.h"
#include "toolkit/QorFrameAnimation.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorString.h"
#include "toolkit/QorTouchPoint.h"

using namespace ScreenFitting;

namespace {

QorImage* addAt(engine::Node* parent, const char* file, float X, float Y, float scale) {
    engine::Vec2 p = refPoint(X, Y);
    QorImage* image = QorImage::imageAdd(parent, file, p.x, p.y);
    image->applyScale(scale);
    return image;
}

// "name%d.png" for each number, in order.
template <size_t N>
QorArray* frameNames(const char* pattern, const int (&numbers)[N]) {
    QorArray* names = QorArray::create();
    for (int n : numbers) names->setObject(QorString::stringWithFormat(pattern, n));
    return names;
}

// Forever: a pause, then the frames at 0.1 s each.
engine::ActionInterval* blinkLoop(float pause, QorArray* frames) {
    // Both frame lists begin and end with frame 1, so the animal rests on it through the pause.
    // The hippo's 10 frames and 1.0 s pause make a 2.0 s cycle, the giraffe's 12 frames and 1.2 s
    // pause 2.4 s, so the two drift in and out of step.
    return QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorDelayTime::applyDelayTime(pause), QorFrameAnimation::applyFrame(0.1f, frames), nullptr));
}

constexpr int kHippoFrames[] = {1, 2, 3, 4, 5, 5, 4, 3, 2, 1};
constexpr int kGiraffeFrames[] = {1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1};

}  // namespace

bool MainScreen::init() {
    if (!engine::Layer::init()) return false;
    QOR_HOST(QorPromotion_ShowHomeScreenPopup(true));
    setKeypadEnabled(true);
    winSize_ = engine::Director::instance().getWinSize();

    // The pictures have to exist first: startSound changes the picture of sound_, and touchesBegan
    // uses play_ and sound_ without a null check.
    createPictures();
    startSound();

    setTouchEnabled(true);
    share_ = addAt(this, "setting_share.png", 100, 200, 1.0f);
    QOR_HOST(QorPromotion_ShowMoreButton());
    return true;
}

void MainScreen::createPictures() {
    using namespace MenuAnimations;
    const float k = pictureScale();

    background_ = addAt(this, "mainbg.png", 512, 384, winSize_.height / 768.0f);

    play_ = addAt(this, "play.png", 512, 160, k);
    // The first second shrinks the button from k to 0.8k; after that the loop swings between 0.7k
    // and 0.8k.
    play_->applyAction(QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorScaleTo::applyScale(1.0f, pictureScale(0.8)), QorScaleTo::applyScale(1.0f, pictureScale(0.7)), nullptr)));

    // Starts 1100 units above its resting place (1534 - 434), as both animals do (1565 - 465), so
    // with equal 2.0 s drops all three land together.
    title_ = addAt(this, "zandoria.png", 512, 1534, k);
    title_->applyAction(dropTo(2.0f, refPoint(512, 434)));
    title_->applyAction(liquidForever());

    sound_ = addAt(this, "sound-off.png", 850, -100, k);
    // Lands after 1.4 s (0.4 + 1.0), ahead of the title. The wobble can run beside this move
    // because one changes scale and the other position.
    sound_->applyAction(
        QorSequence::applySequence(QorDelayTime::applyDelayTime(0.4f), dropTo(1.0f, refPoint(850, 100)), nullptr));
    sound_->applyAction(QorRepeatForever::applyRepeatForever(squash(3.5f)));

    hippoFrames_ = frameNames("hippo%d.png", kHippoFrames);
    hippo_ = addAt(this, "hippo1.png", 148, 1565, k);
    hippo_->applyAction(dropTo(2.0f, refPoint(148, 465)));
    hippo_->applyAction(liquidForever());
    hippo_->applyAction(blinkLoop(1.0f, hippoFrames_.get()));

    giraffeFrames_ = frameNames("giraffe%d.png", kGiraffeFrames);
    giraffe_ = addAt(this, "giraffe1.png", 853, 1565, k);
    giraffe_->applyAction(dropTo(2.0f, refPoint(853, 465)));
    giraffe_->applyAction(liquidForever());
    giraffe_->applyAction(blinkLoop(1.2f, giraffeFrames_.get()));
}

// Every visit starts the music afresh when sound is on; with sound off the
// music is not started and both volumes stay at 0.
void MainScreen::startSound() {
    QorSound::resumeAllEffects();
    if (music == 1) {
        sound_->imageChange("sound-on.png");
        QorSound::playMusic("Bg.ogg", true);
        QorSound::applyMusicVolume(0.5f);
        QorSound::applyEffectsVolume(1.0f);
    } else {
        sound_->imageChange("sound-off.png");
        QorSound::applyMusicVolume(0.0f);
        QorSound::applyEffectsVolume(0.0f);
    }
}

void MainScreen::touchesBegan(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocationIn(*this, touches, location_);
    // A nonzero count means the delay started by the last share press is still running. The
    // looping animations run on the pictures, not on the layer, so they do not count here.
    if (share_ && share_->boundingBox().containsPoint(location_) && numberOfRunningActions() == 0) func_share();
    if (play_->boundingBox().containsPoint(location_)) func_play();
    if (sound_->boundingBox().containsPoint(location_)) func_sound();
}

void MainScreen::touchesMoved(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocationIn(*this, touches, location_);
}
void MainScreen::touchesEnded(const engine::TouchSet& touches, engine::Event*) {
    location_ = QorTouchPoint::fetchLocationIn(*this, touches, location_);
}

void MainScreen::func_play() {
    QorSound::playEffect("btnpress.mp3");
    play_->applyAction(MenuAnimations::squash(3.0f));
    SceneFlow::mainMenuPlay();
}

// The click is played before the effects go silent, so switching sound off
// is still heard.
void MainScreen::func_sound() {
    QorSound::playEffect("btnpress.mp3");
    sound_->applyAction(MenuAnimations::squash(3.0f));
    if (music != 0) {
        sound_->imageChange("sound-off.png");
        // Paused rather than stopped, with the music volume left alone: switching on again can
        // then tell this case from a menu built with sound off, whose volume is 0.
        QorSound::pauseMusic();
        QorSound::applyEffectsVolume(0.0f);
        music = 0;
    } else {
        sound_->imageChange("sound-on.png");
        // Music paused by sound off on this visit resumes where it was. A
        // menu built with sound off never started it and set its volume to
        // 0: it starts now, as a visit with sound on would have.
        const bool silent = QorSound::fetchMusicVolume() <= 0.0f;
        if (!silent && QorSound::checkMusicPaused()) {
            QorSound::resumeMusic();
        } else if (silent || !QorSound::checkMusicPlaying()) {
            // Also reached at an audible volume when the music is neither paused nor playing;
            // music that is already playing is left to run.
            QorSound::playMusic("Bg.ogg", true);
            QorSound::applyMusicVolume(0.5f);
        }
        QorSound::applyEffectsVolume(1.0f);
        music = 1;
    }
}

ParentsGate* MainScreen::shareGate() const {
    // gate_ still holds a closed gate until the next share, so a non-null pointer alone does not
    // mean it is open.
    return gate_ && !gate_->isClosed() ? gate_.get() : nullptr;
}

void MainScreen::keyBackClicked() {
    // While the grown-up's gate is open the back key only closes it.
    if (ParentsGate* gate = shareGate()) {
        gate->cancel();
        return;
    }
    engine::Layer::keyBackClicked();
    engine::log("Open Web View......");
    QOR_HOST(getInstance());
    engine::log("Back Key Click");
}
