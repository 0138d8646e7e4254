package org.engine.lib;

/**
 * The native entry points of libanimaldentist.so that the engine's Java side
 * calls. Every call must come from the GL thread (GLSurfaceView's renderer
 * thread): the game runs on that one thread and takes no locks.
 */
public final class EngineNative {
    private EngineNative() {}

    /** Before the first surface: where the assets and the writable folder are. */
    public static native void nativeSetPaths(String resourceDir, String writableDir);

    /** onSurfaceCreated: the first time starts the game, later times restore the GL state. */
    public static native void nativeInit(int widthPixels, int heightPixels);

    /** onDrawFrame: one frame of dt seconds. */
    public static native void nativeRender(float dt);

    /** Touches in surface pixels, y growing downwards. */
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    /** KeyEvent codes; true when the game used the key (back, menu). */
    public static native boolean nativeKeyDown(int keyCode);

    /** The activity's onPause and onResume. */
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
