/*
 * Carries out the moves between scenes: each function has the target class build a fresh scene and
 * hands it to QorNavigation::presentView. The target's init runs while that argument is evaluated,
 * so its sound and host calls happen before the move itself begins.
 */
#include "shell/SceneFlow.h"

#include "engine/base/Log.h"
#include "phases/HelloWorld.h"
#include "phases/Phase5.h"
#include "phases/Phase6.h"
#include "phases/Tongue_View.h"
#include "phases/Toungue_Cleaner.h"
#include "phases/Toungue_Treatment.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "toolkit/QorNavigation.h"
#include "toolkit/QorSound.h"

namespace SceneFlow {

void splashPlay() {
    QorNavigation::presentView(MainScreen::scene());
    engine::log("method called");
}

void mainMenuPlay() {
    QorNavigation::presentView(LevelScreen::scene(), QorTransitionProgressInOut, kMoveDuration);
}

void patientChosen() {
    QorNavigation::presentView(HelloWorld::scene(), QorTransitionSlideInRight, kMoveDuration);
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

// The argument is the phase being left, not the one to open: 2 presents Toungue_Cleaner, the third
// phase. Any number outside 1 to 5 leaves the current scene in place.
void phaseNext(int phase) {
    engine::Scene* next = nullptr;
    switch (phase) {
        case 1:
            next = Tongue_View::scene();
            break;
        case 2:
            next = Toungue_Cleaner::scene();
            break;
        case 3:
            next = Toungue_Treatment::scene();
            break;
        case 4:
            next = Phase5::scene();
            break;
        case 5:
            next = Phase6::scene();
            break;
        default:
            return;  // the last phase has no way forward
    }
    QorNavigation::presentView(next, QorTransitionSlideInRight, kMoveDuration);
}

void phaseMenu() {
    QorNavigation::presentView(LevelScreen::scene(), QorTransitionSlideInLeft, kMoveDuration);
}

void phaseBackKey(int phase) {
    if (phase != 1) QorSound::stopAllEffects();
    QorNavigation::presentView(LevelScreen::scene());
}

}  // namespace SceneFlow
