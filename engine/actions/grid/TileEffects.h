#pragma once
// Grid effects that move the node's tiles one by one.
#include <vector>

#include "engine/actions/grid/GridAction.h"

namespace engine {

class TileAction : public GridAction {
protected:
    bool tiled() const override { return true; }
    // Moves tile (i, j) of its original place by `offset`, scaled by `scale`
    // around its own centre.
    static void placeTile(Grid& g, int i, int j, Vec3 offset, float scale);
};

class ShakyTiles3D : public TileAction {
public:
    static ShakyTiles3D* create(float d, GridSize size, int range, bool shakeZ);
    bool init(float d, GridSize size, int range, bool shakeZ);
    ShakyTiles3D* clone() const override { return create(duration_, getGridSize(), range_, shakeZ_); }

protected:
    void apply(Grid& g, float t) override;
    int range_ = 0;
    bool shakeZ_ = false;
};

// The tiles are thrown apart once, at the start, and stay there.
class ShatteredTiles3D : public TileAction {
public:
    static ShatteredTiles3D* create(float d, GridSize size, int range, bool shatterZ);
    bool init(float d, GridSize size, int range, bool shatterZ);
    ShatteredTiles3D* clone() const override { return create(duration_, getGridSize(), range_, shatterZ_); }

protected:
    void prepare(Grid& g) override;
    void apply(Grid& g, float t) override {}
    int range_ = 0;
    bool shatterZ_ = false;
};

// Tiles travel to the places of a shuffle of the grid; the same seed gives
// the same shuffle.
class ShuffleTiles : public TileAction {
public:
    static ShuffleTiles* create(float d, GridSize size, unsigned seed);
    bool init(float d, GridSize size, unsigned seed);
    ShuffleTiles* clone() const override { return create(duration_, getGridSize(), seed_); }

protected:
    void prepare(Grid& g) override;
    void apply(Grid& g, float t) override;
    unsigned seed_ = 0;
    std::vector<int> order_;
};

enum class FadeDirection { TopRight, BottomLeft, Up, Down };

// Tiles shrink away in a front that sweeps across the node towards the
// top right, the bottom left, up or down.
class FadeOutTiles : public TileAction {
public:
    FadeOutTiles* clone() const override;

protected:
    bool init(float d, GridSize size, FadeDirection dir);
    void apply(Grid& g, float t) override;
    FadeDirection dir_ = FadeDirection::TopRight;
};

class FadeOutTRTiles : public FadeOutTiles {
public:
    static FadeOutTRTiles* create(float d, GridSize size);
    bool init(float d, GridSize size) { return FadeOutTiles::init(d, size, FadeDirection::TopRight); }
};
class FadeOutBLTiles : public FadeOutTiles {
public:
    static FadeOutBLTiles* create(float d, GridSize size);
    bool init(float d, GridSize size) { return FadeOutTiles::init(d, size, FadeDirection::BottomLeft); }
};
class FadeOutUpTiles : public FadeOutTiles {
public:
    static FadeOutUpTiles* create(float d, GridSize size);
    bool init(float d, GridSize size) { return FadeOutTiles::init(d, size, FadeDirection::Up); }
};
class FadeOutDownTiles : public FadeOutTiles {
public:
    static FadeOutDownTiles* create(float d, GridSize size);
    bool init(float d, GridSize size) { return FadeOutTiles::init(d, size, FadeDirection::Down); }
};

// Tiles switch off one by one in a random order.
class TurnOffTiles : public TileAction {
public:
    static TurnOffTiles* create(float d, GridSize size, unsigned seed = 0);
    bool init(float d, GridSize size, unsigned seed);
    TurnOffTiles* clone() const override { return create(duration_, getGridSize(), seed_); }

protected:
    void prepare(Grid& g) override;
    void apply(Grid& g, float t) override;
    unsigned seed_ = 0;
    std::vector<int> order_;
};

class WavesTiles3D : public TileAction {
public:
    static WavesTiles3D* create(float d, GridSize size, unsigned waves, float amplitude);
    bool init(float d, GridSize size, unsigned waves, float amplitude);
    WavesTiles3D* clone() const override { return create(duration_, getGridSize(), waves_, amplitude_); }

protected:
    void apply(Grid& g, float t) override;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class JumpTiles3D : public TileAction {
public:
    static JumpTiles3D* create(float d, GridSize size, unsigned jumps, float amplitude);
    bool init(float d, GridSize size, unsigned jumps, float amplitude);
    JumpTiles3D* clone() const override { return create(duration_, getGridSize(), jumps_, amplitude_); }

protected:
    void apply(Grid& g, float t) override;
    unsigned jumps_ = 0;
    float amplitude_ = 0;
};

// Rows slide out sideways, alternately left and right.
class SplitRows : public TileAction {
public:
    static SplitRows* create(float d, unsigned rows);
    bool init(float d, unsigned rows) {
        rows_ = rows;
        return initWithDuration(d, {1, static_cast<int>(rows)});
    }
    SplitRows* clone() const override { return create(duration_, rows_); }

protected:
    void apply(Grid& g, float t) override;
    unsigned rows_ = 1;
};

// Columns slide out up and down, alternately.
class SplitCols : public TileAction {
public:
    static SplitCols* create(float d, unsigned cols);
    bool init(float d, unsigned cols) {
        cols_ = cols;
        return initWithDuration(d, {static_cast<int>(cols), 1});
    }
    SplitCols* clone() const override { return create(duration_, cols_); }

protected:
    void apply(Grid& g, float t) override;
    unsigned cols_ = 1;
};

}  // namespace engine
