#pragma once
// The native methods of the host's native-interface class (AndroidJNI).
// The host calls them on the engine's main-loop thread; one that arrives on
// another thread runs at the start of the next frame (engine::MainThread).
// On desktop the script player calls the plain functions for
// `host NAME [TEXT]`.
#include <jni.h>

#include <string>

// The banner squeeze; ignored (with a log line) before the game has a
// running scene.
void nativeScaleMyView(const std::string& text);
// Message box "AdColony ad Available"; "isAdColonyAdAvailable" := true.
void nativeIsAdColonyAdAvailable();
// Message box "AdColony Video Compelte"; "isAdColonyAdAvailable" := false.
void nativeAdColonyVideoShown();
// Logs "Sharing Done".
void nativeSaveShareCallback();

// Calls the native method named `name` ("ScaleMyView", "isAdColonyAdAvailable",
// "AdColonyVideoShown", "saveShareCallback"); false for an unknown name.
bool callAndroidJNINative(const std::string& name, const std::string& text);

// Registers the four native methods on the configured class. False (with a
// log line, no pending exception) when the class or a method is missing.
bool registerAndroidJNINatives(JNIEnv* env);
