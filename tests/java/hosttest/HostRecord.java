package hosttest;

import java.util.ArrayList;
import java.util.List;

/** Every call the native library makes into the test host, in order. */
public final class HostRecord {
    private static final List<String> calls = new ArrayList<>();
    private static String failing = "";
    /** The game's writable folder, where the share looks for its picture. */
    public static volatile String writableDir = ".";

    private HostRecord() {}

    /** Records a call; throws when the test asked this method to fail. */
    public static synchronized void add(String method, String detail) {
        calls.add(detail.isEmpty() ? method : method + " " + detail);
        if (method.equals(failing)) {
            failing = "";
            throw new IllegalStateException("host method " + method + " failed on purpose");
        }
    }

    public static synchronized List<String> take() {
        List<String> copy = new ArrayList<>(calls);
        calls.clear();
        return copy;
    }

    /** The calls so far, one a line (read by the C++ tests). */
    public static synchronized String joined() {
        return String.join("\n", calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }

    /** The next call of `method` throws after it is recorded. */
    public static synchronized void failNext(String method) {
        failing = method;
    }
}
