/*
 * Forwards the game's requests to static Java methods through HostCalls, and applies the banner
 * squeeze to the running scene. The squeeze makes no Java call: it reads ScalePixels and the saved
 * banner edge, and saves the scale it chose.
 */
#include "bridge/demoClass.h"

#include <cmath>

#include "bridge/BannerState.h"
#include "bridge/HostClasses.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "toolkit/QorActions.h"

using engine::HostCalls;

namespace {
// The Java methods return the activity object, so the signature must say so even though the result
// is dropped here.
void callHostActivity(const char* method) {
    HostCalls::instance().callStaticObject(host_classes::kHostActivity, method, host_classes::kReturnsHostActivity);
}
}  // namespace

void demoClass::getInstance() {
    callHostActivity("getInstance");
}

void demoClass::QorPromotion_ShowMoreButton() {
    callHostActivity("showMore");
}

void demoClass::QorPromotion_HideMoreButton() {
    callHostActivity("hideMore");
}

void demoClass::QorPromotion_ShowHomeScreenPopup(bool mainScreen) {
    // The flag picks one of two methods because the shared signature takes no arguments.
    callHostActivity(mainScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
    HostCalls::instance().callStaticVoid(host_classes::kEngineActivity, "showInterstitialAd", "()V");
}

void demoClass::Open_Share_Sheet() {
    HostCalls::instance().callStaticVoid(host_classes::kNativeInterface, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                                         {"Image_Save.png"});
}

void demoClass::ScaleMyView_Global() {
    engine::UserDefault& defaults = engine::UserDefault::instance();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    const bool bannerAtBottom = defaults.getBoolForKey("Ad_Gravity_Bottom");
    // The division in single precision, the 0.01 in double, the result
    // rounded to single precision.
    const float share = ScalePixels / 100.0f;
    float s;
    if (!bannerAtBottom) {
        engine::log("Scale :e %f", ScalePixels);
        // The anchor is the point that stays put while scaling: the bottom edge here, the top edge
        // when the banner is at the bottom.
        if (scene) scene->setAnchorPoint({0.5f, 0.0f});
        // Gives the same size as the other branch: for a banner value of 50, ScalePixels is 51,
        // share 0.51 and s 0.52.
        s = static_cast<float>(std::fabs(-static_cast<double>(share) - 0.01));
    } else {
        if (scene) scene->setAnchorPoint({0.5f, 1.0f});
        s = static_cast<float>(static_cast<double>(share) + 0.01);
    }
    engine::log("Scale : %f", s);
    // With no scene, or one already at this scale, nothing is animated or saved; an anchor set
    // above stays changed.
    if (!scene || scene->getScaleY() == s) return;
    scene->runAction(QorScaleTo::applyScale(0.5f, 1.0f, s));
    defaults.setFloatForKey("Scale_Ratio", s);
    defaults.flush();
    engine::log("Scale : %f", defaults.getFloatForKey("Scale_Ratio"));
}
