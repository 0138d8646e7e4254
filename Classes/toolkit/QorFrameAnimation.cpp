/*
 * Turns an array of picture names into one Animate action, in array order; elements that are not
 * QorString are skipped, and a null array gives an animation with no frames added.
 */
#include "toolkit/QorFrameAnimation.h"

#include "engine/actions/Animation.h"
#include "toolkit/QorArray.h"
#include "toolkit/QorString.h"

engine::ActionInterval* QorFrameAnimation::applyFrame(float delay, QorArray* names) {
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(delay);
    if (names) {
        for (unsigned i = 0; i < names->fetchObjectCount(); ++i)
            if (auto* name = dynamic_cast<QorString*>(names->fetchObject(i)))
                animation->addSpriteFrameWithFileName(name->fetchstring());
    }
    return engine::Animate::create(animation);
}
