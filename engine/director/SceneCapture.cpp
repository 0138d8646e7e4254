/*
 * Draws a scene into a texture and then draws that texture back as a flat mesh: faded, turned in
 * 3D or cut to a fan. A capture has to come before the draws of a frame, since they only show what
 * the texture already holds and do nothing while there is none. The vertex and index buffers are
 * shared by the three draws and refilled by each.
 */
#include "engine/director/SceneCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// The copy's colours already carry their alpha, so the source factor is one; multiplying by alpha
// again would darken soft edges.
constexpr BlendFunc kPremultiplied{blend::kOne, blend::kOneMinusSrcAlpha};
}

SceneCapture::~SceneCapture() {
    if (Director::exists()) Director::instance().renderer().releaseRenderTarget(this);
}

bool SceneCapture::ready() {
    auto& d = Director::instance();
    if (texture_) {
        // After a lost context the texture is made again (empty).
        if (texture_->generation() != d.renderer().contextGeneration()) texture_->reload();
        return true;
    }
    if (d.renderer().isNull()) return false;
    // Both sizes are fixed here for the life of the texture.
    area_ = d.getWinSize();
    Size f = d.getFrameSize();
    pixels_ = {std::max(1, static_cast<int>(f.width)), std::max(1, static_cast<int>(f.height))};
    texture_ = RefPtr<Texture2D>::adopt(new Texture2D());
    // On failure the texture is dropped, so the next call tries again instead of taking the early
    // return above.
    if (!texture_->initEmpty(pixels_.x, pixels_.y)) {
        texture_ = nullptr;
        return false;
    }
    vertices_.reserve(16);
    indices_.reserve(48);
    return true;
}

void SceneCapture::capture(Renderer& r, Node* scene, const AffineTransform& parentToWorld) {
    if (!scene || !ready()) return;
    RenderTarget* previous = r.boundRenderTarget();
    r.bindRenderTarget(this);
    // Cleared to transparent, so that areas the scene leaves empty let what lies below show
    // through.
    r.clear(Color4F{0, 0, 0, 0});
    scene->visit(r, parentToWorld);
    r.bindRenderTarget(previous);
}

// All four channels get the same value because the blend is premultiplied: fading has to scale
// colour and alpha together.
Vertex3 SceneCapture::corner(float x, float y, float z, uint8_t a) const {
    return Vertex3{x, y, z, x / area_.width, y / area_.height, Color4B{a, a, a, a}};
}

void SceneCapture::draw(Renderer& r, float alpha) {
    if (!texture_) return;
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128.
    auto a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    float w = area_.width, h = area_.height;
    vertices_ = {corner(0, 0, 0, a), corner(w, 0, 0, a), corner(0, h, 0, a), corner(w, h, 0, a)};
    indices_ = {0, 1, 2, 1, 3, 2};
    r.drawMesh(texture_.get(), kPremultiplied, vertices_, indices_, false);
}

void SceneCapture::drawTurned(Renderer& r, float angle, Vec3 axis, float scale) {
    if (!texture_) return;
    float len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // An axis without length gives no direction and would divide by zero below.
    if (len <= 0) return;
    Vec3 k{axis.x / len, axis.y / len, axis.z / len};
    float c = std::cos(angle), s = std::sin(angle);
    float cx = area_.width * 0.5f, cy = area_.height * 0.5f;
    vertices_.clear();
    for (auto [x, y] :
         {std::pair{0.0f, 0.0f}, {area_.width, 0.0f}, {0.0f, area_.height}, {area_.width, area_.height}}) {
        // Rodrigues' rotation of the corner about the axis through the centre.
        Vec3 v{(x - cx) * scale, (y - cy) * scale, 0};
        float dot = k.x * v.x + k.y * v.y + k.z * v.z;
        Vec3 cross{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
        Vec3 p{v.x * c + cross.x * s + k.x * dot * (1 - c), v.y * c + cross.y * s + k.y * dot * (1 - c),
               v.z * c + cross.z * s + k.z * dot * (1 - c)};
        // Texture coordinates come from the unturned corner and only the position is replaced, so
        // the picture turns with the mesh.
        Vertex3 vert = corner(x, y, 0, 255);
        vert.x = cx + p.x;
        vert.y = cy + p.y;
        vert.z = p.z;
        vertices_.push_back(vert);
    }
    indices_ = {0, 1, 2, 1, 3, 2};
    r.drawMesh(texture_.get(), kPremultiplied, vertices_, indices_, true);
}

void SceneCapture::drawFan(Renderer& r, const std::vector<Vec2>& fan) {
    if (!texture_ || fan.size() < 3) return;
    vertices_.clear();
    indices_.clear();
    for (Vec2 p : fan) vertices_.push_back(corner(p.x, p.y, 0, 255));
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        indices_.insert(indices_.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
    r.drawMesh(texture_.get(), kPremultiplied, vertices_, indices_, false);
}

}  // namespace engine
