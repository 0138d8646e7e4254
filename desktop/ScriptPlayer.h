#pragma once
// Plays an input script against the running game: frames of 1/60 s on the
// virtual clock, fingers 1 to 10 in reference units, the back key, the
// application's background and foreground, host callbacks, screenshots,
// node-tree dumps and log expectations.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "Script.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/input/Fingers.h"

namespace engine {
class Application;
}

namespace desktop {

class ErrorWatch;

struct ScriptHooks {
    // The host calling a native method: NAME [TEXT]. Returns false for an
    // unknown name.
    std::function<bool(const std::string& name, const std::string& text)> host;
    // Draws the current frame and writes it to `path`; false on failure.
    std::function<bool(const std::string& path)> shot;
    // Called after every frame (the window swaps, events are pumped).
    std::function<void()> afterFrame;
};

class ScriptPlayer {
public:
    ScriptPlayer(engine::Application& app, engine::ManualClock& clock, ScriptHooks hooks, std::string shotsDir);

    // A strict run stops at the first error line the watch sees.
    void setStrict(const ErrorWatch* watch) { strict_ = watch; }

    // 0 when the script ran to its end; 3 when a step failed (an expect, a
    // shot or dump that cannot be written, an unknown host name); 4 when a
    // strict run met an error line; 128 + the signal when SIGTERM, SIGINT or SIGHUP
    // stopped it (at the next frame). failure() says which line and why.
    int run(const std::vector<Command>& commands);
    const std::string& failure() const { return failure_; }

    // One frame of 1/60 s.
    void frame();
    // Reference units to the view's points (y down).
    static engine::Vec2 referenceToView(double x, double y);

private:
    int play(const std::vector<Command>& commands);
    void touch(engine::TouchPhase phase, int finger, double x, double y);
    void advance(double seconds);
    void glide(int finger, double x, double y, double seconds);
    bool dump(const std::string& path);
    bool stopped() const;
    int fail(const Command& c, const std::string& why);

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
    FrameTimes frameTimes_;
};

}  // namespace desktop
