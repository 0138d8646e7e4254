#pragma once
// The game's door to the Java host: each operation calls one static Java
// method (see HostClasses.h for the classes). Nothing comes back: a host
// without the method skips the call, and no call changes game state.
class demoClass {
public:
    // Host activity "getInstance" (the splash's back key).
    static void getInstance();
    // Host activity "showMore" / "hideMore": the promotion button.
    static void QorPromotion_ShowMoreButton();
    static void QorPromotion_HideMoreButton();
    // Host activity "mainScreenTrue" when `mainScreen`, else "mainScreenFalse".
    static void QorPromotion_ShowHomeScreenPopup(bool mainScreen);
    // Engine activity "showInterstitialAd": a full-screen advertisement.
    static void ShowFullScreenAd();
    // AndroidJNI "SaveImageAndroidJNI" with "Image_Save.png", which the main
    // menu has written to the writable folder just before.
    static void Open_Share_Sheet();
    // Applies ScalePixels to the running scene (the banner squeeze).
    static void ScaleMyView_Global();
};
