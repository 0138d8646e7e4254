/*
 * Forwards each shorthand to the matching engine create() and hands its result back as it is.
 * Lists for sequences and spawns come from the header's template, from withFirst() or from a
 * QorArray through actionList(), and all of these end in fromList(), where the engine action is
 * made. The two-action forms go to the engine directly.
 */
#include "toolkit/QorActions.h"

#include "engine/actions/Actions.h"
#include "toolkit/QorArray.h"

using namespace engine;

namespace qor_detail {
// Supplies applyWithArray() of both sequence and spawn. A null array gives an empty list, the same
// as an array with no actions in it.
std::vector<FiniteTimeAction*> actionList(QorArray* array) {
    std::vector<FiniteTimeAction*> list;
    if (!array) return list;
    // The array holds plain engine::Ref objects, so each one is tested for being an action. One
    // that is not is skipped and the walk goes on: action, sprite, action gives a list of two, in
    // array order.
    for (unsigned i = 0; i < array->fetchObjectCount(); ++i)
        if (auto* a = dynamic_cast<FiniteTimeAction*>(array->fetchObject(i))) list.push_back(a);
    return list;
}
}  // namespace qor_detail

Action* QorAction::create() {
    // A delay of zero serves as the neutral action, so the caller has a real object to run and not
    // a null.
    return DelayTime::create(0);
}
ActionInterval* QorActionInterval::applyActionInterval(float d) {
    // The same engine action as applyDelayTime() makes for an equal time.
    return DelayTime::create(d);
}

ActionInterval* QorMoveTo::applyMove(float d, float x, float y) {
    return MoveTo::create(d, Vec2{x, y});
}
ActionInterval* QorMoveBy::applyMove(float d, float x, float y) {
    return MoveBy::create(d, Vec2{x, y});
}
ActionInterval* QorScaleTo::applyScale(float d, float s) {
    return ScaleTo::create(d, s);
}
ActionInterval* QorScaleTo::applyScale(float d, float sx, float sy) {
    return ScaleTo::create(d, sx, sy);
}
ActionInterval* QorScaleBy::applyScale(float d, float s) {
    return ScaleBy::create(d, s);
}
ActionInterval* QorScaleBy::applyScale(float d, float sx, float sy) {
    return ScaleBy::create(d, sx, sy);
}
ActionInterval* QorRotateTo::applyRotate(float d, float deg) {
    return RotateTo::create(d, deg);
}
ActionInterval* QorRotateBy::applyRotate(float d, float deg) {
    return RotateBy::create(d, deg);
}
ActionInterval* QorJumpTo::applyJump(float d, float x, float y, float h, int n) {
    return JumpTo::create(d, Vec2{x, y}, h, n);
}
ActionInterval* QorJumpBy::applyJump(float d, float x, float y, float h, int n) {
    return JumpBy::create(d, Vec2{x, y}, h, n);
}

namespace {
// Gives the brace-list forms the null rule of the header's template: the first null ends the list
// and what follows it is dropped. For example, a with {b, nullptr, c} gives a, b.
std::vector<FiniteTimeAction*> withFirst(FiniteTimeAction* first, std::initializer_list<FiniteTimeAction*> rest) {
    std::vector<FiniteTimeAction*> list;
    // A null first action empties the whole list, even when rest holds usable actions.
    if (!first) return list;
    list.push_back(first);
    for (FiniteTimeAction* a : rest) {
        // Stops here and does not skip, so a null in the middle also cuts off the actions after
        // it. A list without any null is simply read to its end.
        if (!a) break;
        list.push_back(a);
    }
    return list;
}
}  // namespace

ActionInterval* QorSequence::fromList(const std::vector<FiniteTimeAction*>& actions) {
    // The order of the list is the order of play. An empty list is passed on too, so what it
    // yields is decided by the engine.
    return Sequence::create(actions);
}
ActionInterval* QorSequence::applyWithVariableList(FiniteTimeAction* first,
                                                   std::initializer_list<FiniteTimeAction*> rest) {
    return fromList(withFirst(first, rest));
}
ActionInterval* QorSequence::applyWithArray(QorArray* actions) {
    return fromList(qor_detail::actionList(actions));
}
ActionInterval* QorSequence::applyWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    // Both pointers reach the engine as given; the null handling of the list forms does not apply
    // here.
    return Sequence::createWithTwoActions(a, b);
}

ActionInterval* QorSpawn::fromList(const std::vector<FiniteTimeAction*>& actions) {
    // Takes the same lists as QorSequence::fromList(), but the actions start together, so their
    // order does not stagger them.
    return Spawn::create(actions);
}
ActionInterval* QorSpawn::applyWithVariableList(FiniteTimeAction* first,
                                                std::initializer_list<FiniteTimeAction*> rest) {
    return fromList(withFirst(first, rest));
}
ActionInterval* QorSpawn::applyWithArray(QorArray* actions) {
    return fromList(qor_detail::actionList(actions));
}
ActionInterval* QorSpawn::applyWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    // As with the two-action sequence, neither pointer is checked before the engine gets it.
    return Spawn::createWithTwoActions(a, b);
}

