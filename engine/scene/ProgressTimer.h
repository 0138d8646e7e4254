#pragma once
// A picture revealed by a percentage (0 to 100): as a bar that grows from
// its midpoint along the axes of its bar change rate (rate (1, 0) with
// midpoint (0, y) grows from the left edge; a rate of 0 on an axis keeps
// that axis whole), or radially, a clock hand turning clockwise from
// twelve around the midpoint (counter-clockwise when reversed).
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/scene/Sprite.h"

namespace engine {

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite) { return initWithSprite(sprite); }
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(ProgressTimerType t) { type_ = t; }
    ProgressTimerType getType() const { return type_; }
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    void setMidpoint(Vec2 m);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 getBarChangeRate() const { return rate_; }
    void setReverseProgress(bool r) { reverse_ = r; }
    bool isReverseProgress() const { return reverse_; }

    // The part of the picture shown by a bar, in 0..1 of its size.
    Rect barRect() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    Vec2 uvAt(Vec2 unit) const;
    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    bool reverse_ = false;
    std::vector<Vec2> fan_;
    std::vector<Vertex3> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
