/*
 * Turns the build's macros into the class paths and the tracking id that the bridge uses.
 */
#include "bridge/HostClasses.h"

#if !defined(AD_JAVA_HOST_ACTIVITY) || !defined(AD_JAVA_ENGINE_ACTIVITY) || !defined(AD_JAVA_NATIVE_INTERFACE) || \
    !defined(AD_JAVA_ANALYTICS) || !defined(AD_ANALYTICS_TRACKING_ID)
#error "the build passes the Java class paths and the tracking id"
#endif

namespace host_classes {

const char* const kHostActivity = AD_JAVA_HOST_ACTIVITY;
const char* const kEngineActivity = AD_JAVA_ENGINE_ACTIVITY;
const char* const kNativeInterface = AD_JAVA_NATIVE_INTERFACE;
const char* const kAnalytics = AD_JAVA_ANALYTICS;
const char* const kTrackingId = AD_ANALYTICS_TRACKING_ID;
// Adjacent literals are joined at compile time, so the macro must be a string literal: "com/x/Y"
// gives "()Lcom/x/Y;".
const char* const kReturnsHostActivity = "()L" AD_JAVA_HOST_ACTIVITY ";";

}  // namespace host_classes