ActionInterval* QorRepeatForever::applyRepeatForever(ActionInterval* a) {
    // The result does not end by itself. Placed inside a sequence, it would keep the later steps
    // from being reached, so it belongs at the top level, where it can be stopped on the node.
    return RepeatForever::create(a);
}
ActionInterval* QorRepeat::applyRepeat(FiniteTimeAction* a, unsigned n) {
    return Repeat::create(a, n);
}
ActionInterval* QorDelayTime::applyDelayTime(float s) {
    return DelayTime::create(s);
}
FiniteTimeAction* QorHide::create() {
    return Hide::create();
}
FiniteTimeAction* QorShow::create() {
    return Show::create();
}
ActionInterval* QorFadeIn::applyFadeIn(float d) {
    return FadeIn::create(d);
}
ActionInterval* QorFadeOut::applyFadeOut(float d) {
    return FadeOut::create(d);
}
ActionInterval* QorFadeTo::applyFade(float d, uint8_t o) {
    return FadeTo::create(d, o);
}

ActionInterval* QorEaseIn::applyEaseIn(ActionInterval* a, float r) {
    // The eased action drives the inner one, so the caller runs only the returned action and not a
    // as well. This holds for every ease below.
    return EaseIn::create(a, r);
}
ActionInterval* QorEaseOut::applyEaseOut(ActionInterval* a, float r) {
    return EaseOut::create(a, r);
}
ActionInterval* QorEaseInOut::applyEaseInOut(ActionInterval* a, float r) {
    return EaseInOut::create(a, r);
}
ActionInterval* QorEaseBackIn::applyAction(ActionInterval* a) {
    return EaseBackIn::create(a);
}
ActionInterval* QorEaseBackOut::applyAction(ActionInterval* a) {
    return EaseBackOut::create(a);
}
ActionInterval* QorEaseBackInOut::applyAction(ActionInterval* a) {
    return EaseBackInOut::create(a);
}
ActionInterval* QorEaseElastic::applyEaseElastic(ActionInterval* a) {
    // Without a period argument the choice is left to the engine; the overload with p fixes it.
    // The in, out and in-out variants come in the same pairs.
    return EaseElastic::create(a);
}
ActionInterval* QorEaseElastic::applyEaseElastic(ActionInterval* a, float p) {
    return EaseElastic::create(a, p);
}
ActionInterval* QorEaseElasticIn::applyEaseElasticIn(ActionInterval* a) {
    return EaseElasticIn::create(a);
}
ActionInterval* QorEaseElasticIn::applyEaseElasticIn(ActionInterval* a, float p) {
    return EaseElasticIn::create(a, p);
}
ActionInterval* QorEaseElasticOut::applyEaseElasticOut(ActionInterval* a) {
    return EaseElasticOut::create(a);
}
ActionInterval* QorEaseElasticOut::applyEaseElasticOut(ActionInterval* a, float p) {
    return EaseElasticOut::create(a, p);
}
ActionInterval* QorEaseElasticInOut::applyEaseElasticInOut(ActionInterval* a) {
    return EaseElasticInOut::create(a);
}
ActionInterval* QorEaseElasticInOut::applyEaseElasticInOut(ActionInterval* a, float p) {
    return EaseElasticInOut::create(a, p);
}
ActionInterval* QorEaseBounce::applyEaseBounce(ActionInterval* a) {
    return EaseBounce::create(a);
}
ActionInterval* QorEaseBounceIn::applyEaseBounceIn(ActionInterval* a) {
    return EaseBounceIn::create(a);
}
ActionInterval* QorEaseBounceOut::applyEaseBounceOut(ActionInterval* a) {
    return EaseBounceOut::create(a);
}
ActionInterval* QorEaseBounceInOut::applyEaseBounceInOut(ActionInterval* a) {
    return EaseBounceInOut::create(a);
}

FiniteTimeAction* QorCallFunc::create(Ref* t, SEL_CallFunc s) {
    // The four callback forms differ in what they store beside target and selector: nothing here
    // and in QorCallFuncN, a raw pointer in QorCallFuncND, and an engine object in QorCallFuncO.
    return CallFunc::create(t, s);
}
FiniteTimeAction* QorCallFuncN::create(Ref* t, SEL_CallFuncN s) {
    return CallFuncN::create(t, s);
}
FiniteTimeAction* QorCallFuncND::create(Ref* t, SEL_CallFuncND s, void* d) {
    return CallFuncND::create(t, s, d);
}
FiniteTimeAction* QorCallFuncO::create(Ref* t, SEL_CallFuncO s, Ref* o) {
    return CallFuncO::create(t, s, o);
}
