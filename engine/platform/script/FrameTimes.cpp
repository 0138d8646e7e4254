/*
 * Takes each frame's time as the gap from start_, which restart and frameEnded both move to now,
 * and holds the samples in memory until write puts them out. A sample keeps an index into labels_,
 * so each distinct name is stored once and write looks it up.
 */
#include "engine/platform/script/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/director/TransitionScene.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"

namespace engine::script {

namespace {
// A scene is named by its first child of its own class (the phases' and
// screens' layers); a bare scene by its own class.
std::string sceneName(const engine::Scene& scene) {
    for (engine::Node* child : scene.getChildren()) {
        std::string kind = engine::nodeKind(*child);
        if (kind != "Layer" && kind != "Node") return kind;
    }
    return engine::nodeKind(scene);
}
}  // namespace

FrameTimes::FrameTimes() {
    if (const char* p = std::getenv("AD_FRAME_TIMES"); p && *p) {
        path_ = p;
        frames_.reserve(1 << 16);
    }
    restart();
}

void FrameTimes::restart() {
    start_ = Clock::now();
}

uint32_t FrameTimes::labelOf(const engine::Scene* scene) {
    const void* child = scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
    // The labels_ test is for a first frame without a scene: null would match the initial
    // lastScene_ and return label 0 before any name exists.
    if (scene == lastScene_ && child == lastChild_ && !labels_.empty()) return lastLabel_;
    std::string name = "none";
    if (auto* t = dynamic_cast<const engine::TransitionScene*>(scene))
        name = "transition>" + (t->getInScene() ? sceneName(*t->getInScene()) : std::string("none"));
    else if (scene)
        name = sceneName(*scene);
    // A name not found gives the index labels_.size(), which is just where push_back then puts it.
    auto it = std::find(labels_.begin(), labels_.end(), name);
    lastLabel_ = static_cast<uint32_t>(it - labels_.begin());
    if (it == labels_.end()) labels_.push_back(std::move(name));
    lastScene_ = scene;
    lastChild_ = child;
    return lastLabel_;
}

void FrameTimes::frameEnded(const engine::Scene* scene) {
    const Clock::time_point now = Clock::now();
    const float ms = std::chrono::duration<float, std::milli>(now - start_).count();
    frames_.push_back({labelOf(scene), ms});
    // Uses the reading taken before labelOf, so the name lookup counts towards the next frame.
    start_ = now;
}

bool FrameTimes::write() const {
    std::ofstream out(path_, std::ios::trunc);
    for (const Frame& f : frames_) out << labels_[f.label] << '\t' << f.ms << '\n';
    // Flushed before the test so that a failed write of buffered lines is seen.
    out.flush();
    if (!out) {
        std::fprintf(stderr, "animal-dentist: cannot write frame times to %s\n", path_.c_str());
        return false;
    }
    return true;
}

}  // namespace engine::script
