/*
 * Moves, shrinks or distorts the separate tiles of a node's grid. Effects that need a fixed layout
 * for the run, such as a shuffled order or scattered corners, set it up in prepare when the grid
 * is made; apply then works out the tiles for the progress t. Most of the moving goes through
 * placeTile, which starts from a tile's original corners, so offsets are absolute and do not add
 * up over updates.
 */
#include "engine/actions/grid/TileEffects.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * kPi;

std::vector<int> shuffled(int n, unsigned seed) {
    std::vector<int> order(static_cast<size_t>(std::max(0, n)));
    std::iota(order.begin(), order.end(), 0);
    // The generator is seeded afresh here, so one seed and count give the same order on each call.
    // Another standard library may shuffle differently from the same seed.
    std::mt19937 rng(seed);
    std::shuffle(order.begin(), order.end(), rng);
    return order;
}

template <class F>
void eachTile(Grid& g, F fn) {
    GridSize s = g.size();
    for (int j = 0; j < s.y; ++j)
        for (int i = 0; i < s.x; ++i) fn(i, j);
}

}  // namespace

void TileAction::placeTile(Grid& g, int i, int j, Vec3 offset, float scale) {
    Vec3 c[4];
    g.originalTile(i, j, c);
    float cx = (c[0].x + c[3].x) * 0.5f, cy = (c[0].y + c[3].y) * 0.5f;
    // Corners 0 and 3 are opposite, so their midpoint is the centre. Corners at x = 0 and 40 with
    // scale 0.5 and offset 5 land at 15 and 35. Scale 0 collapses the tile to a point; z is only
    // shifted, not scaled.
    for (auto& v : c) {
        v.x = cx + (v.x - cx) * scale + offset.x;
        v.y = cy + (v.y - cy) * scale + offset.y;
        v.z += offset.z;
    }
    g.setTile(i, j, c);
}

ShakyTiles3D* ShakyTiles3D::create(float d, GridSize size, int range, bool shakeZ) {
    return createAutoreleased<ShakyTiles3D>(d, size, range, shakeZ);
}
bool ShakyTiles3D::init(float d, GridSize size, int range, bool shakeZ) {
    range_ = range;
    shakeZ_ = shakeZ;
    return initWithDuration(d, size);
}
void ShakyTiles3D::apply(Grid& g, float) {
    auto r = static_cast<float>(range_);
    eachTile(g, [&](int i, int j) {
        placeTile(g, i, j, {gridRandom(-r, r), gridRandom(-r, r), shakeZ_ ? gridRandom(-r, r) : 0.0f}, 1.0f);
    });
}

ShatteredTiles3D* ShatteredTiles3D::create(float d, GridSize size, int range, bool shatterZ) {
    return createAutoreleased<ShatteredTiles3D>(d, size, range, shatterZ);
}
bool ShatteredTiles3D::init(float d, GridSize size, int range, bool shatterZ) {
    range_ = range;
    shatterZ_ = shatterZ;
    return initWithDuration(d, size);
}
// Each corner gets its own offset, so tiles are bent out of shape, not just shifted. The mesh is
// written only here, as apply is empty and the grid keeps what was last set.
void ShatteredTiles3D::prepare(Grid& g) {
    auto r = static_cast<float>(range_);
    eachTile(g, [&](int i, int j) {
        Vec3 c[4];
        g.originalTile(i, j, c);
        for (auto& v : c) {
            v.x += gridRandom(-r, r);
            v.y += gridRandom(-r, r);
            if (shatterZ_) v.z += gridRandom(-r, r);
        }
        g.setTile(i, j, c);
    });
}

ShuffleTiles* ShuffleTiles::create(float d, GridSize size, unsigned seed) {
    return createAutoreleased<ShuffleTiles>(d, size, seed);
}
bool ShuffleTiles::init(float d, GridSize size, unsigned seed) {
    seed_ = seed;
    return initWithDuration(d, size);
}
void ShuffleTiles::prepare(Grid& g) {
    order_ = shuffled(g.size().x * g.size().y, seed_);
}
void ShuffleTiles::apply(Grid& g, float t) {
    GridSize s = g.size();
    Size st = g.step();
    eachTile(g, [&](int i, int j) {
        // order_ was filled by prepare for this grid size, and holds each place once, so at t = 1
        // the tiles fill the grid again. In a 4 by 3 grid, tile (1, 0) with dest 6 heads for
        // column 2, row 1: one step along each axis.
        int dest = order_[static_cast<size_t>(j * s.x + i)];
        float dx = static_cast<float>(dest % s.x - i) * st.width, dy = static_cast<float>(dest / s.x - j) * st.height;
        placeTile(g, i, j, {dx * t, dy * t, 0}, 1.0f);
    });
}

