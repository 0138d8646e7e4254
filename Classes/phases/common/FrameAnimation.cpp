/*
 * Turns a list of picture names into a frame animation by copying the names, in order, into a
 * toolkit array; the looping form wraps the one-shot form in a repeat.
 */
#include "phases/common/FrameAnimation.h"

#include "toolkit/QorActions.h"
#include "toolkit/QorArray.h"
#include "toolkit/QorFrameAnimation.h"
#include "toolkit/QorString.h"

namespace kit {

namespace {
// A template, so that the initializer list and the vector share one body.
template <class Names>
engine::ActionInterval* play(float delay, const Names& names) {
    QorArray* list = QorArray::create();
    for (const std::string& name : names) list->setObject(QorString::stringWithFormat("%s", name));
    return QorFrameAnimation::applyFrame(delay, list);
}
}  // namespace

engine::ActionInterval* playFrames(float delay, std::initializer_list<std::string> names) {
    return play(delay, names);
}

engine::ActionInterval* playFrames(float delay, const std::vector<std::string>& names) {
    return play(delay, names);
}

engine::Action* loopFrames(float delay, std::initializer_list<std::string> names) {
    return QorRepeatForever::applyRepeatForever(playFrames(delay, names));
}

}  // namespace kit
