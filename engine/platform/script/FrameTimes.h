#pragma once
// The wall time of every frame of a script, for the whole-game frame
// benchmark (bench/whole_game_frames.py). With AD_FRAME_TIMES=FILE set, a
// scripted run measures each frame from the end of the one before: the
// input handled in between (where a button builds the next scene), the
// update, the draw, the swap and the wait until the frame is finished.
// Screenshots and dumps are not the game's own work and are left out. At
// the end, FILE gets one line per frame: the running scene's name (for a
// transition, "transition>" and the incoming scene's) and the time in ms.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::script {

class FrameTimes {
public:
    // Reads AD_FRAME_TIMES; inactive without it.
    FrameTimes();
    bool active() const { return !path_.empty(); }
    // The clock starts (again) now: after start-up, after a shot or dump.
    void restart();
    // A frame ended now, showing `scene`.
    void frameEnded(const engine::Scene* scene);
    // Writes the file; false (and one line on stderr) when it cannot.
    bool write() const;

private:
    struct Frame {
        uint32_t label;
        float ms;
    };
    using Clock = std::chrono::steady_clock;
    uint32_t labelOf(const engine::Scene* scene);
    std::string path_;
    Clock::time_point start_;
    std::vector<Frame> frames_;
    std::vector<std::string> labels_;
    // What the label was found for: the scene and its first child (a new
    // scene may take a freed one's address, rarely with its child's too).
    const engine::Scene* lastScene_ = nullptr;
    const void* lastChild_ = nullptr;
    uint32_t lastLabel_ = 0;
};

}  // namespace engine::script
