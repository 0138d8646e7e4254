/*
 * Captures a node's drawing into a texture and draws it back through a mesh that can be deformed.
 * Building the grid lays out the corners, the triangle indices and a copy of the undeformed
 * positions; effects then move corners or tiles, reading either the current or the original
 * places. In a frame, beginCapture redirects the renderer to the texture and endCaptureAndDraw
 * puts the former target back, draws the touched cells and wipes them. The two calls must come in
 * pairs, because the former target and bounds tracker are held in the grid between them.
 */
#include "engine/actions/grid/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Grid* Grid::create(GridSize size, bool tiled) {
    if (Director::instance().renderer().isNull()) return nullptr;
    auto* g = new Grid();
    if (!g->init(size, tiled)) {
        g->release();
        return nullptr;
    }
    g->autorelease();
    return g;
}

bool Grid::init(GridSize size, bool tiled) {
    size.x = std::max(1, size.x);
    size.y = std::max(1, size.y);
    // 16-bit indices: at most 16384 tiles or 65536 corners.
    size_t corners = tiled ? static_cast<size_t>(size.x) * size.y * 4 : static_cast<size_t>(size.x + 1) * (size.y + 1);
    // A plain grid of 254 x 256 cells has 255 * 257 = 65535 corners and passes; 255 x 255 has
    // 65536 and is refused.
    if (corners > 65535) {
        log("Grid: %d x %d is too fine a grid", size.x, size.y);
        return false;
    }
    size_ = size;
    tiled_ = tiled;
    auto& d = Director::instance();
    area_ = d.getWinSize();
    Size frame = d.getFrameSize();
    // The texture is sized in frame pixels while the mesh uses design units; at least one pixel
    // each way keeps the texture from being empty.
    pixels_ = {std::max(1, static_cast<int>(frame.width)), std::max(1, static_cast<int>(frame.height))};

    // step() reads size_ and area_, so both must be set by now.
    Size st = step();
    auto corner = [&](float x, float y) {
        // Texture coordinates follow from the undeformed position, so an untouched mesh shows the
        // capture exactly in its place.
        return Vertex3{x, y, 0, x / area_.width, y / area_.height, Color4B{255, 255, 255, 255}};
    };
    if (!tiled) {
        // Corners are stored row by row, the order that index() relies on.
        for (int j = 0; j <= size.y; ++j)
            for (int i = 0; i <= size.x; ++i)
                vertices_.push_back(corner(static_cast<float>(i) * st.width, static_cast<float>(j) * st.height));
        for (int j = 0; j < size.y; ++j)
            for (int i = 0; i < size.x; ++i) {
                auto a = static_cast<uint16_t>(index(i, j)), b = static_cast<uint16_t>(index(i + 1, j));
                auto c = static_cast<uint16_t>(index(i, j + 1)), e = static_cast<uint16_t>(index(i + 1, j + 1));
                // Two triangles per cell, sharing the diagonal from b to c.
                indices_.insert(indices_.end(), {a, b, c, b, e, c});
            }
    } else {
        for (int j = 0; j < size.y; ++j)
            for (int i = 0; i < size.x; ++i) {
                float x0 = static_cast<float>(i) * st.width, y0 = static_cast<float>(j) * st.height;
                // Each tile adds four corners, so in a 2 x 1 grid the second tile has base 4 and
                // the indices 4, 5, 6, 5, 7, 6.
                auto base = static_cast<uint16_t>(vertices_.size());
                vertices_.push_back(corner(x0, y0));
                vertices_.push_back(corner(x0 + st.width, y0));
                vertices_.push_back(corner(x0, y0 + st.height));
                vertices_.push_back(corner(x0 + st.width, y0 + st.height));
                indices_.insert(indices_.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                                 static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 3),
                                                 static_cast<uint16_t>(base + 2)});
            }
    }
    drawIndices_.reserve(indices_.size());
    original_.reserve(vertices_.size());
    for (auto& v : vertices_) original_.push_back({v.x, v.y, v.z});
    return true;
}

Grid::~Grid() {
    // The grid may be destroyed after the director, and there is then no renderer to tell.
    if (Director::exists()) Director::instance().renderer().releaseRenderTarget(this);
}

size_t Grid::index(int i, int j) const {
    // Corners outside the grid are pulled to the nearest edge. The upper limit is size_.x itself
    // because a row has one more corner than cells; in a grid 4 cells wide, corner (2, 1) is 1 * 5
    // + 2 = 7.
    i = std::clamp(i, 0, size_.x);
    j = std::clamp(j, 0, size_.y);
    return static_cast<size_t>(j) * static_cast<size_t>(size_.x + 1) + static_cast<size_t>(i);
}

Vec3 Grid::vertex(int i, int j) const {
    const Vertex3& v = vertices_[index(i, j)];
    return {v.x, v.y, v.z};
}

Vec3 Grid::originalVertex(int i, int j) const {
    return original_[index(i, j)];
}

void Grid::setVertex(int i, int j, Vec3 p) {
    Vertex3& v = vertices_[index(i, j)];
    // Only the position changes; the texture coordinates stay, and that is what bends the picture.
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
}

