#pragma once
// How each transition kind looks; one subclass of TransitionScene per kind.
#include "engine/director/Transitions.h"

namespace engine {

TransitionScene* makeTransitionLook(TransitionKind kind, float duration, Scene* incoming);

}  // namespace engine
