#include "bridge/demoClass.h"

#include "bridge/HostClasses.h"
#include "engine/platform/HostCalls.h"
#include "shell/BannerSqueeze.h"

using engine::HostCalls;

namespace {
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
    applyBannerSqueeze();
}
