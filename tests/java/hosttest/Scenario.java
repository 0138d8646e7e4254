package hosttest;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Set;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.engine.lib.EngineNative;

/**
 * One run of the library as the Android host drives it, in a process of its
 * own: loads libanimaldentist.so, creates the surface, runs frames, touches
 * the scenes' buttons and calls the native methods. Checks the host calls
 * that come back; prints "FAIL: ..." and exits 1 on any failure. The runner
 * (HostTest) checks the log lines that the library writes.
 *
 * Arguments: NAME LIBRARY RESOURCES DATA FEATURES, where FEATURES is a
 * comma-separated list of what the game has on this build (app, splash,
 * menu, level, phase1, phases, squeeze).
 */
public final class Scenario {
    static final int WIDTH = 1080, HEIGHT = 1440;  // surface pixels: not the design size
    static final float FRAME = 1f / 60f;
    static final int KEY_BACK = 4;

    static Set<String> features;
    static boolean gl = false;
    static Path data;
    static int failures = 0;

    public static void main(String[] args) throws Exception {
        String name = args[0];
        System.load(Path.of(args[1]).toAbsolutePath().toString());
        String resources = args[2];
        data = Path.of(args[3]);
        Files.createDirectories(data);
        features = Set.of(args.length > 4 ? args[4].split(",") : new String[0]);
        HostRecord.writableDir = data.toString();

        switch (name) {
            case "game": game(resources); break;
            case "no-analytics": noAnalytics(resources); break;
            default: fail("unknown scenario " + name);
        }
        System.out.println(failures == 0 ? "PASS " + name : "FAILED " + name + " (" + failures + ")");
        System.out.flush();
        System.exit(failures == 0 ? 0 : 1);
    }

    // ---- the scenarios ----

