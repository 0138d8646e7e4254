#pragma once
// The game's bridge to the host's analytics class. Each operation calls one
// static Java method; every line it writes goes to the platform log with
// the tag "GoogleAnalyticsJni" at debug priority. A host without the class
// or method gets "Failed to find static method of <method>" and nothing
// else. The game calls only setTrackerWithTrackingId, once at start-up.
#include <string>

class GoogleAnalytics {
public:
    static constexpr const char* kTag = "GoogleAnalyticsJni";

    static void setTrackUncaughtExceptions(bool enabled);
    static void setDispatchInterval(int seconds);
    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void sendScreen(const std::string& screenName);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value);
    static void setCustomDimension(int index, const std::string& value);
};
