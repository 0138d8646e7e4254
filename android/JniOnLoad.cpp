// The library's load entry: keeps the VM and registers the native methods
// of the engine's Java side and of the host's AndroidJNI class. Symbol
// names cannot follow the configured Java class paths, so the methods are
// registered by name instead of being found by the VM.
#include <jni.h>

#include "android/EngineNatives.h"
#include "bridge/AndroidJNI.h"
#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {
#ifdef __ANDROID__
// Android has no useful standard error: every line goes to logcat.
int androidPriority(engine::LogLevel l) {
    switch (l) {
        case engine::LogLevel::Debug:
            return ANDROID_LOG_DEBUG;
        case engine::LogLevel::Info:
            return ANDROID_LOG_INFO;
        case engine::LogLevel::Warning:
            return ANDROID_LOG_WARN;
        case engine::LogLevel::Error:
            return ANDROID_LOG_ERROR;
    }
    return ANDROID_LOG_INFO;
}
void routeLogToLogcat() {
    engine::Log::setStderrEnabled(false);
    engine::Log::addSink([](const engine::LogLine& l) {
        __android_log_write(androidPriority(l.level), l.tag.empty() ? "engine" : l.tag.c_str(), l.text.c_str());
    });
}
#endif
}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
#ifdef __ANDROID__
    routeLogToLogcat();
#endif
    engine::JniHelper::setJavaVM(vm);
    if (JNIEnv* env = engine::JniHelper::getEnv()) {
        android_glue::registerEngineNatives(env);
        registerAndroidJNINatives(env);
    }
    return JNI_VERSION_1_4;
}
