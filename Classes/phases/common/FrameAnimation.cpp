#include "phases/common/FrameAnimation.h"

#include "toolkit/QorActions.h"
#include "toolkit/QorArray.h"
#include "toolkit/QorFrameAnimation.h"
#include "toolkit/QorString.h"

namespace kit {

engine::ActionInterval* playFrames(float delay, std::initializer_list<std::string> names) {
    QorArray* list = QorArray::create();
    for (const std::string& name : names) list->setObject(QorString::stringWithFormat("%s", name));
    return QorFrameAnimation::applyFrame(delay, list);
}

engine::Action* loopFrames(float delay, std::initializer_list<std::string> names) {
    return QorRepeatForever::applyRepeatForever(playFrames(delay, names));
}

}  // namespace kit
