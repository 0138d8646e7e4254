// The host bridge on desktop: no Java VM, so every host call is recorded
// (and logged as "host: <method>") for tests to read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "bridge/AndroidJNI.h"
#include "bridge/GoogleAnalytics.h"
#include "bridge/HostClasses.h"
#include "bridge/demoClass.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/UserDefault.h"

using engine::HostArg;
using engine::HostCalls;
using engine::HostResult;
using engine::LogLevel;

namespace {

// Gives each test an empty recorder with no class marked missing, and a log capture to read back.
// The recorder is shared by the whole process, so calls or marks left by one test would otherwise
// show up in the next.
class DesktopBridge : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setStderrEnabled(false);
        // The tests below read the recorder, which takes the calls only while no VM is set. A
        // fatal failure here makes GoogleTest skip the test body.
        ASSERT_EQ(engine::JniHelper::getJavaVM(), nullptr);
        HostCalls::recorder().clear();
        HostCalls::recorder().clearMissing();
    }
    void TearDown() override {
        // Marks set by a test must not reach tests outside this fixture, where the same class may
        // be expected to exist.
        HostCalls::recorder().clearMissing();
        engine::Log::setStderrEnabled(true);
    }
    engine::LogCapture log;
};

// Runs the operations one by one and checks the single host call each makes, down to its
// signature, along with the single log line that goes with it.
TEST_F(DesktopBridge, EveryDemoClassOperationIsRecordedWithItsJavaMethod) {
    // The JNI form of a method that takes nothing and returns an object of that class: for a class
    // a/B it would read "()La/B;".
    const std::string returnsActivity = std::string("()L") + host_classes::kHostActivity + ";";
    struct Case {
        std::function<void()> op;
        // An empty arg means that the call must carry no arguments at all, not one empty string.
        std::string classPath, method, signature, arg;
    };
    const Case cases[] = {
        {demoClass::getInstance, host_classes::kHostActivity, "getInstance", returnsActivity, ""},
        {demoClass::QorPromotion_ShowMoreButton, host_classes::kHostActivity, "showMore", returnsActivity, ""},
        {demoClass::QorPromotion_HideMoreButton, host_classes::kHostActivity, "hideMore", returnsActivity, ""},
        {[] { demoClass::QorPromotion_ShowHomeScreenPopup(true); }, host_classes::kHostActivity, "mainScreenTrue",
         returnsActivity, ""},
        {[] { demoClass::QorPromotion_ShowHomeScreenPopup(false); }, host_classes::kHostActivity, "mainScreenFalse",
         returnsActivity, ""},
        {demoClass::ShowFullScreenAd, host_classes::kEngineActivity, "showInterstitialAd", "()V", ""},
        {demoClass::Open_Share_Sheet, host_classes::kNativeInterface, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
         "Image_Save.png"},
    };
    for (const Case& c : cases) {
        // Clearing both for each case lets the checks below use index 0 and exact counts.
        HostCalls::recorder().clear();
        log.clear();
        c.op();
        const auto& calls = HostCalls::recorder().calls();
        // Fatal, because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].classPath, c.classPath);
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].signature, c.signature);
        // The argument, if there is one, follows after a space, so the last case expects "host:
        // SaveImageAndroidJNI Image_Save.png".
        std::string line = "host: " + c.method;
        if (!c.arg.empty()) {
            ASSERT_EQ(calls[0].args.size(), 1u);
            EXPECT_EQ(calls[0].args[0].s, c.arg);
            line += " " + c.arg;
        } else {
            EXPECT_TRUE(calls[0].args.empty());
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, line);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Debug);
    }
}

