// The main menu's share: a picture of the menu, without its buttons, saved
// to the writable folder and handed to the host by name.
#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "shell/HostCalls.h"
#include "shell/MainScreen.h"
#include "shell/ParentsGate.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

namespace {
// While the layer runs this delay, a second share press is ignored.
constexpr float kShareBlock = 0.5f;
// The picture covers the design area.
constexpr int kCaptureWidth = 768, kCaptureHeight = 1024;
}  // namespace

void MainScreen::func_share() {
    runAction(QorDelayTime::applyDelayTime(kShareBlock));
    share_->applyAction(
        QorSequence::applySequence(QorScaleTo::applyScale(0.1f, 1.0f), QorScaleTo::applyScale(0.1f, 1.1f), nullptr));
    QorSound::playEffect("touch-sound.m4a");
    // Nothing leaves the game before a grown-up has opened the gate.
    gate_ = ParentsGate::openOver(this, this, callfunc_selector(MainScreen::func_share_passed));
}

void MainScreen::func_share_passed() {
    // The host is asked to share only a picture that is really there: a
    // failed save would hand it a missing or stale file.
    if (captureMenu())
        QOR_HOST(Open_Share_Sheet());
    else
        engine::log("Share: \"%s\" could not be saved, nothing to share", kShareFile);
}

bool MainScreen::captureMenu() {
    for (QorImage* button : {share_, sound_, play_}) button->applyHidden(true);

    engine::RefPtr<engine::RenderTexture> texture = engine::RenderTexture::create(kCaptureWidth, kCaptureHeight);
    bool saved = false;
    if (texture) {
        texture->setPosition(kCaptureWidth / 2.0f, kCaptureHeight / 2.0f);
        // The banner squeeze must not show in the picture.
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        const float squeeze = scene ? scene->getScaleY() : 1.0f;
        if (scene) scene->setScaleY(1.0f);
        texture->beginWithClear(0, 0, 0, 1);
        texture->drawNode(this);
        texture->end();
        if (scene) scene->setScaleY(squeeze);
        saved = texture->saveToFile(kShareFile, engine::ImageFormat::RGB);
    }

    for (QorImage* button : {share_, sound_, play_}) button->applyHidden(false);
    return saved;
}
