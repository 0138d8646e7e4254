/*
 * Builds the actions that the menu code runs on its pictures, with scales taken from the window
 * size at the moment of the call.
 */
#include "shell/MenuAnimations.h"

#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorGridActions.h"

using ScreenFitting::pictureScale;

namespace MenuAnimations {

// With k = 1 the steps are (1.3, 1), (1, 1.3), (1.1, 1) and (1, 1.1), so the picture stays
// slightly tall through the pause.
engine::ActionInterval* squash(float pause) {
    const float k = pictureScale();
    const float k13 = pictureScale(1.3), k11 = pictureScale(1.1);
    return QorSequence::applySequence(QorScaleTo::applyScale(0.1f, k13, k), QorScaleTo::applyScale(0.1f, k, k13),
                                      QorScaleTo::applyScale(0.1f, k11, k), QorScaleTo::applyScale(0.1f, k, k11),
                                      QorDelayTime::applyDelayTime(pause), nullptr);
}

engine::ActionInterval* liquidForever() {
    return QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorLiquid::applyLiquid(1.0f, 20, 10, 5, 5.0f), QorDelayTime::applyDelayTime(3.0f), nullptr));
}

engine::ActionInterval* dropTo(float duration, engine::Vec2 point) {
    return QorEaseBackOut::applyAction(QorMoveTo::applyMove(duration, point.x, point.y));
}

}  // namespace MenuAnimations
