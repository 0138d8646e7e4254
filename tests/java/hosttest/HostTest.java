package hosttest;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;

/**
 * The JVM host test: runs each Scenario in a fresh JVM (one game start per
 * process, as on a phone), then checks the exit code and the library's log
 * lines. Exit code 1 when anything failed.
 *
 * Arguments: LIBRARY RESOURCES DATA_ROOT CLASSPATH CLASSPATH_WITHOUT_ANALYTICS
 * NATIVE_INTERFACE_CLASS FEATURES
 */
public final class HostTest {
    static int failures = 0;

    public static void main(String[] a) throws Exception {
        String lib = a[0], resources = a[1], dataRoot = a[2], cp = a[3], cpNoAnalytics = a[4];
        String nativeInterface = a[5], features = a.length > 6 ? a[6] : "";
        boolean app = List.of(features.split(",")).contains("app");
        boolean menu = List.of(features.split(",")).contains("menu");
        boolean squeeze = List.of(features.split(",")).contains("squeeze");

        String game = run("game", cp, lib, resources, dataRoot, nativeInterface, features);
        need(game, "ScaleMyView \"90\": no running scene yet, ignored", "ScaleMyView before the start is ignored");
        need(game, "GL surface of 0x0 pixels ignored", "a surface of no size");
        need(game, "Paths after the start ignored", "new folders while the game runs");
        need(game, "MessageBox: AdColony ad Available: AdColony ad Available", "first rewarded-video box");
        need(game, "MessageBox: AdColony Video Compelte: AdColony Video Compelte", "second rewarded-video box");
        expect(count(game, "MessageBox: ") == 2, "exactly two message boxes, got " + count(game, "MessageBox: "));
        if (menu) need(game, "Sharing Done", "the share callback");
        need(game, "AndroidJNI: saveShareCallback arrived off the GL thread and ran on the next frame",
             "a callback from another thread runs on the GL thread");
        expect(count(game, "Sharing Done") == (menu ? 2 : 1), "every share callback runs once");
        need(game, "GL surface re-created: ", "the second surface restores the GL state");
        need(game, " 0 failed", "every texture reloads after the new surface");
        refuse(game, "Cannot reload texture", "every texture reloads after the new surface");
        if (app) refuse(game, "GL surface re-created: 0 textures", "the scenes' textures are reloaded");
        if (squeeze) need(game, "abc", "a text without a number is named in a log line");
        refuse(game, "Failed to find static method", "the full host offers every method");

        String bare = run("no-analytics", cpNoAnalytics, lib, resources, dataRoot, nativeInterface, features);
        if (app) {
            need(bare, "GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId",
                 "a host without the analytics class");
            expect(count(bare, "Failed to find static method") == 1, "one failed analytics lookup");
        }

        System.out.println(failures == 0 ? "JVM host test passed" : "JVM host test: " + failures + " failure(s)");
        System.exit(failures == 0 ? 0 : 1);
    }

    static String run(String name, String cp, String lib, String resources, String dataRoot, String nativeInterface,
                      String features) throws IOException, InterruptedException {
        Path data = Path.of(dataRoot, name);
        deleteTree(data);
        Path java = Path.of(System.getProperty("java.home"), "bin", "java");
        List<String> cmd = new ArrayList<>(List.of(java.toString(), "-Xcheck:jni", "-Djava.awt.headless=true",
            "-Dad.nativeInterface=" + nativeInterface, "-Dad.testgl=" + System.getProperty("ad.testgl", ""), "-cp", cp, "hosttest.Scenario", name, lib, resources,
            data.toString(), features));
        ProcessBuilder pb = new ProcessBuilder(cmd).redirectErrorStream(true);
        pb.environment().put("SDL_VIDEODRIVER", "offscreen");
        pb.environment().put("SDL_AUDIODRIVER", "dummy");
        Process p = pb.start();
        byte[] out = p.getInputStream().readAllBytes();
        boolean done = p.waitFor(120, TimeUnit.SECONDS);
        String text = new String(out, StandardCharsets.UTF_8);
        Files.writeString(Path.of(dataRoot, name + ".log"), text);
        int rc = done ? p.exitValue() : -1;
        expect(rc == 0, "scenario " + name + " exited with " + rc);
        refuse(text, "WARNING in native method", "JNI used correctly in " + name);
        refuse(text, "A fatal error has been detected", "no crash in " + name);
        if (rc != 0 || failures > 0) System.out.println("---- " + name + " ----\n" + tail(text));
        else System.out.println("scenario " + name + " passed");
        return text;
    }

    static void need(String log, String line, String what) {
        expect(log.contains(line), what + ": no log line \"" + line + "\"");
    }

    static void refuse(String log, String line, String what) {
        expect(!log.contains(line), what + ": unexpected log line \"" + line + "\"");
    }

    static int count(String log, String text) {
        int n = 0;
        for (int i = log.indexOf(text); i >= 0; i = log.indexOf(text, i + 1)) ++n;
        return n;
    }

    static void expect(boolean ok, String what) {
        if (ok) return;
        ++failures;
        System.out.println("FAIL: " + what);
    }

    static String tail(String text) {
        String[] lines = text.split("\n");
        StringBuilder b = new StringBuilder();
        for (int i = Math.max(0, lines.length - 80); i < lines.length; ++i) {
            String l = lines[i].length() > 300 ? lines[i].substring(0, 300) + "..." : lines[i];
            b.append(l).append('\n');
        }
        return b.toString();
    }

    static void deleteTree(Path p) throws IOException {
        if (!Files.exists(p)) return;
        try (var walk = Files.walk(p)) {
            walk.sorted(java.util.Comparator.reverseOrder()).forEach(f -> f.toFile().delete());
        }
    }
}
