#pragma once
// A transition's off-screen copy of a scene: the scene is drawn into a
// texture that covers the design area at the frame's resolution, and the
// copy is then drawn faded, turned in 3D or cut to a shape. With the null
// renderer nothing is captured (ready() is false) and looks fall back to
// drawing the scene itself.
#include <vector>

#include "engine/actions/grid/Grid.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class SceneCapture : public RenderTarget {
public:
    ~SceneCapture() override;
    // Makes the texture on first use; false with the null renderer.
    bool ready();
    void capture(Renderer& r, Node* scene, const AffineTransform& parentToWorld);

    // The copy over the whole area, its alpha scaled by `alpha` (0..1).
    void draw(Renderer& r, float alpha);
    // The copy turned by `angle` radians about `axis` through the centre of
    // the area and scaled by `scale`, in perspective.
    void drawTurned(Renderer& r, float angle, Vec3 axis, float scale);
    // The copy cut to a triangle fan (points in design points).
    void drawFan(Renderer& r, const std::vector<Vec2>& fan);

    int pixelWidth() const override { return pixels_.x; }
    int pixelHeight() const override { return pixels_.y; }
    Size pointSize() const override { return area_; }
    uint32_t textureHandle() const override { return texture_ ? texture_->handle() : 0; }

private:
    Vertex3 corner(float x, float y, float z, uint8_t a) const;
    RefPtr<Texture2D> texture_;
    GridSize pixels_;
    Size area_;
    std::vector<Vertex3> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
