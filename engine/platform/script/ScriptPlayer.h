#pragma once
// Plays an input script against the running game: frames of 1/60 s on the
// virtual clock, fingers 1 to 10 in reference units, the back key, the
// application's background and foreground, host callbacks, screenshots,
// node-tree dumps and log expectations.
//
// The player can run a whole script at once (run()) or a few frames at a
// time (start(), then step() until it returns false), for a platform whose
// main loop must hand control back between frames (the browser). Both play
// the same events in the same order.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/input/Fingers.h"
#include "engine/platform/script/FrameTimes.h"
#include "engine/platform/script/Script.h"

namespace engine {
class Application;
}

namespace engine::script {

class ErrorWatch;

struct ScriptHooks {
    // The host calling a native method: NAME [TEXT]. Returns false for an
    // unknown name.
    std::function<bool(const std::string& name, const std::string& text)> host;
    // Draws the current frame and writes it to `path`; false on failure.
    std::function<bool(const std::string& path)> shot;
    // Called after every frame (the window swaps, events are pumped).
    std::function<void()> afterFrame;
    // Asked before every frame and every command: non-zero when the run
    // must stop now (a signal on the desktop); that value is then the exit
    // code, and reportStop says why in the log.
    std::function<int()> stopRequested;
    std::function<void()> reportStop;
};

class ScriptPlayer {
public:
    ScriptPlayer(engine::Application& app, engine::ManualClock& clock, ScriptHooks hooks, std::string shotsDir);

    // A strict run stops at the first error line the watch sees.
    void setStrict(const ErrorWatch* watch) { strict_ = watch; }

    // 0 when the script ran to its end; 3 when a step failed (an expect, a
    // shot or dump that cannot be written, an unknown host name); 4 when a
    // strict run met an error line; the stop hook's code when it stopped
    // the run (at the next frame). failure() says which line and why.
    int run(const std::vector<Command>& commands);
    const std::string& failure() const { return failure_; }

    // Starts playing `commands`; step() then plays at most `frames` frames
    // and returns true while the script has more to play; result() is the
    // exit code once it returned false.
    void start(std::vector<Command> commands);
    bool step(long frames);
    int result() const { return result_; }

    // One frame of 1/60 s.
    void frame();
    // Reference units to the view's points (y down).
    static engine::Vec2 referenceToView(double x, double y);

private:
    // Plays what is left of the current command within the frame budget;
    // true when the command is done. Sets result_ and done_ when the
    // command ends the run.
    bool play(const Command& c, long& budget);
    bool frames(long total, long& budget);
    bool glideFrames(int finger, double x, double y, double seconds, long& budget);
    void touch(engine::TouchPhase phase, int finger, double x, double y);
    bool dump(const std::string& path);
    bool stopped() const;
    void finish();
    void fail(const Command& c, const std::string& why);

    engine::Application& app_;
    engine::ManualClock& clock_;
    ScriptHooks hooks_;
    std::string shotsDir_;
    engine::LogCapture log_;
    size_t expectFrom_ = 0;
    // Finger N is touch id N; where each finger last was, for glides.
    engine::Fingers fingers_;
    struct Place {
        double x = 0, y = 0;
    };
    std::optional<Place> pictureOnScreen(const std::vector<std::string>& pictures) const;
    std::array<Place, kScriptFingers + 1> last_{};
    std::string failure_;
    const ErrorWatch* strict_ = nullptr;

    std::vector<Command> commands_;
    size_t next_ = 0;    // the command being played
    long progress_ = 0;  // frames of it already played (-1: not begun)
    Place glideFrom_;    // where the gliding finger started
    Place tapAt_;        // where a tap-picture found its picture
    bool done_ = true;
    int result_ = 0;
    FrameTimes frameTimes_;
};

}  // namespace engine::script
