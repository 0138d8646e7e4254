/*
 * Starts the game and handles its moves to and from the background. Start-up sets the display,
 * analytics and stored defaults, then runs the splash scene. Going to the background sets both
 * volumes to zero, and the return consults the global music flag before raising them.
 */
#include "shell/AppDelegate.h"

#include "bridge/GoogleAnalytics.h"
#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "shell/GameState.h"
#include "shell/SceneMemory.h"
#include "shell/SplashActivity.h"
#include "toolkit/QorSound.h"

#ifndef AD_ANALYTICS_TRACKING_ID
#error "AD_ANALYTICS_TRACKING_ID is a build setting of the game library"
#endif

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setProjection(0);  // 2D
    director.setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);
    GoogleAnalytics::setTrackerWithTrackingId(AD_ANALYTICS_TRACKING_ID);

    // Both keys are rewritten at every start, so values stored under them by an earlier run do not
    // last.
    engine::UserDefault& defaults = engine::UserDefault::instance();
    defaults.setFloatForKey("Scale_Ratio", 1.0f);
    defaults.flush();
    defaults.setBoolForKey("Ad_Gravity_Bottom", false);
    defaults.flush();

    // Set up before the first scene runs.
    SceneMemory::releaseAfterEachSceneChange();

    engine::Scene* first = SplashActivity::scene();
    // Without a splash scene the start-up reports failure and runs nothing.
    if (!first) return false;
    director.runWithScene(first);
    return true;
}

std::vector<std::string> AppDelegate::firstScenePictures() const {
    return {SplashActivity::kPictures.begin(), SplashActivity::kPictures.end()};
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    QorSound::applyMusicVolume(0.0f);
    QorSound::applyEffectsVolume(0.0f);
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    // With music at 0 the volumes stay at the zero set on the way to the background.
    if (music == 1) {
        QorSound::applyMusicVolume(0.5f);
        QorSound::applyEffectsVolume(1.0f);
    }
}
