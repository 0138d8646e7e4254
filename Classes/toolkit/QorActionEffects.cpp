/*
 * Turns an effect number into one action sequence and runs it on the node. run() reads the window
 * size and the node's position once, derives scale factors from a 1024 x 768 layout, and passes
 * entries to enter() and exits to exitBy(); pulse, shake and jelly build their sequences in place.
 * Move targets are absolute, so an effect started while the node is still moving takes that midway
 * point as its home.
 */
#include "toolkit/QorActionEffects.h"

#include <vector>

#include "engine/director/Director.h"
#include "toolkit/QorActions.h"

namespace {
using engine::FiniteTimeAction;
using engine::Vec2;

constexpr float kShakeStep = 0.03f;

// The shake's targets, relative to the start, in units of u = W/1024 and
// v = H/768; step 4 rises by H/1024 rather than by 3v.
struct ShakeStep {
    float du, dv;
    bool riseByHeight = false;
};
// Each row is an offset from the start and not from the row before it, so the closing {0, 0}
// brings the node home. Sixteen steps of 0.03 s take 0.48 s, whatever duration the caller passed.
constexpr ShakeStep kShake[16] = {
    {3, 3},  {0, -4}, {-5, 0}, {3, 0, true}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
    {0, -4}, {-5, 0}, {3, 3},  {3, 3},       {0, -4}, {-5, 0}, {3, 3},  {0, 0},
};

// A product with the picture scale, formed in double precision.
float times(double f, float k) {
    return static_cast<float>(f * static_cast<double>(k));
}

void enter(engine::Node* node, Vec2 start, Vec2 offset, float d, float t, bool bounce) {
    // The node jumps a full window away at once, before the delay runs, so it waits out there and
    // not at its final place.
    node->setPosition(start.x + offset.x, start.y + offset.y);
    engine::ActionInterval* move = QorMoveTo::applyMove(d, start.x, start.y);
    engine::ActionInterval* eased =
        bounce ? QorEaseBounceOut::applyEaseBounceOut(move) : QorEaseBackOut::applyAction(move);
    node->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(t), eased, nullptr));
}

void exitBy(engine::Node* node, Vec2 start, Vec2 offset, float d, float t) {
    // The node stays in place during the delay, and afterwards remains at the far point; nothing
    // brings it back.
    engine::ActionInterval* move = QorMoveTo::applyMove(d, start.x + offset.x, start.y + offset.y);
    node->runAction(
        QorSequence::applySequence(QorDelayTime::applyDelayTime(t), QorEaseBackIn::applyAction(move), nullptr));
}
}  // namespace

void QorActionEffects::run(engine::Node* node, float d, float t, int effect) {
    // The first and last enum values bound the range, so an effect added after EffectJelly is
    // ignored until this check is widened.
    if (!node || effect < EffectEnterFromTop || effect > EffectJelly) return;
    engine::Size win = engine::Director::instance().getWinSize();
    const float W = win.width, H = win.height;
    const float u = W / 1024.0f, v = H / 768.0f;
    // The mean of both axis scales serves as the node's normal size: a 2048 x 768 window gives u =
    // 2, v = 1 and k = 1.5.
    const float k = (u + v) * 0.5f;
    const Vec2 p0 = node->getPosition();
    const float height = v * 768.0f, width = u * 1024.0f;

    switch (effect) {
        case EffectEnterFromTop:
            enter(node, p0, {0, height}, d, t, false);
            break;
        case EffectEnterFromBottom:
            enter(node, p0, {0, -height}, d, t, false);
            break;
        case EffectEnterFromLeft:
            enter(node, p0, {-width, 0}, d, t, false);
            break;
        case EffectEnterFromRight:
            enter(node, p0, {width, 0}, d, t, true);
            break;
        case EffectExitToTop:
            exitBy(node, p0, {0, height}, d, t);
            break;
        case EffectExitToBottom:
            exitBy(node, p0, {0, -height}, d, t);
            break;
        case EffectExitToLeft:
            exitBy(node, p0, {-width, 0}, d, t);
            break;
        case EffectExitToRight:
            exitBy(node, p0, {width, 0}, d, t);
            break;
        case EffectPulse:
            // Shrinks to 0.8k and returns to k, not to the scale the node had before. The whole
            // takes t + 2d.
            node->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(t),
                                                       QorScaleTo::applyScale(d, times(0.8, k)),
                                                       QorScaleTo::applyScale(d, k), nullptr));
            break;
        case EffectShake: {
            // p0 was read before this stop, so a node caught in mid-move shakes around that point
            // and settles there.
            node->stopAllActions();
            std::vector<FiniteTimeAction*> steps{QorDelayTime::applyDelayTime(t)};
            for (const ShakeStep& s : kShake) {
                // In a window 768 high the flagged step rises by 0.75, while a dv of 3 rises by 3.
                float dy = s.riseByHeight ? H / 1024.0f : s.dv * v;
                steps.push_back(QorMoveTo::applyMove(kShakeStep, p0.x + s.du * u, p0.y + dy));
            }
            node->runAction(QorSequence::fromList(steps));
            break;
        }
        case EffectJelly: {
            const float big = times(1.2, k);
            // Stretches x, then y, twice over, and settles at k in the fifth step, so it lasts 5d.
            node->runAction(QorSequence::applySequence(
                QorScaleTo::applyScale(d, big, k), QorScaleTo::applyScale(d, k, big), QorScaleTo::applyScale(d, big, k),
                QorScaleTo::applyScale(d, k, big), QorScaleTo::applyScale(d, k), nullptr));
            break;
        }
        default:
            break;
    }
}
