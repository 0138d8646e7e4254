package hosttest;

/**
 * The GL context that Android's surface view makes current before it calls
 * the library. Loaded from the path in the system property "ad.testgl";
 * without it (or without GL on the machine) the library draws with its null
 * renderer.
 */
public final class TestSurface {
    private TestSurface() {}

    private static native boolean makeCurrent(int width, int height);

    /** True when a GL ES 2 context is current on this thread. */
    public static boolean tryMakeCurrent(int width, int height) {
        String lib = System.getProperty("ad.testgl", "");
        if (lib.isEmpty()) {
            System.out.println("TestSurface: no GL helper given, no GL context");
            return false;
        }
        try {
            System.load(lib);
        } catch (UnsatisfiedLinkError e) {
            System.out.println("TestSurface: cannot load " + lib + ": " + e.getMessage());
            return false;
        }
        boolean ok = makeCurrent(width, height);
        System.out.println(ok ? "TestSurface: GL ES 2 context current" : "TestSurface: no GL context");
        return ok;
    }
}
