// The host bridge and the analytics bridge against a real Java VM with the
// Java test host on its class path.
#include <functional>
#include <thread>

#include "JvmFixture.h"
#include "bridge/GoogleAnalytics.h"
#include "bridge/HostClasses.h"
#include "bridge/demoClass.h"
#include "engine/platform/HostCalls.h"

using bridge_test::JvmTest;
using engine::HostCalls;
using engine::HostResult;
using engine::JniHelper;

using Calls = std::vector<std::string>;

// Runs the operations against the real Java host, first one at a time and then as a group.
TEST_F(JvmTest, DemoClassReachesEachHostMethodInOrder) {
    struct Case {
        const char* name;
        std::function<void()> op;
        Calls expected;
    };
    const Case cases[] = {
        {"getInstance", demoClass::getInstance, {"getInstance"}},
        {"show more", demoClass::QorPromotion_ShowMoreButton, {"showMore"}},
        {"hide more", demoClass::QorPromotion_HideMoreButton, {"hideMore"}},
        {"popup true", [] { demoClass::QorPromotion_ShowHomeScreenPopup(true); }, {"mainScreenTrue"}},
        {"popup false", [] { demoClass::QorPromotion_ShowHomeScreenPopup(false); }, {"mainScreenFalse"}},
        {"interstitial", demoClass::ShowFullScreenAd, {"showInterstitialAd"}},
    };
    for (const Case& c : cases) {
        c.op();
        // Taking the calls also clears them, so each row starts with an empty record.
        EXPECT_EQ(takeHostCalls(), c.expected) << c.name;
    }
    // A scene's build makes several calls; they arrive in the order made.
    demoClass::QorPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();
    demoClass::QorPromotion_ShowMoreButton();
    // The record is read once after all three calls, so this comparison covers their order as well
    // as their names.
    EXPECT_EQ(takeHostCalls(), (Calls{"mainScreenFalse", "showInterstitialAd", "showMore"}));
    // A failed class or method lookup would have been logged.
    EXPECT_FALSE(log.contains("not found"));
}

TEST_F(JvmTest, ShareSheetPassesTheBareFileName) {
    demoClass::Open_Share_Sheet();
    Calls calls = takeHostCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "SaveImageAndroidJNI Image_Save.png");
}

// The host joins several arguments with a bar, so swapped category, action or label texts would
// show up in the expected "ui|tap|play|7".
TEST_F(JvmTest, AnalyticsOperationsPassTheirArgumentsInOrder) {
    GoogleAnalytics::setTrackUncaughtExceptions(true);
    GoogleAnalytics::setDispatchInterval(30);
    GoogleAnalytics::setTrackerWithTrackingId("UA-1234-5");
    GoogleAnalytics::sendScreen("Main Menu");
    GoogleAnalytics::sendEvent("ui", "tap", "play", 7);
    GoogleAnalytics::setCustomDimension(2, "hippo");
    EXPECT_EQ(takeHostCalls(),
              (Calls{"setTrackUncaughtExceptions true", "setDispatchInterval 30", "setTrackerWithTrackingId UA-1234-5",
                     "sendScreen Main Menu", "sendEvent ui|tap|play|7", "setCustomDimension 2|hippo"}));
    EXPECT_EQ(log.count("Failed to find static method of"), 0);
}

// The Java method takes a 32-bit int. Cutting 5000000000 down to its low 32 bits would give
// 705032704; the bridge must send the nearest limit instead, 2147483647 or, for the negative
// value, -2147483648.
TEST_F(JvmTest, EventValuesBeyondAnIntAreClampedNotWrapped) {
    GoogleAnalytics::sendEvent("a", "b", "c", 5000000000L);
    GoogleAnalytics::sendEvent("a", "b", "c", -5000000000L);
    EXPECT_EQ(takeHostCalls(), (Calls{"sendEvent a|b|c|2147483647", "sendEvent a|b|c|-2147483648"}));
}

