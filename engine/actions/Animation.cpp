/*
 * Animation is the data: the frames, the delay, the loop count and the restore flag. Animate turns
 * a time into a frame index and puts that frame on the sprite. Both ways of driving it, stepTo()
 * with seconds and update() with a progress, end in showAt(), which touches the sprite only when
 * the index changes. startWithTarget() must come first, as it finds the sprite and resets what is
 * on show.
 */
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}
Animation* Animation::create(float delayPerUnit) {
    return createAutoreleased<Animation>(delayPerUnit);
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(float delayPerUnit) {
    setDelayPerUnit(delayPerUnit);
    return true;
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    setDelayPerUnit(delayPerUnit);
    loops_ = loops;
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    SpriteFrame* frame = SpriteFrame::createWithFile(file);
    if (!frame) {
        log("Animation: frame \"%s\" cannot be loaded and is left out", file);
        return;
    }
    frames_.emplace_back(frame);
}

Animation* Animation::clone() const {
    Animation* a = create(delay_);
    // The list is copied but the frames are shared, so adding a frame to one animation leaves the
    // other alone.
    a->frames_ = frames_;
    a->loops_ = loops_;
    a->restore_ = restore_;
    return a;
}

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    // The length is fixed here: 4 frames of 0.1 s played twice last 0.8 s, and later changes to
    // the animation's delay, frames or loops do not alter it.
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A target that is not a sprite gives null; the action then runs its time and shows nothing.
    sprite_ = dynamic_cast<Sprite*>(target);
    shown_ = -1;
    reachedEnd_ = false;
    original_ = nullptr;
    if (sprite_ && animation_->getRestoreOriginalFrame()) original_ = sprite_->displayFrame();
}

void Animate::stop() {
    // Only an animation that ran to its end gives the picture back; one
    // stopped half-way leaves the sprite as it is.
    if (sprite_ && original_ && reachedEnd_) sprite_->setDisplayFrame(original_.get());
    sprite_ = nullptr;
    original_ = nullptr;
    ActionInterval::stop();
}

void Animate::stepTo(double elapsed) {
    // Works on the double directly instead of going through a float progress, so long animations
    // keep their frame boundaries.
    elapsed_ = elapsed;
    showAt(elapsed);
}

void Animate::update(float t) {
    showAt(static_cast<double>(t) * duration_);
}

void Animate::showAt(double time) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    // Zero loops count as one here, so there is a valid last index although the duration is 0.
    long long count = static_cast<long long>(frames.size()) * std::max(1u, animation_->getLoops());
    double delay = animation_->getDelayPerUnit();
    // Without a delay the last frame shows at once.
    long long index = count - 1;
    // With 4 frames of 0.25 s and 2 loops, 1.25 s gives index 5, which is frame 1 of the second
    // loop. At 2 s the index would be 8 and is clamped to 7; a negative time from an overshooting
    // ease gives 0.
    if (delay > 0) index = static_cast<long long>(std::floor((time + kActionTimeEpsilon) / delay));
    index = std::clamp(index, 0LL, count - 1);
    // Set before the early return below, because the end is usually reached while the last frame
    // is already on show.
    reachedEnd_ = time + kActionTimeEpsilon >= duration_;
    if (index == shown_) return;
    shown_ = index;
    sprite_->setDisplayFrame(frames[static_cast<size_t>(index) % frames.size()].get());
}

Animate* Animate::clone() const {
    // The copy gets its own Animation, so changing one's delay or frames does not affect the
    // other.
    return create(animation_->clone());
}

Animate* Animate::reverse() const {
    // Only the frame order within a loop is turned round; delay, loop count and restore flag carry
    // over.
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
        frames.push_back(it->get());
    Animation* r = Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    r->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(r);
}

}  // namespace engine
