package com.zandoria.animaldentist;

import android.content.Intent;
import android.net.Uri;
import java.io.File;
import org.engine.lib.EngineActivity;

/**
 * The host's native-interface class. The native methods must be called on
 * the GL thread: ad and share callbacks go through post().
 */
public final class AndroidJNI {
    private AndroidJNI() {}

    public static native void ScaleMyView(String bannerPercent);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    /** Delivers a callback to the game on its thread. */
    public static void post(Runnable r) { EngineActivity.runOnGLThread(r); }

    /** Called by the game: shares the picture `name` from the app's files folder. */
    public static void SaveImageAndroidJNI(String name) {
        AnimalDentist a = AnimalDentist.getInstance();
        if (a == null) return;
        File f = new File(a.getFilesDir(), name);
        a.runOnUiThread(() -> {
            Intent share = new Intent(Intent.ACTION_SEND).setType("image/png")
                .putExtra(Intent.EXTRA_STREAM, Uri.fromFile(f));  // a FileProvider URI on API 24+
            a.startActivity(Intent.createChooser(share, null));
            post(AndroidJNI::saveShareCallback);
        });
    }
}