// Covers the ways a lookup can fail: an unknown class, an unknown method of a known class, and a
// known method asked for with the wrong signature.
TEST_F(JvmTest, MissingClassOrMethodIsLoggedAndNothingIsCalled) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* logLine;
    };
    const Case cases[] = {
        {"no/such/HostClass", "showMore", "JniHelper: class no/such/HostClass not found"},
        {host_classes::kHostActivity, "noSuchMethod", "noSuchMethod"},
    };
    for (const Case& c : cases) {
        log.clear();
        HostResult r =
            HostCalls::instance().callStaticObject(c.classPath, c.method, host_classes::kReturnsHostActivity);
        EXPECT_EQ(r, HostResult::Missing) << c.method;
        EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
        // A failed JNI lookup raises a Java exception. Left pending, it would spoil the JNI calls
        // that follow.
        EXPECT_FALSE(env->ExceptionCheck()) << "the lookup left an exception pending";
    }
    // A method that exists under another signature is missing too.
    EXPECT_EQ(HostCalls::instance().callStaticVoid(host_classes::kHostActivity, "showMore", "()V"),
              HostResult::Missing);
    // None of the three failed lookups may have reached a host method.
    EXPECT_TRUE(takeHostCalls().empty());
    // And the bridge goes on working afterwards.
    demoClass::QorPromotion_HideMoreButton();
    EXPECT_EQ(takeHostCalls(), Calls{"hideMore"});
}

// The method exists with this signature, so the refusal comes from the arguments: a text where an
// int is due, then no argument at all. The Java record stays empty.
TEST_F(JvmTest, ArgumentsThatDoNotFitTheSignatureAreRefused) {
    EXPECT_EQ(HostCalls::instance().callStaticVoid(host_classes::kAnalytics, "setDispatchInterval", "(I)V", {"thirty"}),
              HostResult::BadArguments);
    EXPECT_EQ(HostCalls::instance().callStaticVoid(host_classes::kAnalytics, "setDispatchInterval", "(I)V", {}),
              HostResult::BadArguments);
    EXPECT_TRUE(takeHostCalls().empty());
}

// Makes the host method throw, and expects the bridge to return Threw, log the exception's class
// and message, and leave nothing pending.
TEST_F(JvmTest, AnExceptionInTheHostIsLoggedAndCleared) {
    failNext("showMore");
    EXPECT_EQ(HostCalls::instance().callStaticObject(host_classes::kHostActivity, "showMore",
                                                     host_classes::kReturnsHostActivity),
              HostResult::Threw);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.contains("java.lang.IllegalStateException: host method showMore failed on purpose"));
    demoClass::QorPromotion_ShowMoreButton();
    // There are two entries because the host records the call that threw as well; the second shows
    // that the bridge still reaches Java afterwards.
    EXPECT_EQ(takeHostCalls(), (Calls{"showMore", "showMore"}));
}

TEST_F(JvmTest, TextsReachJavaIntactOrRepairedNeverMalformed) {
    struct Case {
        std::string sent;
        std::string received;
    };
    // The NUL row gives its length, 3 + 1 + 4 = 8 bytes, because a string built from the bare
    // literal would end at "nul". In the broken row \xC3 opens a two-byte character whose second
    // byte never comes, so one replacement character arrives.
    const Case cases[] = {
        {"Main Menu", "Main Menu"},
        {"Z\xC3\xA4hne", "Z\xC3\xA4hne"},                            // two-byte character
        {"smile \xF0\x9F\x98\x80", "smile \xF0\x9F\x98\x80"},        // beyond the BMP: a surrogate pair
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},  // NUL inside the text
        {"broken \xC3", "broken \xEF\xBF\xBD"},                      // cut sequence: U+FFFD
        {"", ""},
    };
    for (const Case& c : cases) {
        GoogleAnalytics::sendScreen(c.sent);
        Calls calls = takeHostCalls();
        ASSERT_EQ(calls.size(), 1u);
        // For an empty text the record holds the method name without a trailing space.
        EXPECT_EQ(calls[0], c.received.empty() ? "sendScreen" : "sendScreen " + c.received);
    }
}

// A JNIEnv is valid only on its own thread, so the bridge cannot use the fixture's env here and
// has to obtain one for the new thread.
TEST_F(JvmTest, CallsFromAThreadTheVmDidNotStartAttachIt) {
    std::thread t([] {
        demoClass::QorPromotion_ShowMoreButton();
        GoogleAnalytics::setDispatchInterval(5);
    });
    // Joining first ensures that both calls have been made before the record is read.
    t.join();
    EXPECT_EQ(takeHostCalls(), (Calls{"showMore", "setDispatchInterval 5"}));
}

TEST_F(JvmTest, HostCallsUseJniWhileAVmIsSet) {
    // With a VM set, instance() must be a different object from the desktop recorder. The cast
    // gives both addresses the same type for the comparison.
    EXPECT_NE(&HostCalls::instance(), static_cast<HostCalls*>(&HostCalls::recorder()));
    // The fixture does not clear the desktop recorder, so its size is compared before and after.
    size_t before = HostCalls::recorder().calls().size();
    demoClass::getInstance();
    EXPECT_EQ(HostCalls::recorder().calls().size(), before);
    EXPECT_EQ(takeHostCalls(), Calls{"getInstance"});
}
