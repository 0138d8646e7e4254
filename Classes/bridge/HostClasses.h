#pragma once
// The Java classes the bridge addresses ("com/x/Y"); their paths and the
// analytics tracking id are build settings.
namespace host_classes {

extern const char* const kHostActivity;
extern const char* const kEngineActivity;
extern const char* const kNativeInterface;
extern const char* const kAnalytics;
extern const char* const kTrackingId;
// The signature of the host activity's static methods, which return the
// activity object: "()L<host activity>;".
extern const char* const kReturnsHostActivity;

}  // namespace host_classes
