/*
 * Takes the host's Java callbacks into the game. The jni functions are bound to the Java class by
 * registerAndroidJNINatives; each passes its work through deliver, which moves it to the engine's
 * main-loop thread, where the plain native functions act on the scene, the saved ad flag or the
 * log. callAndroidJNINative reaches the same plain functions by name and skips deliver, so its
 * caller must already be on that thread.
 */
#include "bridge/AndroidJNI.h"

#include <thread>

#include "bridge/BannerSqueeze.h"
#include "bridge/HostClasses.h"
#include "bridge/demoClass.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/UserDefault.h"

namespace {

// Flushes at once, so the flag does not wait for some later save.
void setAdColonyAvailable(bool available) {
    auto& defaults = engine::UserDefault::instance();
    defaults.setBoolForKey("isAdColonyAdAvailable", available);
    defaults.flush();
}

// A callback from another thread than the GL thread (an ad SDK's own
// thread, the UI thread) would race with the frame: it runs at the start
// of the next frame instead, and says so there.
template <class F>
void deliver(const char* name, F callback) {
    // The calling thread's id is taken here and compared when the callback runs; the two differ
    // only after a change of thread. The name is kept as a bare pointer, so it must outlive the
    // wait, as a string literal does.
    engine::MainThread::run([name, callback, caller = std::this_thread::get_id()] {
        if (caller != std::this_thread::get_id())
            engine::log("AndroidJNI: %s arrived off the GL thread and ran on the next frame", name);
        callback();
    });
}

// JNI entry points; the class-or-object argument is not used.
void jniScaleMyView(JNIEnv* env, jobject, jstring text) {
    // The text is copied before queuing: a jstring is a local reference that ends with this native
    // call, and env belongs to the calling thread.
    deliver("ScaleMyView", [t = engine::JniHelper::toStdString(env, text)] { nativeScaleMyView(t); });
}
void jniIsAdColonyAdAvailable(JNIEnv*, jobject) {
    deliver("isAdColonyAdAvailable", nativeIsAdColonyAdAvailable);
}
void jniAdColonyVideoShown(JNIEnv*, jobject) {
    deliver("AdColonyVideoShown", nativeAdColonyVideoShown);
}
void jniSaveShareCallback(JNIEnv*, jobject) {
    deliver("saveShareCallback", nativeSaveShareCallback);
}

}  // namespace

void nativeScaleMyView(const std::string& text) {
    // Without a scene the value is dropped whole, so ScalePixels keeps what it had.
    if (!engine::Director::instance().getRunningScene()) {
        engine::log("ScaleMyView \"%s\": no running scene yet, ignored", HostBanner::shortenedForLog(text));
        return;
    }
    ScaleMyView(text);
}

void nativeIsAdColonyAdAvailable() {
    engine::MessageBox::show("AdColony ad Available", "AdColony ad Available");
    setAdColonyAvailable(true);
}

void nativeAdColonyVideoShown() {
    engine::MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");
    setAdColonyAvailable(false);
}

void nativeSaveShareCallback() {
    engine::log("Sharing Done");
}

// True means the name was known, not that it had an effect: "ScaleMyView" with "abc" returns true
// although the text is ignored.
bool callAndroidJNINative(const std::string& name, const std::string& text) {
    if (name == "ScaleMyView")
        nativeScaleMyView(text);
    else if (name == "isAdColonyAdAvailable")
        nativeIsAdColonyAdAvailable();
    else if (name == "AdColonyVideoShown")
        nativeAdColonyVideoShown();
    else if (name == "saveShareCallback")
        nativeSaveShareCallback();
    else
        return false;
    return true;
}

bool registerAndroidJNINatives(JNIEnv* env) {
    const char* path = host_classes::kNativeInterface;
    jclass cls = engine::JniHelper::findClass(env, path);
    if (!cls) return false;
    const JNINativeMethod methods[] = {
        {const_cast<char*>("ScaleMyView"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(jniScaleMyView)},
        {const_cast<char*>("isAdColonyAdAvailable"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(jniIsAdColonyAdAvailable)},
        {const_cast<char*>("AdColonyVideoShown"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(jniAdColonyVideoShown)},
        {const_cast<char*>("saveShareCallback"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(jniSaveShareCallback)},
    };
    bool ok = true;
    // One at a time, so a host that lacks one method still gets the others.
    for (const JNINativeMethod& m : methods) {
        // A failed registration leaves a Java exception pending, which must be cleared before the
        // next JNI call.
        if (env->RegisterNatives(cls, &m, 1) != JNI_OK) {
            engine::JniHelper::clearException(env, "AndroidJNI");
            engine::log("AndroidJNI: cannot register the native method %s of %s", m.name, path);
            ok = false;
        }
    }
    // Runs even when a method failed to register, and needs cls, so the local reference is
    // released afterwards.
    engine::JniHelper::rememberClassLoader(env, cls);
    env->DeleteLocalRef(cls);
    return ok;
}
