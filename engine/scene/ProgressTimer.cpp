/*
 * Draws part of a sprite's picture, chosen by a percentage. The sprite itself is never visited:
 * each draw() reads its texture, texture rectangle, colour, opacity and blend function, while
 * place and size come from this node. Both shapes are worked out in a unit square, then scaled by
 * the content size and given texture coordinates by uvAt(). A bar becomes one quad, a radial timer
 * a small mesh.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/ProgressGeometry.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float p) {
    percentage_ = std::clamp(p, 0.0f, 100.0f);
}

// Keeps the centre inside the unit square, as radialFan() needs to find where its rays leave the
// edge.
void ProgressTimer::setMidpoint(Vec2 m) {
    midpoint_ = {std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)};
}

Rect ProgressTimer::barRect() const {
    float a = percentage_ / 100.0f;
    auto axis = [&](float mid, float rate) {
        float size = a * rate + (1.0f - rate);  // a rate of 0 keeps the axis whole
        // The hidden part is split around the midpoint in proportion. At 50 percent and rate 1,
        // midpoint 0.5 shows 0.25 to 0.75, and midpoint 0 shows 0 to 0.5.
        float lo = mid - mid * size;
        return std::pair{lo, size};
    };
    auto [x, w] = axis(midpoint_.x, std::clamp(rate_.x, 0.0f, 1.0f));
    auto [y, h] = axis(midpoint_.y, std::clamp(rate_.y, 0.0f, 1.0f));
    return {x, y, w, h};
}

// Needs a sprite with a texture, which draw() checks first.
Vec2 ProgressTimer::uvAt(Vec2 unit) const {
    Texture2D* t = sprite_->getTexture();
    const Rect& r = sprite_->getTextureRect();
    float tw = static_cast<float>(t->pixelWidth()), th = static_cast<float>(t->pixelHeight());
    // Texture rows run top down; the unit square runs bottom up.
    return {(r.minX() + unit.x * r.size.width) / tw, (r.minY() + (1.0f - unit.y) * r.size.height) / th};
}

void ProgressTimer::draw(Renderer& r, const AffineTransform& world) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
    Size cs = contentSize_;
    if (cs.width <= 0 || cs.height <= 0) return;
    Color4B colour{sprite_->getColor().r, sprite_->getColor().g, sprite_->getColor().b, sprite_->getOpacity()};
    if (type_ == ProgressTimerType::Bar) {
        Rect u = barRect();
        // uv0 is the top left corner: the larger unit y gives the smaller v, so the sizes passed
        // to makeQuad() are not negative.
        Vec2 uv0 = uvAt({u.minX(), u.maxY()}), uv1 = uvAt({u.maxX(), u.minY()});
        Quad q = makeQuad(
            world, Rect{u.minX() * cs.width, u.minY() * cs.height, u.size.width * cs.width, u.size.height * cs.height},
            Rect{uv0.x, uv0.y, uv1.x - uv0.x, uv1.y - uv0.y}, colour);
        r.drawQuads(sprite_->getTexture(), sprite_->getBlendFunc(), {&q, 1});
        return;
    }
    radialFan(Rect{0, 0, 1, 1}, midpoint_, percentage_ / 100.0f, !reverse_, fan_);
    if (fan_.size() < 3) return;
    vertices_.clear();
    indices_.clear();
    for (Vec2 p : fan_) {
        Vec2 w = world.apply(Vec2{p.x * cs.width, p.y * cs.height});
        Vec2 uv = uvAt(p);
        vertices_.push_back(Vertex3{w.x, w.y, 0, uv.x, uv.y, colour});
    }
    // Each triangle joins the centre to two neighbouring edge points: four points give (0, 1, 2)
    // and (0, 2, 3). A fan has at most seven points, well within 16-bit indices.
    for (size_t i = 1; i + 1 < fan_.size(); ++i)
        indices_.insert(indices_.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
    r.drawMesh(sprite_->getTexture(), sprite_->getBlendFunc(), vertices_, indices_, false);
}

}  // namespace engine
