// Phase 3: the touch calls. A tool button fires on touch-down and lets the
// same touch go on to this layer, so the finger that picks a tool drags it;
// the lift sends it back and the frame's button restore ends its use.
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorTimer.h"

using namespace tongue_cleaning;

// What each tool does with its finger's moves and lift, in this layer's
// node space.
void Toungue_Cleaner::registerToolSteps() {
    using Step = void (Toungue_Cleaner::*)();
    struct Row {
        int slot;
        Step moved;
        Step ended;
    };
    static constexpr Row kRows[] = {
        {Cleaner, &Toungue_Cleaner::cleanerMove, &Toungue_Cleaner::cleanerRelease},
        {Injection, &Toungue_Cleaner::injectionMove, &Toungue_Cleaner::injectionRelease},
        {Shock, &Toungue_Cleaner::shockMove, &Toungue_Cleaner::shockRelease},
        {BugKiller, &Toungue_Cleaner::bugKillerMove, &Toungue_Cleaner::bugKillerRelease},
    };
    for (const Row& row : kRows)
        setToolSteps(row.slot,
                     {.moved =
                          [this, m = row.moved](engine::Vec2) {
                              (this->*m)();
                              return true;
                          },
                      .ended = [this, e = row.ended](engine::Vec2) { (this->*e)(); }},
                     kit::Space::Layer);
}

void Toungue_Cleaner::xtTouchesBegan(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    // Only a live germ can be tapped: where one burst, nothing is left.
    for (int g = 1; g <= kGerms; ++g)
        if (germAlive_[g - 1] && germs_[g - 1]->boundingBox().containsPoint(touchPoint_)) germTapped(g);
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_empty_button_jelly), 0.1f);
}

void Toungue_Cleaner::xtTouchesMoved(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    noteMove(touchPoint_);
    followFinger(touchPoint_, faceFollowsFinger_ != 0);
    moveHeldTool();
}

void Toungue_Cleaner::xtTouchesEnded(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    endHeldTool();
    settleAfterRelease();
}
