/*
 * Holds the process's Java VM and turns names into classes, method IDs and strings that native
 * code can use. A static method lookup gets the thread's environment, finds the class, falling
 * back to the remembered loader, and then asks for the method ID. The VM must be set before any of
 * this, and the fallback does nothing until a class loader has been remembered. Java exceptions
 * raised on the way are cleared before further lookups, because most JNI functions must not be
 * called while one is pending.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/JniText.h"

namespace engine {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};
// The loader and its loadClass method ID are used as a pair; the fallback gives up if either is
// null.
jobject g_loader = nullptr;  // global reference
jmethodID g_loadClass = nullptr;

// Detaches a thread that getEnv attached, when the thread ends.
struct AttachedThread {
    // Stays null on a thread that was already attached when getEnv ran, so such a thread is not
    // detached here.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// ClassLoader.loadClass expects dots where FindClass expects slashes: "com/x/Y" becomes "com.x.Y".
std::string dotted(const char* classPath) {
    std::string s(classPath);
    for (char& c : s)
        if (c == '/') c = '.';
    return s;
}

jclass loadWithRememberedLoader(JNIEnv* env, const char* classPath) {
    if (!g_loader || !g_loadClass) return nullptr;
    jstring name = JniHelper::newString(env, dotted(classPath));
    if (!name) return nullptr;
    auto cls = static_cast<jclass>(env->CallObjectMethod(g_loader, g_loadClass, name));
    env->DeleteLocalRef(name);
    // A class the loader does not know arrives as an exception. It is cleared without a log line
    // because findClass reports the failure itself.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return cls;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm.load();
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) {
        log("JniHelper: no Java VM");
        return nullptr;
    }
    void* env = nullptr;
    jint rc = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread is worth attaching; other codes, such as an unsupported JNI version,
    // would not be cured by it.
    if (rc != JNI_EDETACHED) {
        log("JniHelper: cannot get the JNI environment (%d)", static_cast<int>(rc));
        return nullptr;
    }
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        log("JniHelper: cannot attach the thread to the Java VM");
        return nullptr;
    }
    // Touching the thread-local object here arranges the detach at thread exit. Later calls on
    // this thread succeed at GetEnv and do not attach again.
    t_attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

void JniHelper::rememberClassLoader(JNIEnv* env, jclass appClass) {
    if (!env || !appClass) return;
    // The class of a class object is java.lang.Class, which is where getClassLoader is declared.
    jclass classClass = env->GetObjectClass(appClass);
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getLoader ? env->CallObjectMethod(appClass, getLoader) : nullptr;
    env->DeleteLocalRef(classClass);
    // getClassLoader may return null for classes of the boot loader; there is nothing to remember
    // then.
    if (clearException(env, "JniHelper: getClassLoader") || !loader) return;
    jclass loaderClass = env->GetObjectClass(loader);
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    if (clearException(env, "JniHelper: loadClass") || !loadClass) {
        env->DeleteLocalRef(loader);
        return;
    }
    // The old loader is replaced only after both lookups worked, so a failure above leaves the
    // earlier pair in use.
    if (g_loader) env->DeleteGlobalRef(g_loader);
    // A local reference is valid only on this thread and for a limited time, so a global one is
    // kept. It also keeps the loader's class loaded, on which the stored method ID depends.
    g_loader = env->NewGlobalRef(loader);
    g_loadClass = loadClass;
    env->DeleteLocalRef(loader);
}

jclass JniHelper::findClass(JNIEnv* env, const char* classPath) {
    if (!env || !classPath || !*classPath) return nullptr;
    jclass cls = env->FindClass(classPath);
    // FindClass reports a missing class with a pending exception, which must go before the
    // fallback makes its own JNI calls.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        cls = nullptr;
    }
    if (!cls) cls = loadWithRememberedLoader(env, classPath);
    if (!cls) log("JniHelper: class %s not found", classPath);
    return cls;
}

bool JniHelper::getStaticMethodInfo(StaticMethod& out, const char* classPath, const char* method,
                                    const char* signature) {
    // Cleared first so that a failed lookup leaves null fields instead of those of an earlier one.
    out = {};
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = findClass(env, classPath);
    if (!cls) return false;
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        id = nullptr;
    }
    if (!id) {
        log("JniHelper: static method %s.%s%s not found", classPath, method, signature);
        // On failure the class reference is released here; on success it passes to the caller
        // inside out.
        env->DeleteLocalRef(cls);
        return false;
    }
    out = {env, cls, id};
    return true;
}

jstring JniHelper::newString(JNIEnv* env, std::string_view utf8) {
    jstring s = nullptr;
    if (jni_text::isModifiedUtf8(utf8)) {
        // NewStringUTF needs a terminating NUL, which a string_view does not promise, hence the
        // copy.
        s = env->NewStringUTF(std::string(utf8).c_str());
    } else {
        // NewString takes a length, so NUL characters survive. A character beyond the BMP, such as
        // U+1F600, becomes two units and counts as 2 in that length.
        std::u16string wide = jni_text::utf8ToUtf16(utf8);
        s = env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
    }
    if (clearException(env, "JniHelper: new Java string")) return nullptr;
    return s;
}

std::string JniHelper::toStdString(JNIEnv* env, jstring s) {
    if (!env || !s) return {};
    // The length counts UTF-16 units, not characters, and is passed on because the returned buffer
    // need not end in NUL.
    const jsize n = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    if (!chars) {
        clearException(env, "JniHelper: read Java string");
        return {};
    }
    std::string out =
        jni_text::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(n)));
    env->ReleaseStringChars(s, chars);
    return out;
}

bool JniHelper::clearException(JNIEnv* env, std::string_view context) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable ex = env->ExceptionOccurred();
    // The exception must be cleared before toString is called on it; ex still refers to the object
    // afterwards.
    env->ExceptionClear();
    std::string what = "(unknown)";
    if (ex) {
        jclass throwable = env->GetObjectClass(ex);
        jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        if (toString) {
            auto text = static_cast<jstring>(env->CallObjectMethod(ex, toString));
            // toString can throw as well. That second exception is dropped and the text stays
            // "(unknown)", as it does when toString returns null.
            if (env->ExceptionCheck())
                env->ExceptionClear();
            else if (text)
                what = toStdString(env, text);
            if (text) env->DeleteLocalRef(text);
        } else if (env->ExceptionCheck()) {
            env->ExceptionClear();
        }
        env->DeleteLocalRef(throwable);
        env->DeleteLocalRef(ex);
    }
    // The precision limits the output to the view's length, since context need not end in NUL.
    log("%.*s: Java exception %s", static_cast<int>(context.size()), context.data(), what);
    return true;
}

}  // namespace engine