// Each analytics method must report the missing class by one debug line that names the method, and
// nothing may be recorded.
TEST_F(DesktopBridge, AnalyticsWithoutTheHostClassLogsEachMethodOnce) {
    HostCalls::recorder().setMissing(host_classes::kAnalytics);
    struct Case {
        std::function<void()> op;
        const char* method;
    };
    const Case cases[] = {
        {[] { GoogleAnalytics::setTrackUncaughtExceptions(true); }, "setTrackUncaughtExceptions"},
        {[] { GoogleAnalytics::setDispatchInterval(20); }, "setDispatchInterval"},
        {[] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); }, "setTrackerWithTrackingId"},
        {[] { GoogleAnalytics::sendScreen("menu"); }, "sendScreen"},
        {[] { GoogleAnalytics::sendEvent("a", "b", "c", 1); }, "sendEvent"},
        {[] { GoogleAnalytics::setCustomDimension(1, "x"); }, "setCustomDimension"},
    };
    for (const Case& c : cases) {
        log.clear();
        c.op();
        // Only lines with the analytics tag are counted, so a line logged under another tag does
        // not upset the exact counts.
        std::vector<engine::LogLine> tagged;
        for (const auto& l : log.lines())
            if (l.tag == "GoogleAnalyticsJni") tagged.push_back(l);
        // Compared as a std::string, since == on the two char pointers would compare addresses.
        // sendScreen logs "called" before it tries the host, hence two lines instead of one.
        const bool isScreen = std::string(c.method) == "sendScreen";
        ASSERT_EQ(tagged.size(), isScreen ? 2u : 1u) << c.method;
        if (isScreen) {
            EXPECT_EQ(tagged[0].text, "called");
        }
        // The failure is the last tagged line in both cases, with or without "called" before it.
        EXPECT_EQ(tagged.back().text, std::string("Failed to find static method of ") + c.method);
        for (const auto& l : tagged) EXPECT_EQ(l.level, LogLevel::Debug);
    }
    EXPECT_TRUE(HostCalls::recorder().calls().empty());
}

// The counterpart of the test above: SetUp has cleared the missing marks, so the call is recorded
// and the failure line must not appear.
TEST_F(DesktopBridge, AnalyticsWithTheHostClassWritesNoFailure) {
    GoogleAnalytics::setTrackerWithTrackingId(host_classes::kTrackingId);
    ASSERT_EQ(HostCalls::recorder().calls().size(), 1u);
    EXPECT_EQ(HostCalls::recorder().calls()[0].method, "setTrackerWithTrackingId");
    EXPECT_EQ(HostCalls::recorder().calls()[0].args[0].s, host_classes::kTrackingId);
    EXPECT_EQ(log.count("Failed to find static method"), 0);
}

TEST_F(DesktopBridge, SignaturesAcceptOnlyFittingArguments) {
    struct Case {
        const char* signature;
        std::vector<HostArg> args;
        bool fits;
    };
    const Case cases[] = {
        {"()V", {}, true},
        {"(Z)V", {true}, true},
        {"(I)V", {3}, true},
        {"(J)V", {3L}, true},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {"a", "b", "c", 1}, true},
        {"(ILjava/lang/String;)V", {1, "x"}, true},
        {"(I)V", {}, false},
        {"()V", {1}, false},
        {"(I)V", {"1"}, false},
        {"(J)V", {1}, false},
        {"(Ljava/lang/Object;)V", {"x"}, false},
        {"(I", {1}, false},
        {"", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::hostArgsMatch(c.signature, c.args), c.fits) << c.signature;
    // The recorder applies the same check and keeps no trace of a call it refuses.
    EXPECT_EQ(HostCalls::recorder().callStaticVoid("a/B", "m", "(I)V", {"x"}), HostResult::BadArguments);
    EXPECT_TRUE(HostCalls::recorder().calls().empty());
}

