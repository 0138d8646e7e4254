#include "phases/common/PhaseSurroundings.h"

#include "engine/base/Log.h"

namespace {

class StandIn final : public PhaseSurroundings {
public:
    engine::Size window() const override {
        said();
        return {768, 1024};
    }
    int patient() const override {
        said();
        return 0;
    }
    engine::Scene* buildScene(SceneId) const override {
        said();
        return nullptr;
    }

private:
    void said() const {
        // Mutable so that the const queries can set it; later queries then return without logging.
        if (said_) return;
        said_ = true;
        engine::log("Phase kit: no surroundings were given, the design window stands in");
    }
    mutable bool said_ = false;
};

const PhaseSurroundings* g_given = nullptr;

}  // namespace

void givePhaseSurroundings(const PhaseSurroundings* surroundings) {
    g_given = surroundings;
}

const PhaseSurroundings& phaseSurroundings() {
    static const StandIn standIn;
    // Tested on each call, so a reference fetched before a new object is given still refers to the
    // old one.
    return g_given ? *g_given : standIn;
}
