/*
 * Makes the transition for a kind, or returns null without an incoming scene or for a kind outside
 * the enum's range.
 */
#include "engine/director/TransitionLooks.h"
#include "engine/director/Transitions.h"

namespace engine {

TransitionScene* makeTransition(TransitionKind kind, float duration, Scene* incoming) {
    if (!incoming) return nullptr;
    int k = static_cast<int>(kind);
    if (k < 0 || k >= static_cast<int>(TransitionKind::Count)) return nullptr;
    return makeTransitionLook(kind, duration, incoming);
}

}  // namespace engine
