// Phase 2: the forks. A fork is pulled by hand: its skin stretches with the
// pull, the patient shuts its eyes, and past 60k the fork comes out and
// follows the finger; let go, it falls out of the screen spinning. Let go
// early, it springs back into the tongue.
#include <cmath>

#include "engine/base/Clock.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_care/Tongue_View.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace tongue;

namespace {

constexpr int kHeldForkZ = 500;

// Lasts 0.5 s and turns to absolute angles ending at 0, so repeated wiggles leave no lasting tilt.
engine::ActionInterval* wiggle() {
    return QorSequence::applySequence(QorRotateTo::applyRotate(0.2f, 5), QorRotateTo::applyRotate(0.2f, -5),
                                      QorRotateTo::applyRotate(0.1f, 0), nullptr);
}

}  // namespace

// A fork still in the tongue (state 0) or grabbed before (1) can be taken;
// one that is out or falling cannot.
bool Tongue_View::grabFork() {
    bool grabbed = false;
    for (int i = 1; i <= kForks; ++i) {
        if (!forks_[i - 1]->boundingBox().containsPoint(touchPoint_)) continue;
        // Taking a fork sets holdStage_ to 1, so where forks overlap the lowest index wins and the
        // others are passed over.
        if (holdStage_ != 0 || forkState_[i - 1] > 1) continue;
        forkState_[i - 1] = 1;
        grabPoint_[i - 1] = touchPoint_;
        holdStage_ = 1;
        heldFork_ = i;
        grab_ = 1;
        idle_ = 0;
        grabbed = true;
    }
    return grabbed;
}

// Stage 1 stretches the fork and its skin by the distance from the grab point; stage 2 carries the
// freed fork with the finger. forkState_ and holdStage_ must agree for either to run.
void Tongue_View::pullFork() {
    idle_ = 0;
    const int f = heldFork_;
    if (f < 1 || f > kForks) return;
    QorImage* fork = forks_[f - 1];
    QorImage* skin = skins_[f - 1];
    const float k = pictureScale();

    if (forkState_[f - 1] == 1 && holdStage_ == 1) {
        const engine::Vec2 from = grabPoint_[f - 1];
        const int d = static_cast<int>(std::hypot(touchPoint_.x - from.x, touchPoint_.y - from.y));
        for (const PullRow& row : kPullTable) {
            // With k = 1, a pull of 25 points skips limits 1, 10 and 20 and takes the row for 30:
            // skin 1.0, fork 1.2, eyes shut. From 80 to 90 no row matches and the last scales
            // stay.
            if (static_cast<float>(d) >= pictureScale(row.limit)) continue;
            const float across = window().width / 1024.0f;
            skin->applyScaleX(across);
            fork->applyScaleX(across);
            skin->applyScaleY(pictureScale(row.skin));
            fork->applyScaleY(pictureScale(row.fork));
            if (row.eyesShut) eyesShut(true);
            break;
        }
        // A fast finger can jump past the whole table in one move. kTearSkin, 1.31, lies just over
        // kSkinGives, 1.3, so the test below still frees the fork.
        if (static_cast<float>(d) > pictureScale(kPullTear)) {
            skin->stopAllActions();
            fork->stopAllActions();
            skin->applyScaleY(pictureScale(kTearSkin));
            fork->applyScaleY(pictureScale(kTearFork));
            eyesShut(true);
        }
        // The comparison is strict: the row for 60 sets the skin to exactly 1.3 and holds, while
        // the row for 70 sets 1.35 and lets go. That is why the fork comes out at 60k.
        if (skin->fetchScaleY() > pictureScale(kSkinGives)) {
            fork->stopAllActions();
            fork->runAction(QorScaleTo::applyScale(1.0f, k));
            skin->stopAllActions();
            skin->runAction(QorScaleTo::applyScale(0.2f, 0));
            forkState_[f - 1] = 2;
            holdStage_ = 2;
            QorSound::playEffect("Fork_Removing.ogg");
            QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_open_eye), 0.5f);
        }
    }
    // Not an else: the move that frees the fork has just set both values to 2, so the fork jumps
    // to the finger in that same call.
    if (forkState_[f - 1] == 2 && holdStage_ == 2) {
        skin->stopAllActions();
        skin->runAction(QorScaleTo::applyScale(0.3f, k, 0));
        fork->stopAllActions();
        tongueLayer()->reorderChild(fork, kHeldForkZ);
        // Centred, the fork sits with its middle under the finger and later spins about that
        // middle as it falls.
        fork->applyAnchorPoint(0.5f, 0.5f);
        fork->applyPosition(touchPoint_.x, touchPoint_.y);
    }
}

void Tongue_View::letGoFork() {
    const int f = heldFork_;
    if (f >= 1 && f <= kForks) {
        QorImage* fork = forks_[f - 1];
        QorImage* skin = skins_[f - 1];
        if (forkState_[f - 1] == 1 && holdStage_ == 1) {
            skin->stopAllActions();
            skin->runAction(QorScaleTo::applyScale(0.2f, pictureScale(kSkinRestX), pictureScale(kSkinRestY)));
            fork->stopAllActions();
            fork->runAction(QorSpawn::applySpawn(QorScaleTo::applyScale(0.2f, pictureScale()), wiggle(), nullptr));
            // The state stays 1, which grabFork() still accepts, so the same fork can be pulled
            // again.
            holdStage_ = 0;
        } else if (forkState_[f - 1] == 2 && holdStage_ == 2) {
            forkState_[f - 1] = 3;
            func_forkAnimation(f);
        }
    }
    grab_ = 0;
    eyesShut(false);
}

// Separate actions run side by side: a 2 s fall, an endless spin of 60 degrees per 0.4 s, and,
// after 2 s, a 0.5 s shrink that ends hidden.
void Tongue_View::func_forkAnimation(int f) {
    if (f < 1 || f > kForks) return;
    QorImage* fork = forks_[f - 1];
    const float k = pictureScale();
    const float x = fork->fetchPositionX(), bottom = refY(-50);
    fork->stopAllActions();
    fork->runAction(QorMoveTo::applyMove(2.0f, x, bottom));
    fork->runAction(QorRepeatForever::applyRepeatForever(QorRotateBy::applyRotate(0.4f, 60)));
    fork->runAction(QorScaleTo::applyScale(0.8f, k, k));
    fork->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(2.0f),
                                               QorMoveTo::applyMove(0.5f, x, bottom), QorHide::create(), nullptr));
    fork->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(2.0f),
                                               QorScaleTo::applyScale(0.5f, pictureScale(0.4)), QorHide::create(),
                                               nullptr));
    forkState_[f - 1] = 3;
    // Frees the hand at once, so another fork can be grabbed while this one is still falling.
    holdStage_ = 0;
}

void Tongue_View::func_forkRotate(float) {
    const uint32_t r = engine::Random::next() % 4 + 1;
    // r runs from 1 to 4 for three forks, so a draw of 4 is a tick without a wiggle. A fork in
    // state 2 is in the player's hand and is left alone.
    if (r > kForks || forkState_[r - 1] == 2) return;
    forks_[r - 1]->runAction(wiggle());
}