// Rebuilds the concrete class from dir_, which each subclass's init fixes; a new direction needs a
// case here and in apply.
FadeOutTiles* FadeOutTiles::clone() const {
    switch (dir_) {
        case FadeDirection::TopRight:
            return FadeOutTRTiles::create(duration_, getGridSize());
        case FadeDirection::BottomLeft:
            return FadeOutBLTiles::create(duration_, getGridSize());
        case FadeDirection::Up:
            return FadeOutUpTiles::create(duration_, getGridSize());
        case FadeDirection::Down:
            return FadeOutDownTiles::create(duration_, getGridSize());
    }
    return nullptr;
}
bool FadeOutTiles::init(float d, GridSize size, FadeDirection dir) {
    dir_ = dir;
    return initWithDuration(d, size);
}
void FadeOutTiles::apply(Grid& g, float t) {
    GridSize s = g.size();
    const float band = 0.3f;  // how much of the sweep a tile takes to vanish
    eachTile(g, [&](int i, int j) {
        float fx = (static_cast<float>(i) + 0.5f) / static_cast<float>(s.x);
        float fy = (static_cast<float>(j) + 0.5f) / static_cast<float>(s.y);
        float p = 0;  // where the tile lies along the sweep, 0 first to go
        switch (dir_) {
            case FadeDirection::TopRight:
                p = (fx + fy) * 0.5f;
                break;
            case FadeDirection::BottomLeft:
                p = 1.0f - (fx + fy) * 0.5f;
                break;
            case FadeDirection::Up:
                p = fy;
                break;
            case FadeDirection::Down:
                p = 1.0f - fy;
                break;
        }
        // Stretching t by the band lets the last tiles finish by t = 1. A tile at p = 0.5 is half
        // size at t = 0.5: 1 - (0.65 - 0.5) / 0.3 = 0.5. At t = 0 the clamp holds the tiles at
        // full size.
        float scale = std::clamp(1.0f - (t * (1.0f + band) - p) / band, 0.0f, 1.0f);
        placeTile(g, i, j, {}, scale);
    });
}
FadeOutTRTiles* FadeOutTRTiles::create(float d, GridSize size) {
    return createAutoreleased<FadeOutTRTiles>(d, size);
}
FadeOutBLTiles* FadeOutBLTiles::create(float d, GridSize size) {
    return createAutoreleased<FadeOutBLTiles>(d, size);
}
FadeOutUpTiles* FadeOutUpTiles::create(float d, GridSize size) {
    return createAutoreleased<FadeOutUpTiles>(d, size);
}
FadeOutDownTiles* FadeOutDownTiles::create(float d, GridSize size) {
    return createAutoreleased<FadeOutDownTiles>(d, size);
}

TurnOffTiles* TurnOffTiles::create(float d, GridSize size, unsigned seed) {
    return createAutoreleased<TurnOffTiles>(d, size, seed);
}
bool TurnOffTiles::init(float d, GridSize size, unsigned seed) {
    seed_ = seed;
    return initWithDuration(d, size);
}
void TurnOffTiles::prepare(Grid& g) {
    // Seed 0 asks for a new random order each time a grid is made. seed_ itself stays 0, so a
    // clone draws its own order too.
    order_ = shuffled(g.size().x * g.size().y, seed_ ? seed_ : static_cast<unsigned>(gridRandom(1, 1e6f)));
}
void TurnOffTiles::apply(Grid& g, float t) {
    GridSize s = g.size();
    auto off = static_cast<int>(t * static_cast<float>(order_.size()));
    eachTile(g, [&](int i, int j) {
        // The shuffled number is the tile's turn to go: with 12 tiles at t = 0.5, those numbered 0
        // to 5 are gone. Scale 0 hides a tile by leaving it no area.
        bool gone = order_[static_cast<size_t>(j * s.x + i)] < off;
        placeTile(g, i, j, {}, gone ? 0.0f : 1.0f);
    });
}

WavesTiles3D* WavesTiles3D::create(float d, GridSize size, unsigned waves, float amplitude) {
    return createAutoreleased<WavesTiles3D>(d, size, waves, amplitude);
}
bool WavesTiles3D::init(float d, GridSize size, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(d, size);
}
void WavesTiles3D::apply(Grid& g, float t) {
    float phase = t * kTwoPi * static_cast<float>(waves_);
    eachTile(g, [&](int i, int j) {
        Vec3 c[4];
        g.originalTile(i, j, c);
        // One corner sets the height for the whole tile, so tiles stay flat and steps open between
        // them.
        placeTile(g, i, j, {0, 0, std::sin(phase + (c[0].x + c[0].y) * 0.01f) * amplitude_}, 1.0f);
    });
}

JumpTiles3D* JumpTiles3D::create(float d, GridSize size, unsigned jumps, float amplitude) {
    return createAutoreleased<JumpTiles3D>(d, size, jumps, amplitude);
}
bool JumpTiles3D::init(float d, GridSize size, unsigned jumps, float amplitude) {
    jumps_ = jumps;
    amplitude_ = amplitude;
    return initWithDuration(d, size);
}
void JumpTiles3D::apply(Grid& g, float t) {
    float a = std::sin(t * kTwoPi * static_cast<float>(jumps_)) * amplitude_;
    // Tiles alternate like a chessboard: where i + j is odd the tile sinks while its neighbours
    // rise. Whole jumps end back at height zero.
    eachTile(g, [&](int i, int j) { placeTile(g, i, j, {0, 0, ((i + j) % 2) ? -a : a}, 1.0f); });
}

SplitRows* SplitRows::create(float d, unsigned rows) {
    return createAutoreleased<SplitRows>(d, rows);
}
void SplitRows::apply(Grid& g, float t) {
    float w = g.area().width;
    // init makes the grid one tile wide, so a tile is a whole row. Odd rows go left and even ones
    // right, by the full area width at t = 1.
    eachTile(g, [&](int i, int j) { placeTile(g, i, j, {(j % 2 ? -w : w) * t, 0, 0}, 1.0f); });
}

SplitCols* SplitCols::create(float d, unsigned cols) {
    return createAutoreleased<SplitCols>(d, cols);
}
void SplitCols::apply(Grid& g, float t) {
    float h = g.area().height;
    eachTile(g, [&](int i, int j) { placeTile(g, i, j, {0, (i % 2 ? -h : h) * t, 0}, 1.0f); });
}

}  // namespace engine
