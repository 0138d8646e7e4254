// Phase 5: the checks. Each kind of target has one check that tests the
// marker of its tool against the targets: a target under it fades by 15 a
// check and bursts once transparent. A check runs 0.1 s after a move asked
// for it, one pending per kind. When a whole kind is gone its diamonds
// rain at the centre of the screen.
#include <algorithm>

#include "engine/director/Director.h"
#include "phases/common/PhaseFitting.h"
#include "phases/mouth_inspection/Phase5.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace mouth;

namespace {

engine::SEL_SCHEDULE checkSelector(Kind kind) {
    switch (kind) {
        case Dust:
            return schedule_selector(Phase5::func_dust_fadeOut);
        case Injury:
            return schedule_selector(Phase5::func_injury_fadeOut);
        case Pimple:
            return schedule_selector(Phase5::func_pimple_fadeOut);
        case Bug:
        default:
            return schedule_selector(Phase5::func_bug_fadeOut);
    }
}

// The tool whose marker a kind is tested against.
int toolFor(Kind kind) {
    for (int t = 1; t <= kTools; ++t)
        if (tool(t).treats == kind) return t;
    return 1;
}

}  // namespace

void Phase5::askForCheck(Kind kind) {
    const engine::SEL_SCHEDULE selector = checkSelector(kind);
    if (engine::Director::instance().scheduler().isScheduled(selector, this)) return;
    QorTimer::QorScheduleOnce(this, selector, kCheckDelay);
}

void Phase5::func_dust_fadeOut(float) {
    check(Dust);
}
void Phase5::func_injury_fadeOut(float) {
    check(Injury);
}
void Phase5::func_pimple_fadeOut(float) {
    check(Pimple);
}
void Phase5::func_bug_fadeOut(float) {
    check(Bug);
}

void Phase5::check(Kind kind) {
    const TargetKind& k = targetKind(kind);
    const engine::Rect probe = marker(toolFor(kind))->boundingBox();
    for (int i = 1; i <= k.count; ++i) {
        QorImage* target = targets_[kind][static_cast<size_t>(i - 1)];
        if (!target->boundingBox().intersectsRect(probe)) continue;
        if (target->fetchAlpha() > 1)
            target->applyAlpha(std::max(0.0f, target->fetchAlpha() - kFadeStep));
        else
            burst(kind, i);
        // Dust comes off one piece at a time, the lowest-numbered first.
        if (k.onePerCheck) break;
    }
    const auto& flags = done_[kind];
    if (std::all_of(flags.begin(), flags.begin() + k.count, [](int f) { return f != 0; })) celebrate(kind);
}

void Phase5::burst(Kind kind, int i) {
    const TargetKind& k = targetKind(kind);
    QorImage* target = targets_[kind][static_cast<size_t>(i - 1)];
    const engine::Vec2 at = target->getPosition();
    QorParticle* particles = QorParticle::particleAdd(this, k.burst, at.x, at.y);
    particles->applyScale(pictureScale(k.burstScale));
    if (kind == Bug) particles->setStartColor(bugBlastColour(i));
    target->applyAlpha(0);
    target->applyPosition(refX(k.parkedAt.X), refY(k.parkedAt.Y));
    done_[kind][static_cast<size_t>(i - 1)] = 1;
}

void Phase5::func_particles() {
    for (Kind kind : {Dust, Injury, Pimple, Bug}) {
        QorParticle* c = QorParticle::particleAdd(this, "diamonds.plist", 0, 0);
        c->applyScale(pictureScale(kCelebrationScale));
        reorderChild(c, kCelebrationZ);
        c->applyHidden(true);
        c->stopSystem();
        celebrations_[kind] = c;
    }
}

// Every check of a cleared kind asks for the diamonds again: each check
// runs [wait 0.2 s, show, wait 3 s, hide], and the run of the previous
// check is stopped first. The showing half is left alone when the shower
// already shows or is about to, so a child who keeps rubbing sees it
// without a gap (checks come faster than 0.2 s apart, and restarting the
// wait would hold it back for ever); the hiding half always starts
// afresh, so the shower ends 3 s after the last check's wait.
void Phase5::celebrate(Kind kind) {
    constexpr int kShowing = 1, kHiding = 2;
    QorParticle* c = celebrations_[kind];
    c->applyPosition(refX(kCentre.X), refY(kCentre.Y));
    if (!c->isVisible() && !c->getActionByTag(kShowing)) {
        engine::Action* show = QorSequence::applySequence(
            QorDelayTime::applyDelayTime(kCelebrationWait),
            QorCallFuncN::create(this, callfuncN_selector(Phase5::func_celebration_show)), nullptr);
        show->setTag(kShowing);
        c->runAction(show);
    }
    c->stopActionByTag(kHiding);
    engine::Action* hide = QorSequence::applySequence(
        QorDelayTime::applyDelayTime(kCelebrationWait + kCelebrationShown),
        QorCallFuncN::create(this, callfuncN_selector(Phase5::func_celebration_hide)), nullptr);
    hide->setTag(kHiding);
    c->runAction(hide);
}

void Phase5::func_celebration_show(engine::Node* node) {
    auto* c = static_cast<QorParticle*>(node);
    c->resetSystem();
    c->applyHidden(false);
}

void Phase5::func_celebration_hide(engine::Node* node) {
    auto* c = static_cast<QorParticle*>(node);
    c->applyHidden(true);
    c->stopSystem();
}
