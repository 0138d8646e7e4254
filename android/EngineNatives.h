#pragma once
#include <jni.h>

namespace android_glue {

// The engine's Java class whose native methods drive the game.
inline constexpr const char* kEngineNativeClass = "org/engine/lib/EngineNative";

// Registers the entry points on kEngineNativeClass; false (with a log line,
// no pending exception) when the class or a method is missing.
bool registerEngineNatives(JNIEnv* env);

}  // namespace android_glue
