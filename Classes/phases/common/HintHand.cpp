/*
 * Counts idle time in timer ticks and, when enough has passed, asks the phase for a hint and
 * animates the hand along it. A touch, a scene transition or a refusal from the source sets the
 * count back to zero and hides the hand. The count also stands still while the hand is showing, so
 * the next wait begins once the hand has gone.
 */
#include "phases/common/HintHand.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Menu.h"
#include "phases/common/PhaseFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;

namespace kit {
namespace {
// Before every menu, so that a touch on a button hides the hand too; it
// never takes the touch.
constexpr int kWatchPriority = engine::kMenuHandlerPriority - 20;
constexpr int kHandZ = 3000;
constexpr float kTick = 0.25f;
// The fingertip is at the picture's top left: the hand's anchor.
constexpr float kTipX = 0.2f, kTipY = 0.93f;
}  // namespace

HintHand* HintHand::addTo(engine::Node* phase, const HintSource* source) {
    HintHand* hint = engine::createAutoreleased<HintHand>(source);
    if (hint && phase) phase->addChild(hint, kHandZ);
    return hint;
}

bool HintHand::init(const HintSource* source) {
    if (!Layer::init()) return false;
    source_ = source;
    hand_ = QorImage::imageAdd(this, "hint_hand.png", 0, 0);
    hand_->applyAnchorPoint(kTipX, kTipY);
    hand_->applyScale(pictureScale());
    hand_->applyHidden(true);
    setTouchEnabled(true);
    QorTimer::QorSchedule(this, schedule_selector(HintHand::func_idle), kTick);
    return true;
}

void HintHand::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, kWatchPriority, false);
}

bool HintHand::showing() const {
    return hand_->isVisible();
}

bool HintHand::touchBegan(engine::Touch*, engine::Event*) {
    // Returning false below leaves the touch unclaimed, so this layer gets no moves or lift for
    // it; the press alone restarts the wait.
    idle_ = 0;
    if (showing()) hide();
    return false;
}

void HintHand::func_idle(float) {
    const bool sliding =
        dynamic_cast<engine::TransitionScene*>(engine::Director::instance().getRunningScene()) != nullptr;
    if (sliding || !source_->hintAllowed()) {
        idle_ = 0;
        if (showing()) hide();
        return;
    }
    if (showing() || showings_ >= kMostShowings) return;
    idle_ += kTick;
    // Each tick adds a fixed 0.25 s, whatever time really passed, so the 24th tick reaches 6 s.
    // The small margin absorbs rounding in the sum.
    if (idle_ < kIdleSeconds - 1e-3f) return;
    // Reset before asking, so a source with nothing to show is asked again only after another full
    // wait.
    idle_ = 0;
    HintPath path;
    if (source_->nextHint(path)) show(path);
}

void HintHand::show(const HintPath& path) {
    // Counted at the start, so a hand that a touch hides early still uses up one of the three
    // showings.
    ++showings_;
    engine::log("hint: %s", path.name ? path.name : "");
    hand_->stopAllActions();
    hand_->applyPosition(path.from.x, path.from.y);
    hand_->applyHidden(false);
    const float k = pictureScale();
    engine::FiniteTimeAction* once = nullptr;
    if (path.moves) {
        // From the tool to its target, twice over.
        once = QorSequence::applySequence(
            QorMoveTo::applyMove(0.0f, path.from.x, path.from.y), QorDelayTime::applyDelayTime(0.3f),
            QorMoveTo::applyMove(1.1f, path.to.x, path.to.y), QorDelayTime::applyDelayTime(0.5f), nullptr);
    } else {
        // A tap on the spot: down and up, twice over.
        once = QorSequence::applySequence(QorScaleTo::applyScale(0.25f, k * 0.85f), QorScaleTo::applyScale(0.25f, k),
                                          QorDelayTime::applyDelayTime(0.4f), nullptr);
    }
    // A slide lasts 1.9 s and runs twice (3.8 s); a tap lasts 0.9 s and runs three times (2.7 s).
    // The zero-length move at the head of a slide puts the hand back at the start for the second
    // run. The final hide is what makes showing() false again.
    hand_->runAction(
        QorSequence::applySequence(QorRepeat::applyRepeat(once, path.moves ? 2 : 3), QorHide::create(), nullptr));
}

void HintHand::hide() {
    hand_->stopAllActions();
    // A tap may be stopped while the hand is shrunk towards 0.85, so its scale is put back.
    hand_->applyScale(pictureScale());
    hand_->applyHidden(true);
}

}  // namespace kit
