package org.engine.lib;

import android.app.Activity;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.MotionEvent;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The engine's activity: owns the GL surface and hands everything to
 * libanimaldentist.so on the GL thread (touches, keys, pause and resume are
 * queued onto it). The game's own activity derives from it.
 */
public class EngineActivity extends Activity {
    static { System.loadLibrary("animaldentist"); }

    private static EngineActivity current;
    protected GLSurfaceView surface;

    @Override
    protected void onCreate(Bundle state) {
        super.onCreate(state);
        current = this;
        final String apk = getApplicationInfo().sourceDir, files = getFilesDir().getAbsolutePath() + "/";
        surface = new GLSurfaceView(this);
        surface.setEGLContextClientVersion(2);
        surface.setPreserveEGLContextOnPause(true);
        surface.setRenderer(new GLSurfaceView.Renderer() {
            private long last = System.nanoTime();
            @Override public void onSurfaceCreated(GL10 gl, EGLConfig config) {
                // On the GL thread, like every native call.
                EngineNative.nativeSetPaths(apk, files);
                EngineNative.nativeInit(surface.getWidth(), surface.getHeight());
                last = System.nanoTime();
            }
            @Override public void onSurfaceChanged(GL10 gl, int w, int h) {}
            @Override public void onDrawFrame(GL10 gl) {
                long now = System.nanoTime();
                EngineNative.nativeRender((now - last) / 1e9f);
                last = now;
            }
        });
        setContentView(surface);
    }

    /** Runs `r` on the GL thread, where the game lives. */
    public static void runOnGLThread(Runnable r) {
        if (current != null) current.surface.queueEvent(r);
    }

    /** Called by the game: a full-screen advertisement (the ad SDK is the host's). */
    public static void showInterstitialAd() {
        if (current != null) current.runOnUiThread(current::onShowInterstitialAd);
    }

    protected void onShowInterstitialAd() {}

    @Override
    public boolean onTouchEvent(MotionEvent e) {
        final int n = e.getPointerCount(), index = e.getActionIndex();
        final int[] ids = new int[n];
        final float[] xs = new float[n], ys = new float[n];
        for (int i = 0; i < n; ++i) { ids[i] = e.getPointerId(i); xs[i] = e.getX(i); ys[i] = e.getY(i); }
        switch (e.getActionMasked()) {
            case MotionEvent.ACTION_DOWN: case MotionEvent.ACTION_POINTER_DOWN:
                surface.queueEvent(() -> EngineNative.nativeTouchesBegin(ids[index], xs[index], ys[index])); break;
            case MotionEvent.ACTION_MOVE:
                surface.queueEvent(() -> EngineNative.nativeTouchesMove(ids, xs, ys)); break;
            case MotionEvent.ACTION_UP: case MotionEvent.ACTION_POINTER_UP:
                surface.queueEvent(() -> EngineNative.nativeTouchesEnd(ids[index], xs[index], ys[index])); break;
            case MotionEvent.ACTION_CANCEL:
                surface.queueEvent(() -> EngineNative.nativeTouchesCancel(ids, xs, ys)); break;
            default: return false;
        }
        return true;
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent e) {
        if (keyCode != KeyEvent.KEYCODE_BACK && keyCode != KeyEvent.KEYCODE_MENU) return super.onKeyDown(keyCode, e);
        surface.queueEvent(() -> EngineNative.nativeKeyDown(keyCode));
        return true;
    }

    @Override protected void onPause() { super.onPause(); surface.queueEvent(EngineNative::nativeOnPause); surface.onPause(); }
    @Override protected void onResume() { super.onResume(); surface.onResume(); surface.queueEvent(EngineNative::nativeOnResume); }
}
