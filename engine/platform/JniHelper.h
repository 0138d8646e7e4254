#pragma once
// The Java VM of the process and calls into its static Java methods.
//
// The VM is handed over when the library is loaded (JNI_OnLoad) or by a
// program that creates one itself (the bridge tests). getEnv() gives the
// calling thread's environment and attaches the thread when it is not yet
// attached (it is detached again when the thread ends).
//
// Looking up a class or a static method that the host does not offer logs
// one line, clears the pending Java exception and reports failure; nothing
// is called then. Classes are found with FindClass, and, when that fails on
// a thread that the VM did not start, through the class loader remembered
// by rememberClassLoader (a thread attached from native code only sees the
// system classes).
#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // nullptr (with a log line) when there is no VM or attaching fails.
    static JNIEnv* getEnv();

    // Keeps the class loader of `appClass` for finding the host's classes
    // from threads that native code attached.
    static void rememberClassLoader(JNIEnv* env, jclass appClass);

    // A local reference to the class at `classPath` ("com/x/Y"), or nullptr
    // with a log line and no pending exception.
    static jclass findClass(JNIEnv* env, const char* classPath);

    struct StaticMethod {
        JNIEnv* env = nullptr;
        jclass classID = nullptr;  // local reference: the caller deletes it
        jmethodID methodID = nullptr;
    };
    // False with a log line when the class or the method is missing.
    static bool getStaticMethodInfo(StaticMethod& out, const char* classPath, const char* method,
                                    const char* signature);

    // A new local Java string from UTF-8 text. Text that is valid modified
    // UTF-8 goes through NewStringUTF; other text (NUL bytes, characters
    // beyond the BMP, broken sequences) is converted to UTF-16 first, so the
    // VM never sees a malformed string. nullptr only when the VM is out of
    // memory (the exception is cleared).
    static jstring newString(JNIEnv* env, std::string_view utf8);
    // UTF-8 text of a Java string; empty for nullptr.
    static std::string toStdString(JNIEnv* env, jstring s);

    // Logs and clears a pending exception; true when there was one.
    static bool clearException(JNIEnv* env, std::string_view context);
};

}  // namespace engine
