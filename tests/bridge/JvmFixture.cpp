/*
 * Starts the Java VM on first use and wraps each test in a clean state around it. SetUp hands the
 * VM to JniHelper, fetches the env that the helper methods use, and empties both the host's call
 * record and the captured VM output. TearDown then fails the test if a Java exception is still
 * pending or the output holds a warning. The helpers reach the Java host through raw JNI rather
 * than through the bridge under test.
 */
#include "JvmFixture.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <sstream>

namespace bridge_test {
namespace {
// Everything the VM prints (-Xcheck:jni warnings among it) lands here.
std::string g_vmOutput;

// The VM's output hook has a printf signature by the JNI's definition.
jint JNICALL captureVmOutput(FILE*, const char* fmt, va_list args) {
    char buf[2048];
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    // vsnprintf returns the length the whole text would have had, not what fitted, so the count is
    // capped at the 2047 characters in front of the terminator. A message of 3000 characters
    // returns n = 3000 but appends 2047.
    if (n > 0) g_vmOutput.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
    return n;
}
}  // namespace

JavaVM* sharedVm() {
    // The lambda runs once, on the first call. A failed start is remembered as nullptr too, so
    // later tests fail in SetUp instead of trying again.
    static JavaVM* vm = [] {
        std::string cp = std::string("-Djava.class.path=") + AD_JAVA_HOST_CLASSPATH;
        JavaVMOption options[] = {
            {const_cast<char*>(cp.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Djava.awt.headless=true"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(captureVmOutput)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        // An option the VM does not know makes creation fail instead of being dropped silently.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return (JavaVM*)nullptr;
        return created;
    }();
    return vm;
}

void JvmTest::SetUp() {
    engine::Log::setStderrEnabled(false);
    JavaVM* vm = sharedVm();
    ASSERT_NE(vm, nullptr) << "cannot create a Java VM";
    engine::JniHelper::setJavaVM(vm);
    env = engine::JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    // The VM outlives each test, so calls recorded earlier are dropped here. The output is cleared
    // last, so that nothing printed during this set-up counts against the test.
    takeHostCalls();
    g_vmOutput.clear();
}

void JvmTest::TearDown() {
    // TearDown also runs when an assertion in SetUp failed, and env may still be null then.
    if (env) {
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
    }
    // -Xcheck:jni reports JNI misuse (unchecked exceptions, bad references).
    EXPECT_EQ(g_vmOutput.find("WARNING"), std::string::npos) << g_vmOutput;
    engine::JniHelper::setJavaVM(nullptr);
    engine::Log::setStderrEnabled(true);
}

std::string JvmTest::callStringMethod(const char* classPath, const char* method) {
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        env->ExceptionClear();
        return "<no class>";
    }
    jmethodID id = env->GetStaticMethodID(cls, method, "()Ljava/lang/String;");
    auto s = static_cast<jstring>(env->CallStaticObjectMethod(cls, id));
    // An exception must be cleared before the string is converted, since most JNI functions may
    // not be called while one is pending.
    if (env->ExceptionCheck()) env->ExceptionClear();
    std::string out = engine::JniHelper::toStdString(env, s);
    env->DeleteLocalRef(s);
    env->DeleteLocalRef(cls);
    return out;
}

std::vector<std::string> JvmTest::takeHostCalls() {
    std::string all = callStringMethod("hosttest/HostRecord", "joined");
    jclass cls = env->FindClass("hosttest/HostRecord");
    env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, "clear", "()V"));
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(cls);
    std::vector<std::string> calls;
    std::istringstream in(all);
    // The record arrives as one text with a call per line. An empty text gives an empty list, not
    // a list with one empty entry.
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
}

void JvmTest::failNext(const std::string& method) {
    jclass cls = env->FindClass("hosttest/HostRecord");
    jstring name = env->NewStringUTF(method.c_str());
    env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, "failNext", "(Ljava/lang/String;)V"), name);
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(cls);
}

}  // namespace bridge_test

// The VM lives until the process ends and keeps its own allocations; they
// are not the bridge's, so the leak checker leaves them alone.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\n";
}
