/*
 * Sends analytics calls to static methods of the host's analytics class. Each public method pairs
 * a Java method name with its JNI signature and passes both, with the arguments, to callAnalytics,
 * which goes through HostCalls and logs a Missing result. Nothing is kept between calls and no
 * failure reaches the caller.
 */
#include "bridge/GoogleAnalytics.h"

#include <climits>

#include "bridge/HostClasses.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCalls.h"

using engine::HostArg;
using engine::HostCalls;
using engine::HostResult;

namespace {
// The signature must agree with args in number, order and type, and end in V because the call is
// made as void.
void callAnalytics(const char* method, const char* signature, std::initializer_list<HostArg> args) {
    HostResult r = HostCalls::instance().callStaticVoid(host_classes::kAnalytics, method, signature, args);
    if (r == HostResult::Missing)
        engine::platformLog(engine::LogLevel::Debug, GoogleAnalytics::kTag, "Failed to find static method of %s",
                            method);
}
}  // namespace

void GoogleAnalytics::setTrackUncaughtExceptions(bool enabled) {
    callAnalytics("setTrackUncaughtExceptions", "(Z)V", {enabled});
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
    callAnalytics("setDispatchInterval", "(I)V", {seconds});
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    callAnalytics("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {trackingId});
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    engine::platformLog(engine::LogLevel::Debug, kTag, "called");
    callAnalytics("sendScreen", "(Ljava/lang/String;)V", {screenName});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                long value) {
    // The Java side takes an int; values beyond its range are clamped
    // rather than wrapped into a different number.
    int v = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    callAnalytics("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                  {category, action, label, v});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    callAnalytics("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}
