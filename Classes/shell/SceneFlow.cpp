#include "shell/SceneFlow.h"

#include "engine/base/Log.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SceneChain.h"
#include "shell/ScenePictures.h"
#include "toolkit/QorNavigation.h"
#include "toolkit/QorSound.h"

namespace SceneFlow {

void splashPlay() {
    QorNavigation::presentView(MainScreen::scene());
    engine::log("method called");
}

void mainMenuPlay() {
    // Its three large pictures decode on the loader's threads beside the
    // build's own, the rest while the transition runs.
    ScenePictures::prepare(SceneId::MainMenu, 0);
    QorNavigation::presentView(LevelScreen::scene(), QorTransitionProgressInOut, kMoveDuration);
}

void patientChosen() {
    QorNavigation::presentView(buildScene(SceneId::Phase1), QorTransitionSlideInRight, kMoveDuration);
}

void levelBackPicture() {
    QorNavigation::presentView(LevelScreen::scene(), QorTransitionFade, kMoveDuration);
    QorNavigation::presentView(MainScreen::scene(), QorTransitionProgressInOut, kMoveDuration);
}

// The effects are stopped before the main menu is built, because building it already runs that
// menu's own sound set-up.
void levelBackKey() {
    QorSound::stopAllEffects();
    QorNavigation::presentView(MainScreen::scene());
}

}  // namespace SceneFlow