    static void game(String resources) throws Exception {
        // The host may call before the surface exists.
        ScaleMyViewCall("90");
        checkCalls("nothing before the start", HostRecord.take(), List.of());

        // Frames, keys and touches before the surface, and a surface of no size, do nothing.
        frames(3);
        EngineNative.nativeKeyDown(KEY_BACK);
        EngineNative.nativeTouchesBegin(0, 10, 10);
        EngineNative.nativeOnPause();
        EngineNative.nativeOnResume();
        EngineNative.nativeSetPaths(resources, data.toString());
        EngineNative.nativeInit(0, 0);
        checkCalls("nothing happens before a real surface", HostRecord.take(), List.of());

        gl = TestSurface.tryMakeCurrent(WIDTH, HEIGHT);
        EngineNative.nativeInit(WIDTH, HEIGHT);
        frames(2);
        List<String> start = HostRecord.take();
        if (has("app")) {
            long analytics = start.stream().filter(c -> c.startsWith("set") || c.startsWith("send")).count();
            expect(analytics == 1, "a start makes exactly one analytics call, got " + start);
            expect(start.size() > 0 && start.get(0).startsWith("setTrackerWithTrackingId UA-"),
                   "the tracker is set first: " + start);
        }
        if (has("splash")) {
            checkCalls("splash", start.subList(Math.min(1, start.size()), start.size()), List.of("hideMore"));
            EngineNative.nativeKeyDown(KEY_BACK);
            frames(1);
            checkCalls("splash back key", HostRecord.take(), List.of("getInstance"));
            tapDesign(398, 1024 - 177);  // the play picture, in design points
            frames(2);
        }
        if (has("menu")) {
            List<String> menu = HostRecord.take();
            checkFirstLast("main menu", menu, "mainScreenTrue", "showMore");
            frames(150);  // the entrance animations
            EngineNative.nativeKeyDown(KEY_BACK);
            frames(1);
            checkCalls("main menu back key", HostRecord.take(), List.of("getInstance"));

            tapReference(100, 200);  // share: the grown-ups' gate opens first
            frames(2);
            checkCalls("the share waits behind the gate", HostRecord.take(), List.of());
            tapReference(900, 610);  // its cross: closed, nothing sent
            frames(130);
            checkCalls("the gate cancelled", HostRecord.take(), List.of());

            tapReference(100, 200);
            frames(2);
            // A parent: one finger on each spot, held for two seconds.
            float[] left = designOf(170, 384), right = designOf(854, 384);
            EngineNative.nativeTouchesBegin(1, left[0], left[1]);
            EngineNative.nativeTouchesBegin(2, right[0], right[1]);
            frames(110);
            checkCalls("not before two seconds", HostRecord.take(), List.of());
            frames(15);
            EngineNative.nativeTouchesEnd(1, left[0], left[1]);
            EngineNative.nativeTouchesEnd(2, right[0], right[1]);
            frames(2);
            List<String> share = HostRecord.take();
            // With GL the picture is the menu; without it a blank one of the same size.
            expect(share.size() == 2 && share.get(0).equals("SaveImageAndroidJNI Image_Save.png"),
                   "the share passes the bare file name: " + share);
            expect(share.size() == 2 && share.get(1).equals("shareFile png 768x1024"),
                   "the picture is a valid PNG when the share call arrives: " + share);
            AndroidJNICall("saveShareCallback");
            frames(40);

            tapReference(512, 160);  // play
            frames(1);
        }
        if (has("level")) {
            checkCalls("patient selection", HostRecord.take(),
                       List.of("mainScreenFalse", "showInterstitialAd", "showMore"));
            frames(60 + 40);  // the transition, then the animals appear
            tapReference(268, 474);  // the hippo
            frames(40);
        }
        if (has("phase1")) {
            checkFirstLast("phase 1", HostRecord.take(), "mainScreenFalse", "hideMore");
            frames(70);
        }
        if (has("phases")) {
            // Next through phases 2 to 6; the button's corner is at its position.
            for (int phase = 2; phase <= 6; ++phase) {
                if (phase == 6) tapReference(140, 564);  // phase 5 has its Next at the left
                else tapReference(965, 404);
                frames(1);
                checkFirstLast("phase " + phase, HostRecord.take(), "mainScreenFalse", "hideMore");
                frames(70);
            }
        }
        HostRecord.take();

        // A callback from another thread waits for the next frame.
        Thread sdk = new Thread(() -> AndroidJNICall("saveShareCallback"));
        sdk.start();
        sdk.join();
        frames(1);

        // The rewarded-video callbacks.
        AndroidJNICall("isAdColonyAdAvailable");
        expect("true".equals(userDefault("isAdColonyAdAvailable")), "isAdColonyAdAvailable is true and flushed");
        AndroidJNICall("AdColonyVideoShown");
        expect("false".equals(userDefault("isAdColonyAdAvailable")), "isAdColonyAdAvailable ends false");

        // The banner squeeze, then bad texts from the host.
        ScaleMyViewCall("90");
        frames(40);
        if (has("squeeze")) {
            expect(userDefault("Scale_Ratio") != null && userDefault("Scale_Ratio").startsWith("0.92"),
                   "ScaleMyView 90 squeezes to 0.92: Scale_Ratio " + userDefault("Scale_Ratio"));
        }
        String ratio = userDefault("Scale_Ratio");
        ScaleMyViewCall("");
        ScaleMyViewCall("x".repeat(5000));
        ScaleMyViewCall("abc");
        ScaleMyViewCall(null);
        frames(40);
        expect(java.util.Objects.equals(userDefault("Scale_Ratio"), ratio),
               "bad texts leave the squeeze alone: " + ratio + " -> " + userDefault("Scale_Ratio"));
        checkCalls("host callbacks make no host calls", HostRecord.take(), List.of());

        // The activity comes back with other folders: the running game keeps its own.
        EngineNative.nativeSetPaths(resources, data.resolve("elsewhere").toString());
        // The GL context is lost and the surface comes back.
        EngineNative.nativeOnPause();
        EngineNative.nativeOnResume();
        if (gl) gl = TestSurface.tryMakeCurrent(WIDTH, HEIGHT);  // a new context: the old names are gone
        EngineNative.nativeInit(WIDTH, HEIGHT);
        frames(30);
        checkCalls("a second surface rebuilds no scene", HostRecord.take(), List.of());
        expect(java.util.Objects.equals(userDefault("Scale_Ratio"), ratio),
               "a second surface changes no state: Scale_Ratio " + userDefault("Scale_Ratio"));
        if (has("phase1")) {
            // The game still runs: the back key in phase 1 goes to patient selection.
            EngineNative.nativeKeyDown(KEY_BACK);
            frames(2);
            checkCalls("back to patient selection after the new surface", HostRecord.take(),
                       List.of("mainScreenFalse", "showInterstitialAd", "showMore"));
        }

        // Touches the game never asked for do no harm.
        EngineNative.nativeTouchesEnd(77, 10, 10);
        EngineNative.nativeTouchesMove(new int[] {1, 2}, new float[] {1}, new float[] {1, 2});
        EngineNative.nativeTouchesCancel(null, null, null);
        EngineNative.nativeTouchesBegin(5, Float.NaN, 3);
        frames(2);
    }

