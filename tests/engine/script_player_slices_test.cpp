// The input-script player plays the same events in the same order whether
// it plays a script at once (the desktop) or a few frames at a time between
// the browser's frames (the web build).
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/script/ErrorWatch.h"
#include "engine/platform/script/Script.h"
#include "engine/platform/script/ScriptPlayer.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// One list shared by the touch recorder, the application and the host hook, so the order between
// these sources is kept. Each line carries the number of frames finished before it, which makes an
// event that slips by a frame show up as a difference.
struct Events {
    std::vector<std::string> lines;
    int frame = 0;
    void add(const std::string& what) { lines.push_back(format("frame %d: %s", frame, what)); }
};

// Writes one line per touch of a set, with its phase, id and view position. The events pointer
// must be set before the first touch arrives.
struct Recorder : TouchDelegate {
    Events* events = nullptr;
    void record(const char* phase, const TouchSet& touches) {
        for (Touch* t : touches) {
            const Vec2 p = t->getLocationInView();
            events->add(format("%s finger %d at %.1f %.1f", std::string(phase), t->getId(), p.x, p.y));
        }
    }
    void touchesBegan(const TouchSet& t, Event*) override { record("began", t); }
    void touchesMoved(const TouchSet& t, Event*) override { record("moved", t); }
    void touchesEnded(const TouchSet& t, Event*) override { record("ended", t); }
    void touchesCancelled(const TouchSet& t, Event*) override { record("cancelled", t); }
};

// Puts the application's leaving and coming back into the same list as the touches.
struct RecordingApp : Application {
    Events* events = nullptr;
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { events->add("background"); }
    void applicationWillEnterForeground() override { events->add("foreground"); }
};

// Every command that moves fingers or time, the application's leaving and
// coming back, a host call and an expectation of its line.
constexpr const char* kScript =
    "down 100 200\n"
    "glide 300 400 0.1\n"
    "up 300 400\n"
    "tap 512 384\n"
    "wait 0.05\n"
    "drag 2 10 10 20 20 0.05\n"
    "background\n"
    "foreground\n"
    "host ping hello\n"
    "expect ping hello\n"
    "wait 0.02\n";

class ScriptSlicesTest : public EngineTest {
protected:
    // The result starts at -1, so a run that never set it cannot pass for a successful 0.
    struct Run {
        std::vector<std::string> events;
        int result = -1;
        std::string failure;
    };

    // slice 0: run() at once; otherwise step(slice) until the end.
    Run play(const std::string& source, long slice) {
        std::string error;
        auto commands = script::parseScript(source, error);
        EXPECT_TRUE(commands) << error;
        Events events;
        Recorder recorder;
        recorder.events = &events;
        RecordingApp app;
        app.events = &events;
        // The dispatcher is given the address of a local object, so the delegate has to be removed
        // again before this function returns.
        director().touchDispatcher().addStandardDelegate(&recorder, 0);
        ManualClock clock;
        script::ScriptHooks hooks;
        hooks.host = [&events](const std::string& name, const std::string& text) {
            events.add("host " + name + " " + text);
            // This log line is what the script's "expect ping hello" looks for. Returning false
            // for other names makes "host nobody" a failing step.
            log("%s %s", name, text);
            return name == "ping";
        };
        // Counts after the frame, so events during the first frame are still marked frame 0.
        hooks.afterFrame = [&events] { ++events.frame; };
        script::ScriptPlayer player(app, clock, hooks, ".");
        Run run;
        if (slice == 0) {
            run.result = player.run(*commands);
        } else {
            player.start(*commands);
            // The loop needs no body: step() plays the next slice and returns false once the
            // script has ended or failed.
            while (player.step(slice)) {
            }
            run.result = player.result();
        }
        run.failure = player.failure();
        run.events = events.lines;
        director().touchDispatcher().removeDelegate(&recorder);
        return run;
    }
};

}  // namespace

TEST_F(ScriptSlicesTest, SlicesPlayWhatAWholeRunPlays) {
    runScene();
    // The whole run is the reference that each sliced run is compared with, line by line.
    const Run whole = play(kScript, 0);
    EXPECT_EQ(whole.result, 0) << whole.failure;
    // 6 frames of glide, 1 of the tap, 3 of wait, 3 of drag, 1 of wait.
    ASSERT_FALSE(whole.events.empty());
    // The host call comes after 6 + 1 + 3 + 3 = 13 frames; the frame of the last wait follows it.
    EXPECT_EQ(whole.events.back(), "frame 13: host ping hello");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the coordinates out.
    EXPECT_EQ(whole.events.front().rfind("frame 0: began finger 1", 0), 0u) << whole.events.front();
    // The script takes 14 frames. Slices of 4 end inside the 6-frame glide and do not divide the
    // total evenly, while 100 covers everything in one step.
    for (long slice : {1L, 2L, 4L, 100L}) {
        const Run sliced = play(kScript, slice);
        EXPECT_EQ(sliced.result, whole.result) << "slice " << slice;
        EXPECT_EQ(sliced.events, whole.events) << "slice " << slice;
    }
}

TEST_F(ScriptSlicesTest, AFailingStepEndsASlicedRunAtTheSameLine) {
    runScene();
    const struct {
        const char* script;
        int result;
        const char* failure;
    } cases[] = {
        {"wait 0.1\nexpect nothing like this\nwait 1\n", 3,
         "line 2: expected a log line containing \"nothing like this\""},
        {"tap 10 10\nhost nobody\nwait 1\n", 3, "line 2: no host callback named nobody"},
    };
    for (const auto& c : cases) {
        for (long slice : {0L, 1L, 3L}) {
            const Run run = play(c.script, slice);
            EXPECT_EQ(run.result, c.result) << c.script << " slice " << slice;
            EXPECT_EQ(run.failure, c.failure) << c.script << " slice " << slice;
        }
    }
}

TEST_F(ScriptSlicesTest, AStrictRunStopsAtTheFirstErrorLineInSlicesToo) {
    runScene();
    for (long slice : {0L, 1L, 2L}) {
        // Declared before the player, which is handed its address, so it is destroyed after the
        // player.
        script::ErrorWatch watch;
        std::string error;
        auto commands = script::parseScript("wait 0.05\nhost fail\nwait 1\n", error);
        ASSERT_TRUE(commands);
        Events events;
        RecordingApp app;
        app.events = &events;
        ManualClock clock;
        script::ScriptHooks hooks;
        // The hook reports success, so the host step itself does not fail; the logged error alone
        // ends the run, with result 4 instead of the 3 of a failed step.
        hooks.host = [](const std::string&, const std::string&) {
            logError("a host call went wrong");
            return true;
        };
        hooks.afterFrame = [&events] { ++events.frame; };
        script::ScriptPlayer player(app, clock, hooks, ".");
        player.setStrict(&watch);
        player.start(*commands);
        // Slice 0 does not call run() here: it becomes one step with a limit far above the
        // script's 63 frames.
        while (player.step(slice == 0 ? 1000000 : slice)) {
        }
        EXPECT_EQ(player.result(), 4) << "slice " << slice;
        EXPECT_EQ(player.failure(), "strict: a host call went wrong") << "slice " << slice;
        // The three frames of the first wait, none of the second.
        EXPECT_EQ(events.frame, 3) << "slice " << slice;
    }
}
