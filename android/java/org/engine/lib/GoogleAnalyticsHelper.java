package org.engine.lib;

import android.util.Log;

/** The analytics methods the game calls; wire them to the analytics SDK of the build. */
public final class GoogleAnalyticsHelper {
    private static final String TAG = "GoogleAnalyticsHelper";
    private GoogleAnalyticsHelper() {}

    public static void setTrackUncaughtExceptions(boolean on) { Log.d(TAG, "setTrackUncaughtExceptions " + on); }
    public static void setDispatchInterval(int seconds) { Log.d(TAG, "setDispatchInterval " + seconds); }
    public static void setTrackerWithTrackingId(String id) { Log.d(TAG, "setTrackerWithTrackingId " + id); }
    public static void sendScreen(String name) { Log.d(TAG, "sendScreen " + name); }
    public static void sendEvent(String category, String action, String label, int value) {
        Log.d(TAG, "sendEvent " + category + " " + action + " " + label + " " + value);
    }
    public static void setCustomDimension(int index, String value) { Log.d(TAG, "setCustomDimension " + index); }
}
