#pragma once
// A Java VM in the test process with the Java test host on its class path.
// One VM per process (the JNI allows no more); each test hands it to
// JniHelper in SetUp and takes it back in TearDown, so tests without a VM
// still see the desktop recorder.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

namespace bridge_test {

JavaVM* sharedVm();

class JvmTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The calls recorded by hosttest.HostRecord, then cleared.
    std::vector<std::string> takeHostCalls();
    void failNext(const std::string& method);
    // Calls a static Java method without arguments that returns a String.
    std::string callStringMethod(const char* classPath, const char* method);

    JNIEnv* env = nullptr;
    engine::LogCapture log;
};

}  // namespace bridge_test
