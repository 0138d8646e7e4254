/*
 * Instant actions that make one change to their target in update(), ignoring the progress value,
 * and do nothing without a target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Sprite.h"

namespace engine {

void Show::update(float) {
    if (target_) target_->setVisible(true);
}
FiniteTimeAction* Show::reverse() const {
    return Hide::create();
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

void ToggleVisibility::update(float) {
    // Not repeatable: a second update would undo the first.
    if (target_) target_->setVisible(!target_->isVisible());
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

void FlipX::update(float) {
    // The cast gives nullptr for other node types, which are left alone.
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipX(flip_);
}

void FlipY::update(float) {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipY(flip_);
}

}  // namespace engine
