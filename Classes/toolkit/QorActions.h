/*
 * Declares the shorthands as structs of static functions without state, and holds the template
 * that turns variadic arguments into a list. applySequence() and applySpawn() pass their arguments
 * through actionList(), which checks at compile time that the list is closed and at run time where
 * it stops, and then call fromList() of their own struct. Shorthands nest: a move goes into an
 * ease, the ease into a sequence, and the sequence to the node.
 */
#pragma once
// The action shorthands: one static apply… per engine action, each making
// a new (autoreleased) action and nothing else. Scenes run them with
// applyAction. Variadic sequences and spawns end their list with nullptr.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"

class QorArray;

namespace qor_detail {
// Collects the actions of a nullptr-terminated list, up to the first null.
template <class... Rest>
std::vector<engine::FiniteTimeAction*> actionList(engine::FiniteTimeAction* first, Rest... rest) {
    // Gives a readable message for a call with one argument, such as applySequence(a). The index
    // in the next check would wrap there, as 0 - 1 is the largest size_t value.
    static_assert(sizeof...(Rest) > 0, "end the list of actions with nullptr");
    // Tests the type of the last argument and not its value. A literal nullptr passes; an action
    // pointer that happens to be null does not compile in last place.
    static_assert(std::is_null_pointer_v<std::tuple_element_t<sizeof...(Rest) - 1, std::tuple<Rest...>>>,
                  "end the list of actions with nullptr");
    std::vector<engine::FiniteTimeAction*> list;
    // Once false, open is not set to true again. A null first action therefore gives an empty
    // list, whatever comes after it.
    bool open = first != nullptr;
    if (open) list.push_back(first);
    // The comma fold below calls this for each argument from left to right, which keeps the list
    // in the order of the call.
    auto add = [&](auto a) {
        // A literal nullptr closes the list wherever it stands, not only at the end.
        if constexpr (std::is_null_pointer_v<std::remove_cvref_t<decltype(a)>>) {
            open = false;
        } else {
            // A typed pointer may turn out null at run time. It and the actions after it are then
            // left out: a, a null b, c, nullptr gives a alone.
            if (!a) open = false;
            if (open) list.push_back(a);
        }
    };
    (add(rest), ...);
    return list;
}
// Needs no terminator, because the array knows its own count.
std::vector<engine::FiniteTimeAction*> actionList(QorArray* array);
}  // namespace qor_detail

// A plain action that does nothing (an instant wait).
struct QorAction {
    // Returned as a plain Action, so it can be run but does not fit the list parameters of a
    // sequence or spawn, which take FiniteTimeAction.
    static engine::Action* create();
};
// A plain interval action: it does nothing for its duration.
struct QorActionInterval {
    // Being an ActionInterval, this one can go into a sequence or an ease.
    static engine::ActionInterval* applyActionInterval(float duration);
};

// The target is an absolute position. To move back to a known place, read that place first, as the
// entry effects do before they displace the node.
struct QorMoveTo {
    static engine::ActionInterval* applyMove(float duration, float x, float y);
};
// Here x and y are a distance from where the node is when the action starts, not a destination.
struct QorMoveBy {
    static engine::ActionInterval* applyMove(float duration, float x, float y);
};
struct QorScaleTo {
    // One factor for both axes. The overload below takes them separately, which is how the jelly
    // effect stretches one axis at a time.
    static engine::ActionInterval* applyScale(float duration, float s);
    static engine::ActionInterval* applyScale(float duration, float sx, float sy);
};
struct QorScaleBy {
    static engine::ActionInterval* applyScale(float duration, float s);
    static engine::ActionInterval* applyScale(float duration, float sx, float sy);
};
struct QorRotateTo {
    static engine::ActionInterval* applyRotate(float duration, float degrees);
};
struct QorRotateBy {
    static engine::ActionInterval* applyRotate(float duration, float degrees);
};
struct QorJumpTo {
    static engine::ActionInterval* applyJump(float duration, float x, float y, float height, int jumps);
};
struct QorJumpBy {
    static engine::ActionInterval* applyJump(float duration, float x, float y, float height, int jumps);
};

// Plays its actions one after another. The entry points differ only in how the actions are
// supplied: as arguments, in braces, in a QorArray, as a pair or as a ready vector.
struct QorSequence {
    // applySequence(a, b, c, nullptr)
    template <class... Rest>
    static engine::ActionInterval* applySequence(engine::FiniteTimeAction* first, Rest... rest) {
        return fromList(qor_detail::actionList(first, rest...));
    }
    // The first action stands apart from the braces, and a closing nullptr inside them is
    // optional.
    static engine::ActionInterval* applyWithVariableList(engine::FiniteTimeAction* first,
                                                         std::initializer_list<engine::FiniteTimeAction*> rest);
    // Objects in the array that are not actions are left out of the sequence.
    static engine::ActionInterval* applyWithArray(QorArray* actions);
    static engine::ActionInterval* applyWithTwoActions(engine::FiniteTimeAction* a, engine::FiniteTimeAction* b);
    // Suits a list built in a loop: the shake passes its delay and sixteen moves here as one
    // vector of 17.
    static engine::ActionInterval* fromList(const std::vector<engine::FiniteTimeAction*>& actions);
};

