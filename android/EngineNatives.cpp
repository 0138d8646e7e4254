// JNI glue of the engine's entry points: Java arguments in, GameSurface calls out.
#include "android/EngineNatives.h"

#include <algorithm>

#include "android/GameSurface.h"
#include "android/TouchTable.h"
#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

namespace android_glue {
namespace {

GameSurface& surface() {
    return GameSurface::instance();
}

// Copies up to kMaxFingers pointers of one event; returns how many.
int readPointers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, int* outIds, float* outXs, float* outYs) {
    // A null array counts as an event without pointers.
    if (!ids || !xs || !ys) return 0;
    // The shortest array and the size of the callers' buffers set the limit, so no copy reads or
    // writes past an end: 3 ids with 2 xs and 3 ys give 2 pointers. Pointers beyond kMaxFingers
    // are dropped.
    jsize n = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys),
                        static_cast<jsize>(TouchTable::kMaxFingers)});
    env->GetIntArrayRegion(ids, 0, n, outIds);
    env->GetFloatArrayRegion(xs, 0, n, outXs);
    env->GetFloatArrayRegion(ys, 0, n, outYs);
    // A pending Java exception is cleared here. The count then becomes 0, since the buffers may
    // not have been filled.
    return engine::JniHelper::clearException(env, "touches") ? 0 : static_cast<int>(n);
}

void setPaths(JNIEnv* env, jclass, jstring resources, jstring writable) {
    surface().setPaths(engine::JniHelper::toStdString(env, resources), engine::JniHelper::toStdString(env, writable));
}
void init(JNIEnv*, jclass, jint w, jint h) {
    surface().surfaceCreated(w, h);
}
void render(JNIEnv*, jclass, jfloat dt) {
    surface().drawFrame(dt);
}
void touchesBegin(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    surface().touchesBegin(id, x, y);
}
void touchesEnd(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    surface().touchesEnd(id, x, y);
}
void touchesMove(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // The buffers start uninitialised; only the first n entries hold values, so n must always go
    // along with them.
    int i[TouchTable::kMaxFingers];
    float x[TouchTable::kMaxFingers], y[TouchTable::kMaxFingers];
    int n = readPointers(env, ids, xs, ys, i, x, y);
    surface().touchesMove(i, x, y, n);
}
void touchesCancel(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    int i[TouchTable::kMaxFingers];
    float x[TouchTable::kMaxFingers], y[TouchTable::kMaxFingers];
    int n = readPointers(env, ids, xs, ys, i, x, y);
    surface().touchesCancel(i, x, y, n);
}
jboolean keyDown(JNIEnv*, jclass, jint code) {
    return surface().keyDown(code) ? JNI_TRUE : JNI_FALSE;
}
void onPause(JNIEnv*, jclass) {
    surface().pause();
}
void onResume(JNIEnv*, jclass) {
    surface().resume();
}

// Packs one table entry. The function's type is lost in the cast, so the compiler cannot check it
// against the signature string. The string and the C++ parameters after JNIEnv* and jclass must be
// kept in step by hand. The const_casts are there because some jni.h versions declare these fields
// as plain char*.
template <class F>
JNINativeMethod method(const char* name, const char* sig, F fn) {
    return {const_cast<char*>(name), const_cast<char*>(sig), reinterpret_cast<void*>(fn)};
}

}  // namespace

bool registerEngineNatives(JNIEnv* env) {
    jclass cls = engine::JniHelper::findClass(env, kEngineNativeClass);
    if (!cls) return false;
    const JNINativeMethod methods[] = {
        method("nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;)V", setPaths),
        method("nativeInit", "(II)V", init),
        method("nativeRender", "(F)V", render),
        method("nativeTouchesBegin", "(IFF)V", touchesBegin),
        method("nativeTouchesMove", "([I[F[F)V", touchesMove),
        method("nativeTouchesEnd", "(IFF)V", touchesEnd),
        method("nativeTouchesCancel", "([I[F[F)V", touchesCancel),
        method("nativeKeyDown", "(I)Z", keyDown),
        method("nativeOnPause", "()V", onPause),
        method("nativeOnResume", "()V", onResume),
    };
    bool ok = true;
    // Registered one at a time, so one missing method does not keep the others from being bound,
    // and the log can name the one that failed.
    for (const JNINativeMethod& m : methods) {
        if (env->RegisterNatives(cls, &m, 1) != JNI_OK) {
            // A failed registration leaves an exception pending, which must be cleared before the
            // loop makes its next JNI call.
            engine::JniHelper::clearException(env, "EngineNative");
            engine::log("EngineNative: cannot register the native method %s", m.name);
            ok = false;
        }
    }
    // Releases the local reference now; otherwise it would last until control returns to Java.
    env->DeleteLocalRef(cls);
    return ok;
}

}  // namespace android_glue