void Grid::tile(int i, int j, Vec3 out[4]) const {
    // Tiles, unlike corners, end at size - 1. In a grid 4 tiles wide, tile (2, 1) starts at (1 * 4
    // + 2) * 4 = 24. The other two tile methods use the same layout.
    size_t base = (static_cast<size_t>(std::clamp(j, 0, size_.y - 1)) * size_.x + std::clamp(i, 0, size_.x - 1)) * 4;
    for (size_t k = 0; k < 4; ++k) out[k] = {vertices_[base + k].x, vertices_[base + k].y, vertices_[base + k].z};
}

void Grid::originalTile(int i, int j, Vec3 out[4]) const {
    size_t base = (static_cast<size_t>(std::clamp(j, 0, size_.y - 1)) * size_.x + std::clamp(i, 0, size_.x - 1)) * 4;
    for (size_t k = 0; k < 4; ++k) out[k] = original_[base + k];
}

void Grid::setTile(int i, int j, const Vec3 in[4]) {
    size_t base = (static_cast<size_t>(std::clamp(j, 0, size_.y - 1)) * size_.x + std::clamp(i, 0, size_.x - 1)) * 4;
    for (size_t k = 0; k < 4; ++k) {
        vertices_[base + k].x = in[k].x;
        vertices_[base + k].y = in[k].y;
        vertices_[base + k].z = in[k].z;
    }
}

void Grid::reset() {
    for (size_t k = 0; k < vertices_.size(); ++k) {
        vertices_[k].x = original_[k].x;
        vertices_[k].y = original_[k].y;
        vertices_[k].z = original_[k].z;
    }
}

void Grid::beginCapture(Renderer& r, const Node&) {
    // The texture is made on the first capture: runs that never draw (the
    // headless game between screenshots) never pay for it.
    if (!texture_) {
        texture_ = RefPtr<Texture2D>::adopt(new Texture2D());
        texture_->initEmpty(pixels_.x, pixels_.y);
        cleared_ = false;
    }
    // After a lost context the capture texture is made again (empty).
    if (texture_->generation() != r.contextGeneration()) {
        texture_->reload();
        cleared_ = false;
    }
    // Kept so that a capture inside another grid's capture returns to the outer texture and not to
    // the screen.
    previous_ = r.boundRenderTarget();
    r.bindRenderTarget(this);
    // A full clear is needed only for a new or reloaded texture; after that, each capture wipes
    // its own cells when it ends.
    if (!cleared_) {
        r.clear(Color4F{0, 0, 0, 0});
        cleared_ = true;
    }
    // The tracker is swapped so that bounds_ collects just what is drawn during this capture.
    outerTracker_ = r.boundsTracker();
    bounds_.reset();
    r.setBoundsTracker(&bounds_);
}

void Grid::endCaptureAndDraw(Renderer& r, const Node&, const AffineTransform&) {
    // Put back before the mesh is drawn, so the mesh does not count towards this grid's own
    // bounds.
    r.setBoundsTracker(outerTracker_);
    outerTracker_ = nullptr;
    r.bindRenderTarget(previous_);
    // Nothing was drawn, so the texture is still clear and there is nothing to show or wipe.
    if (bounds_.empty()) {
        previous_ = nullptr;
        return;
    }
    // The cells under what was drawn; the rest of the texture is clear.
    Size st = step();
    int i0 = 0, j0 = 0, i1 = size_.x - 1, j1 = size_.y - 1;
    if (!bounds_.whole) {
        // With cells 60 wide, bounds from 130 to 250 give columns 2 to 4. Clamping keeps drawing
        // that went beyond the area within the grid.
        i0 = std::clamp(static_cast<int>(std::floor(bounds_.x0 / st.width)), 0, size_.x - 1);
        i1 = std::clamp(static_cast<int>(std::floor(bounds_.x1 / st.width)), 0, size_.x - 1);
        j0 = std::clamp(static_cast<int>(std::floor(bounds_.y0 / st.height)), 0, size_.y - 1);
        j1 = std::clamp(static_cast<int>(std::floor(bounds_.y1 / st.height)), 0, size_.y - 1);
    }
    drawIndices_.clear();
    for (int j = j0; j <= j1; ++j) {
        // A cell has six indices and a row's cells lie together, so each row is copied as one run.
        // In a grid 16 wide, cell (2, 1) starts at (16 + 2) * 6 = 108.
        auto from = indices_.begin() + static_cast<long>((j * size_.x + i0) * 6);
        drawIndices_.insert(drawIndices_.end(), from, from + static_cast<long>((i1 - i0 + 1) * 6));
    }
    // What was drawn over the transparent clear is premultiplied.
    r.drawMesh(texture_.get(), {blend::kOne, blend::kOneMinusSrcAlpha}, vertices_, drawIndices_, true);
    // Clear what this capture touched, ready for the next one.
    r.bindRenderTarget(this);
    // The scissor covers the same cells as the draw: columns 2 to 4 at width 60 give x 120 and
    // width 180. A smaller area would leave traces for the next capture.
    r.pushScissor(Rect{static_cast<float>(i0) * st.width, static_cast<float>(j0) * st.height,
                       static_cast<float>(i1 - i0 + 1) * st.width, static_cast<float>(j1 - j0 + 1) * st.height});
    r.clear(Color4F{0, 0, 0, 0});
    r.popScissor();
    r.bindRenderTarget(previous_);
    previous_ = nullptr;
}

}  // namespace engine