// Starts its actions together, and offers the same entry points and list rules as QorSequence.
struct QorSpawn {
    template <class... Rest>
    static engine::ActionInterval* applySpawn(engine::FiniteTimeAction* first, Rest... rest) {
        // Ends at the first null just as applySequence() does, so a null action also removes those
        // after it from the spawn.
        return fromList(qor_detail::actionList(first, rest...));
    }
    static engine::ActionInterval* applyWithVariableList(engine::FiniteTimeAction* first,
                                                         std::initializer_list<engine::FiniteTimeAction*> rest);
    static engine::ActionInterval* applyWithArray(QorArray* actions);
    static engine::ActionInterval* applyWithTwoActions(engine::FiniteTimeAction* a, engine::FiniteTimeAction* b);
    static engine::ActionInterval* fromList(const std::vector<engine::FiniteTimeAction*>& actions);
};

// Accepts only an ActionInterval, so the result of QorHide or a callback cannot be passed
// directly.
struct QorRepeatForever {
    static engine::ActionInterval* applyRepeatForever(engine::ActionInterval* action);
};
struct QorRepeat {
    // The count is unsigned, so a negative number would turn into a very large one.
    static engine::ActionInterval* applyRepeat(engine::FiniteTimeAction* action, unsigned times);
};
struct QorDelayTime {
    static engine::ActionInterval* applyDelayTime(float seconds);
};
// Typed as FiniteTimeAction, it fits into a sequence or spawn but not into an ease, which wants an
// ActionInterval.
struct QorHide {
    static engine::FiniteTimeAction* create();
};
struct QorShow {
    static engine::FiniteTimeAction* create();
};
struct QorFadeIn {
    static engine::ActionInterval* applyFadeIn(float duration);
};
struct QorFadeOut {
    static engine::ActionInterval* applyFadeOut(float duration);
};
struct QorFadeTo {
    // Opacity is one byte, from 0 for invisible to 255 for opaque. A larger integer wraps on
    // conversion: 256 becomes 0.
    static engine::ActionInterval* applyFade(float duration, uint8_t opacity);
};

// The eases change the pacing of the action they wrap, not its duration or where it ends.
struct QorEaseIn {
    static engine::ActionInterval* applyEaseIn(engine::ActionInterval* action, float rate);
};
struct QorEaseOut {
    static engine::ActionInterval* applyEaseOut(engine::ActionInterval* action, float rate);
};
struct QorEaseInOut {
    static engine::ActionInterval* applyEaseInOut(engine::ActionInterval* action, float rate);
};
// Pulls back a little before setting off, which is why the exits use it; QorEaseBackOut overshoots
// and settles, which suits the entries.
struct QorEaseBackIn {
    static engine::ActionInterval* applyAction(engine::ActionInterval* action);
};
struct QorEaseBackOut {
    static engine::ActionInterval* applyAction(engine::ActionInterval* action);
};
struct QorEaseBackInOut {
    static engine::ActionInterval* applyAction(engine::ActionInterval* action);
};
struct QorEaseElastic {
    static engine::ActionInterval* applyEaseElastic(engine::ActionInterval* action);
    static engine::ActionInterval* applyEaseElastic(engine::ActionInterval* action, float period);
};
struct QorEaseElasticIn {
    static engine::ActionInterval* applyEaseElasticIn(engine::ActionInterval* action);
    static engine::ActionInterval* applyEaseElasticIn(engine::ActionInterval* action, float period);
};
struct QorEaseElasticOut {
    static engine::ActionInterval* applyEaseElasticOut(engine::ActionInterval* action);
    static engine::ActionInterval* applyEaseElasticOut(engine::ActionInterval* action, float period);
};
struct QorEaseElasticInOut {
    static engine::ActionInterval* applyEaseElasticInOut(engine::ActionInterval* action);
    static engine::ActionInterval* applyEaseElasticInOut(engine::ActionInterval* action, float period);
};
struct QorEaseBounce {
    static engine::ActionInterval* applyEaseBounce(engine::ActionInterval* action);
};
struct QorEaseBounceIn {
    static engine::ActionInterval* applyEaseBounceIn(engine::ActionInterval* action);
};
// Bounces on arrival at the target. Among the canned effects, only the entry from the right uses
// it.
struct QorEaseBounceOut {
    static engine::ActionInterval* applyEaseBounceOut(engine::ActionInterval* action);
};
struct QorEaseBounceInOut {
    static engine::ActionInterval* applyEaseBounceInOut(engine::ActionInterval* action);
};

// Lets a sequence call back into other code between two steps, for instance after a move has
// finished.
struct QorCallFunc {
    static engine::FiniteTimeAction* create(engine::Ref* target, engine::SEL_CallFunc selector);
};
struct QorCallFuncN {
    static engine::FiniteTimeAction* create(engine::Ref* target, engine::SEL_CallFuncN selector);
};
struct QorCallFuncND {
    // data is an untyped pointer that no reference count protects, so the caller must keep what it
    // points to alive until the callback has run.
    static engine::FiniteTimeAction* create(engine::Ref* target, engine::SEL_CallFuncND selector, void* data);
};
struct QorCallFuncO {
    // Takes an engine object where QorCallFuncND takes a bare pointer.
    static engine::FiniteTimeAction* create(engine::Ref* target, engine::SEL_CallFuncO selector, engine::Ref* object);
};
