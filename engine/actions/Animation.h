#pragma once
// Frame animation: an Animation holds the pictures and the time each one
// shows; Animate plays it on a sprite. Frame i of a loop shows from
// i × delay after the loop's start; the last frame stays when the
// animation ends unless the animation asks to restore the sprite's
// original picture (off by default).
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Sprite;

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(float delayPerUnit);
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }
    bool init(float delayPerUnit);
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture of a file; a file that cannot be loaded is left out
    // with a log line.
    void addSpriteFrameWithFileName(const std::string& file);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delay_; }
    void setDelayPerUnit(float d) { delay_ = d > 0 ? d : 0; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned n) { loops_ = n; }
    bool getRestoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    // One loop.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

    Animation* clone() const;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

class Animate : public ActionInterval {
public:
    // nullptr without an animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void stepTo(double elapsed) override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    void showAt(double time);

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;  // the target, when it is a sprite
    RefPtr<SpriteFrame> original_;
    long long shown_ = -1;  // index of the frame on show, counted over all loops
    bool reachedEnd_ = false;
};

}  // namespace engine