// A host without Java (the web) serves the share call itself: it hears of
// each call the recorder took, and of no call that was refused.
TEST_F(DesktopBridge, TheRecordersObserverHearsOfEveryRecordedCallAndNoOther) {
    std::vector<std::string> heard;
    // The lambda holds a reference to the local vector, so the observer has to be removed before
    // this test returns.
    HostCalls::recorder().setObserver([&heard](const engine::HostCall& c) { heard.push_back(c.method); });
    HostCalls::recorder().setMissing("a/Gone");
    // The two refused calls stand between two accepted ones, which also shows that a refusal does
    // not stop the observer from hearing later calls.
    const struct {
        const char* classPath;
        const char* method;
        const char* signature;
        HostResult result;
    } cases[] = {
        {"a/B", "first", "(Ljava/lang/String;)V", HostResult::Called},
        {"a/B", "badArguments", "(I)V", HostResult::BadArguments},
        {"a/Gone", "missing", "(Ljava/lang/String;)V", HostResult::Missing},
        {"a/B", "second", "(Ljava/lang/String;)V", HostResult::Called},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostCalls::recorder().callStaticVoid(c.classPath, c.method, c.signature, {"Image_Save.png"}),
                  c.result)
            << c.method;
    // The loop uses EXPECT, not ASSERT, so a wrong result does not leave the test before this
    // line.
    HostCalls::recorder().setObserver(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

// Adds what the native callbacks touch: user defaults kept in a temporary folder, and a director
// that has been reset.
class DesktopNatives : public DesktopBridge {
protected:
    void SetUp() override {
        DesktopBridge::SetUp();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() / ("ad-bridge-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // Values set by an earlier test live on in the shared store, so it is emptied before it is
        // pointed at this test's file.
        engine::UserDefault::instance().clear();
        engine::UserDefault::instance().load((dir_ / "UserDefault.xml").string());
        engine::Director::instance().reset();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        DesktopBridge::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(DesktopNatives, RewardedVideoCallbacksShowTwoBoxesAndLeaveTheKeyFalse) {
    auto& defaults = engine::UserDefault::instance();
    // Both counters run on through the process, so the test compares against their values at the
    // start.
    int flushes = defaults.flushCount();
    int boxes = engine::MessageBox::shownCount();

    nativeIsAdColonyAdAvailable();
    // The fallback is the opposite of the expected value, here and in the checks below, so an
    // absent key fails instead of passing by default.
    EXPECT_TRUE(defaults.getBoolForKey("isAdColonyAdAvailable", false));
    EXPECT_EQ(defaults.flushCount(), flushes + 1);
    nativeAdColonyVideoShown();
    EXPECT_FALSE(defaults.getBoolForKey("isAdColonyAdAvailable", true));
    EXPECT_EQ(defaults.flushCount(), flushes + 2);

    EXPECT_EQ(engine::MessageBox::shownCount(), boxes + 2);
    EXPECT_TRUE(log.contains("MessageBox: AdColony ad Available: AdColony ad Available"));
    EXPECT_TRUE(log.contains("MessageBox: AdColony Video Compelte: AdColony Video Compelte"));
    // The flushed file holds the final value.
    engine::UserDefault::instance().clear();
    // The store was emptied just before, so what the next checks find was read from the file.
    // hasKey tells a stored false from a key that was never written.
    engine::UserDefault::instance().load((dir_ / "UserDefault.xml").string());
    EXPECT_TRUE(defaults.hasKey("isAdColonyAdAvailable"));
    EXPECT_FALSE(defaults.getBoolForKey("isAdColonyAdAvailable", true));
}

TEST_F(DesktopNatives, ShareCallbackLogsSharingDone) {
    nativeSaveShareCallback();
    EXPECT_EQ(log.count("Sharing Done"), 1);
}

// Scripts name a native without its "native" prefix. The stored key is checked after each call
// because a true result alone would not show that the right native ran.
TEST_F(DesktopNatives, ScriptNamesReachTheNativesAndUnknownNamesAreRefused) {
    EXPECT_TRUE(callAndroidJNINative("saveShareCallback", ""));
    EXPECT_TRUE(callAndroidJNINative("isAdColonyAdAvailable", ""));
    EXPECT_TRUE(engine::UserDefault::instance().getBoolForKey("isAdColonyAdAvailable"));
    EXPECT_TRUE(callAndroidJNINative("AdColonyVideoShown", ""));
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey("isAdColonyAdAvailable", true));
    // An unknown or empty name returns false.
    EXPECT_FALSE(callAndroidJNINative("noSuchNative", ""));
    EXPECT_FALSE(callAndroidJNINative("", ""));
    // Counted over the whole test: only the first call may have logged it.
    EXPECT_EQ(log.count("Sharing Done"), 1);
}

TEST_F(DesktopNatives, ScaleMyViewBeforeTheStartIsIgnoredWithALogLine) {
    // The precondition of the test, brought about by the director's reset in SetUp.
    ASSERT_EQ(engine::Director::instance().getRunningScene(), nullptr);
    // A plain number, an empty text, a word and 5000 digits: without a scene, all must end in the
    // same single line, whatever the text holds.
    const std::string texts[] = {"90", "", "abc", std::string(5000, '9')};
    for (const std::string& t : texts) {
        log.clear();
        nativeScaleMyView(t);
        ASSERT_EQ(log.lines().size(), 1u) << t.size();
        const std::string& line = log.lines()[0].text;
        EXPECT_NE(line.find("no running scene yet, ignored"), std::string::npos) << line;
        EXPECT_LT(line.size(), 200u) << "a long text is cut in the log line";
    }
    // Not even the valid "90" may have left a stored ratio behind.
    EXPECT_FALSE(engine::UserDefault::instance().hasKey("Scale_Ratio"));
}

}  // namespace
