// Phase 3's germs: three seconds after the bug killer's hit one of three
// germs jumps out of the mouth to a random spot, then wanders to a new
// spot every 2 s until the player taps it, and it bursts in its colour.
// Only one germ is out at a time.
#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "phases/common/PlayArea.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace tongue_cleaning;

namespace {

// A float in [0, 1) from 32 random bits.
float unit(uint32_t r) {
    return static_cast<float>(static_cast<double>(r) / 4294967296.0);
}

// How far a germ keeps from the frame's buttons, in points.
constexpr float kClearOfButtons = 16.0f;

}  // namespace

// Where a germ out of the mouth may be: wholly on the window and clear of
// Next, Menu, the bag and the tool buttons, so that a child chasing it
// never presses one of them instead. The random places below are drawn as
// before and laid proportionally into this area.
engine::Rect Toungue_Cleaner::germArea(const QorImage* germ) const {
    const engine::Size half{germ->getContentSize().width * pictureScale() / 2,
                            germ->getContentSize().height * pictureScale() / 2};
    const std::vector<engine::Rect> buttons = kit::frameButtonBoxes(*this, 4, true);
    return kit::clearArea(window(), half, buttons, kClearOfButtons);
}

bool Toungue_Cleaner::anyGermAlive() const {
    for (uint8_t alive : germAlive_)
        if (alive) return true;
    return false;
}

void Toungue_Cleaner::Move_Germs_Create() {
    if (anyGermAlive()) return;
    const uint32_t pick = engine::Random::next() % 3 + 1;
    const int g = pick == 2 ? 2 : pick == 3 ? 3 : 1;
    crawlId_ = keepSceneSound(QorSound::playEffect("GermsMove.ogg", true));
    crawlGerm_ = g;
    QorImage* germ = germs_[g - 1];
    germ->stopAllActions();
    germ->applyHidden(false);
    germ->applyAlpha(255);
    placeAt(germ, points(patient()).germStart);

    // Where it lands: drawn from X 0 to 767 and Y 150 to 933 at the design
    // size, laid into the germ's area; the jump's height is kept low enough
    // that its arc stays under the top edge.
    const float W = window().width, H = window().height;
    const uint32_t r1 = engine::Random::next(), r2 = engine::Random::next(), r3 = engine::Random::next();
    const float x = (W / 1024.0f) * static_cast<float>(r1 % 768);
    const float low = 200.0f * W / 1024.0f, high = 700.0f * H / 768.0f;
    const float y = (H / 768.0f) * (low + unit(r2) * (high - low));
    const float h = (H / 768.0f) * static_cast<float>(r3 % 300);
    const engine::Rect area = germArea(germ);
    const engine::Rect drawn{0, (H / 768.0f) * low, (W / 1024.0f) * 767, (H / 768.0f) * (high - low)};
    const engine::Vec2 land = kit::mapInto({x, y}, drawn, area);
    const float peak = std::max(0.0f, area.maxY() - std::max(land.y, germ->getPositionY()));
    germ->runAction(QorSpawn::applySpawn(QorScaleTo::applyScale(0, pictureScale()),
                                         QorJumpTo::applyJump(1.5f, land.x, land.y, std::min(h, peak), 1), nullptr));
    if (g == 2 || g == 3) engine::log("ARC 4 RANDOM : %d", static_cast<int>(engine::Random::next() % 300));
    germAlive_[g - 1] = 1;
    QorTimer::QorSchedule(this, schedule_selector(Toungue_Cleaner::Germs_Move_Random), 2.0f);
}

void Toungue_Cleaner::Germs_Move_Random(float) {
    engine::log("ARC 4 RANDOM : %d", static_cast<int>(engine::Random::next() % 1024));
    const float W = window().width, H = window().height;
    for (int g = 1; g <= kGerms; ++g) {
        if (!germAlive_[g - 1]) continue;
        QorImage* germ = germs_[g - 1];
        germ->stopAllActions();
        // Drawn from X 100 to 1024 and Y 200 to 700, laid into its area.
        const uint32_t r = engine::Random::next();
        const float u = unit(engine::Random::next());
        const engine::Vec2 drawnAt{(W / 1024.0f) * static_cast<float>(r % 925 + 100),
                                   (H / 768.0f) * (200.0f + 500.0f * u)};
        const engine::Rect drawn{(W / 1024.0f) * 100, (H / 768.0f) * 200, (W / 1024.0f) * 924, (H / 768.0f) * 500};
        const engine::Vec2 to = kit::mapInto(drawnAt, drawn, germArea(germ));
        germ->runAction(QorMoveTo::applyMove(2.0f, to.x, to.y));
        engine::log("GERMS %d x:%f, y:%f", g, germ->fetchPositionX(), germ->fetchPositionY());
    }
}

// A tap on the live germ bursts it and ends the wandering.
void Toungue_Cleaner::germTapped(int g) {
    if (!germAlive_[g - 1]) return;
    germBurstPending_[g - 1] = 1;
    germAlive_[g - 1] = 0;
    engine::log("GERMS%d", g);
    if (g == 3)
        QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_germs_blast), 0.5f);
    else
        func_germs_blast();
    QorTimer::QorUnschedule(this, schedule_selector(Toungue_Cleaner::Germs_Move_Random));
}

// A burst silences only the bursting germ's own crawl: a germ that came
// out since (germ 3 bursts 0.5 s after its tap) crawls on.
void Toungue_Cleaner::func_germs_blast(float) {
    QorSound::playEffect("GermsMoveKill.ogg");
    for (int g = 1; g <= kGerms; ++g) {
        if (!germBurstPending_[g - 1]) continue;
        stopCrawlOf(g);
        QorImage* germ = germs_[g - 1];
        germ->applyHidden(true);
        burst_->applyHidden(false);
        burst_->applyPosition(germ->fetchPositionX(), germ->fetchPositionY());
        const Tint tint = burstTint(g);
        burst_->applyColor(tint.r, tint.g, tint.b);
        burst_->stopAllActions();
        burst_->runAction(QorSequence::applySequence(
            kit::playFrames(0.2f, {"playarea_gems_blast_1.png", "playarea_gems_blast_2.png",
                                   "playarea_gems_blast_3.png", "playarea_gems_blast_4.png"}),
            QorHide::create(), QorDelayTime::applyDelayTime(1.0f), nullptr));
        germBurstPending_[g - 1] = 0;
    }
}
