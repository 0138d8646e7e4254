#pragma once
// What a grid effect draws with: the node and its children captured into
// an off-screen texture that covers the design area, and a mesh over the
// whole area that the effect deforms. Plain grids share the corners of
// neighbouring cells; tiled grids give every tile its own four corners so
// that tiles can move apart.
//
// The capture is redone on every frame in which the node is drawn; a grid
// exists only while its effect runs, so an idle node costs nothing. Only
// the cells that the node's drawing touched are drawn and cleared again,
// so a small node under an effect costs little more than itself. With the
// null renderer no grid is made at all and the node draws as usual.
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct GridSize {
    int x = 1, y = 1;
};

class Grid : public GridEffectTarget, public RenderTarget {
public:
    // nullptr with the null renderer (grids are not drawn there).
    static Grid* create(GridSize size, bool tiled);
    ~Grid() override;

    bool isActive() const override { return active_; }
    void setActive(bool a) { active_ = a; }
    void beginCapture(Renderer& renderer, const Node& node) override;
    void endCaptureAndDraw(Renderer& renderer, const Node& node, const AffineTransform& parentToWorld) override;

    GridSize size() const { return size_; }
    bool isTiled() const { return tiled_; }
    Size area() const { return area_; }
    Size step() const {
        return {area_.width / static_cast<float>(size_.x), area_.height / static_cast<float>(size_.y)};
    }

    // Plain grids: (size.x + 1) x (size.y + 1) corners.
    Vec3 vertex(int i, int j) const;
    Vec3 originalVertex(int i, int j) const;
    void setVertex(int i, int j, Vec3 v);
    // Tiled grids: corners bl, br, tl, tr of tile (i, j).
    void tile(int i, int j, Vec3 out[4]) const;
    void originalTile(int i, int j, Vec3 out[4]) const;
    void setTile(int i, int j, const Vec3 in[4]);
    // Back to the undeformed mesh.
    void reset();

    int pixelWidth() const override { return pixels_.x; }
    int pixelHeight() const override { return pixels_.y; }
    Size pointSize() const override { return area_; }
    uint32_t textureHandle() const override { return texture_ ? texture_->handle() : 0; }

    bool init(GridSize size, bool tiled);

private:
    size_t index(int i, int j) const;
    GridSize size_;
    bool tiled_ = false;
    bool active_ = true;
    Size area_;
    GridSize pixels_;
    RefPtr<Texture2D> texture_;
    std::vector<Vertex3> vertices_;
    std::vector<Vec3> original_;
    std::vector<uint16_t> indices_;      // every cell, row by row
    std::vector<uint16_t> drawIndices_;  // the touched cells; reserved once
    DrawnBounds bounds_;
    DrawnBounds* outerTracker_ = nullptr;
    bool cleared_ = false;  // the texture is transparent outside captures
    RenderTarget* previous_ = nullptr;
};

}  // namespace engine
