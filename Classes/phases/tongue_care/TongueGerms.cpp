// Phase 2: the germs. Four germs crawl on the tongue; a tap shuts the
// patient's eyes and 0.1 s later every tapped germ bursts in its colour.
#include "engine/actions/Animation.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_care/Tongue_View.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace tongue;

// Each germ loops its own crawl frames until it is tapped. tapGerm() only marks germs with state 1
// and sets the timer; func_germs_blast() then bursts the marked ones and moves them to state 3,
// which is final. The delay lets the eyes shut before the burst shows.
void Tongue_View::func_germs_animate() {
    for (int g = 1; g <= kGerms; ++g) {
        engine::Animation* crawl = engine::Animation::create(kGermFrameTime);
        for (int f = 1; f <= germ(patient(), g).frames; ++f)
            crawl->addSpriteFrameWithFileName(engine::format("germs%d_%d.png", g, f));
        germs_[g - 1]->runAction(QorRepeatForever::applyRepeatForever(engine::Animate::create(crawl)));
    }
}

bool Tongue_View::tapGerm() {
    bool tapped = false;
    for (int g = 1; g <= kGerms; ++g) {
        // The loop goes on after a hit, so overlapping germs under one finger all burst together.
        if (!germs_[g - 1]->boundingBox().containsPoint(touchPoint_)) continue;
        germState_[g - 1] = 1;
        eyesShut(true);
        QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_germs_blast), kBlastDelay);
        tapped = true;
    }
    return tapped;
}

void Tongue_View::func_germs_blast(float) {
    static constexpr const char* kLines[kGerms] = {"GERMS1", "GERMS2", "GERMS3", "GERMS4"};
    for (int g = 1; g <= kGerms; ++g) {
        if (germState_[g - 1] != 1) continue;
        engine::log("%s", kLines[g - 1]);
        QorImage* germ = germs_[g - 1];
        germ->applyHidden(true);
        const GermRow row = tongue::germ(patient(), g);
        // One burst picture for all germs: germs blasted together share it
        // and it shows at the last of them.
        burst_->stopAllActions();
        burst_->applyHidden(false);
        // Read before park() below moves the germ away, or the burst would show at the parking
        // place.
        burst_->applyPosition(germ->fetchPositionX(), germ->fetchPositionY());
        burst_->applyColor(row.r, row.g, row.b);
        // Four frames of 0.2 s play for 0.8 s before the burst hides.
        burst_->runAction(QorSequence::applySequence(engine::Animate::create(blast_.get()), QorHide::create(),
                                                     QorDelayTime::applyDelayTime(1.0f), nullptr));
        germState_[g - 1] = 3;
        park(germ);
    }
    bool allGone = true;
    for (int state : germState_) allGone = allGone && state == 3;
    // Silences the crawl loop started in init(), along with every other effect. It has to precede
    // the kill sound, which would otherwise be cut off too.
    if (allGone) QorSound::stopAllEffects();
    QorSound::playEffect("GermsMoveKill.ogg");
    QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_open_eye), 0.5f);
}