    static void noAnalytics(String resources) throws Exception {
        EngineNative.nativeSetPaths(resources, data.toString());
        EngineNative.nativeInit(WIDTH, HEIGHT);
        frames(2);
        if (has("splash")) checkCalls("the splash without analytics", HostRecord.take(), List.of("hideMore"));
        if (has("menu")) {
            tapDesign(398, 1024 - 177);
            frames(2);
            checkFirstLast("the main menu without analytics", HostRecord.take(), "mainScreenTrue", "showMore");
        }
    }

    // ---- the host side ----

    static boolean has(String feature) { return features.contains(feature); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) EngineNative.nativeRender(FRAME);
    }

    /** A tap at a point of the 768 x 1024 design area, y downwards. */
    static void tapDesign(float x, float yDown) {
        float px = x * WIDTH / 768f, py = yDown * HEIGHT / 1024f;
        EngineNative.nativeTouchesBegin(0, px, py);
        frames(1);
        EngineNative.nativeTouchesEnd(0, px, py);
    }

    /** Reference units (1024 x 768, y upwards) to surface pixels. */
    static float[] designOf(float x, float y) {
        return new float[] {768f * x / 1024f * WIDTH / 768f, (1024f - 1024f * y / 768f) * HEIGHT / 1024f};
    }

    /** A tap at reference units (1024 x 768, y upwards). */
    static void tapReference(float x, float y) {
        tapDesign(768f * x / 1024f, 1024f - 1024f * y / 768f);
    }

    static void ScaleMyViewCall(String text) { invokeNative("ScaleMyView", text); }

    static void AndroidJNICall(String method) { invokeNative(method, null); }

    // The native-interface class's package is a build setting: reach it by name.
    static void invokeNative(String method, String text) {
        try {
            Class<?> c = Class.forName(System.getProperty("ad.nativeInterface"));
            if (method.equals("ScaleMyView")) c.getMethod(method, String.class).invoke(null, text);
            else c.getMethod(method).invoke(null);
        } catch (ReflectiveOperationException e) {
            fail("cannot call " + method + ": " + e);
        }
    }

    static String userDefault(String key) throws IOException {
        Path f = data.resolve("UserDefault.xml");
        if (!Files.exists(f)) return null;
        String xml = Files.readString(f, StandardCharsets.UTF_8);
        Matcher m = Pattern.compile("<value key=\"" + Pattern.quote(key) + "\">([^<]*)</value>").matcher(xml);
        return m.find() ? m.group(1) : null;
    }

    // ---- checks ----

    static void expect(boolean ok, String what) {
        if (!ok) fail(what);
    }

    static void checkCalls(String what, List<String> got, List<String> want) {
        expect(got.equals(want), what + ": expected " + want + ", got " + got);
    }

    static void checkFirstLast(String what, List<String> got, String first, String last) {
        expect(!got.isEmpty() && got.get(0).equals(first) && got.get(got.size() - 1).equals(last),
               what + ": expected " + first + " first and " + last + " last, got " + got);
    }

    static void fail(String what) {
        ++failures;
        System.out.println("FAIL: " + what);
        System.out.flush();
    }
}
