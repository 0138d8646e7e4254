#pragma once
// Layout tests: the running scene's node tree (the same dump the `dump`
// script command writes) against a table of places copied from the
// design's node tables, in reference units (X 0..1024, Y 0..768).
//
//   const Placed lips[] = {{"char1_lips_background.png", 502, 284}, ...};
//   Layout layout(scene);
//   layout.expectPlaced(kFaceLayer, lips);
//
// A picture that appears several times under one parent is picked by its
// rank in order of creation (`nth`, from 1). Positions must match within
// kLayoutTolerance; a node moved by a few units fails.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"

namespace gametest {

// Reference units; the positions the game computes from the tables come
// back within rounding.
inline constexpr float kLayoutTolerance = 0.5f;

// Parents by their labels in the dump: the scene layer is its class name;
// the figure's plain layers are the first and second QorLayer under it.
inline constexpr const char* kBodyLayer = "QorLayer";
inline constexpr const char* kFaceLayer = "QorLayer#2";

struct Placed {
    const char* picture;
    float X, Y;
    int nth = 1;                         // which of the parent's pictures of that name
    float f = 1;                         // scale k·f (0: not checked)
    float rotation = 0;                  // degrees, clockwise
    std::optional<bool> visible = true;  // nullopt: not checked
};

// A probe's contact area: its box is `side` points square, whatever its
// picture's pixels.
inline void expectProbeSide(const engine::Node* probe, float side, const std::string& what) {
    ASSERT_NE(probe, nullptr) << what;
    const engine::Rect box = probe->boundingBox();
    EXPECT_NEAR(box.size.width, side, 1e-3f) << what;
    EXPECT_NEAR(box.size.height, side, 1e-3f) << what;
}

// The picture scale k of the window: (W/1024 + H/768) / 2.
inline float pictureScale() {
    engine::Size w = engine::Director::instance().getWinSize();
    return (w.width / 1024.0f + w.height / 768.0f) / 2.0f;
}

// A Y given in units of the window's width (y = W·Y/1024 points), in
// reference units.
inline float widthUnitsY(float Y) {
    engine::Size w = engine::Director::instance().getWinSize();
    return w.width * Y / 1024.0f * 768.0f / w.height;
}

class Layout {
public:
    // The running scene (during a transition, the incoming one).
    Layout() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getInScene();
        if (scene) {
            engine::Size w = engine::Director::instance().getWinSize();
            nodes_ = engine::dumpNodeTree(*scene, {1024.0f / w.width, 768.0f / w.height});
        }
    }

    const std::vector<engine::DumpedNode>& nodes() const { return nodes_; }

    // The nth child of a parent labelled `parent` showing `picture`.
    const engine::DumpedNode* find(std::string_view parent, std::string_view picture, int nth = 1) const {
        for (const engine::DumpedNode& n : nodes_) {
            if (n.parent < 0 || n.picture != picture) continue;
            if (nodes_[static_cast<size_t>(n.parent)].label != parent) continue;
            if (--nth == 0) return &n;
        }
        return nullptr;
    }
    int count(std::string_view parent, std::string_view picture) const {
        int c = 0;
        for (const engine::DumpedNode& n : nodes_)
            c += n.parent >= 0 && n.picture == picture && nodes_[static_cast<size_t>(n.parent)].label == parent;
        return c;
    }

    void expectPlaced(std::string_view parent, std::span<const Placed> table, const std::string& where = "") const {
        const float k = pictureScale();
        for (const Placed& p : table) {
            std::string what = where + " " + p.picture + " #" + std::to_string(p.nth) + " in " + std::string(parent);
            const engine::DumpedNode* n = find(parent, p.picture, p.nth);
            if (!n) {
                ADD_FAILURE() << what << ": not found";
                continue;
            }
            EXPECT_NEAR(n->position.x, p.X, kLayoutTolerance) << what;
            EXPECT_NEAR(n->position.y, p.Y, kLayoutTolerance) << what;
            if (p.f != 0) {
                EXPECT_NEAR(n->scaleX, k * p.f, 1e-3f) << what;
                EXPECT_NEAR(n->scaleY, k * p.f, 1e-3f) << what;
            }
            EXPECT_NEAR(n->rotation, p.rotation, 1e-3f) << what;
            if (p.visible) {
                EXPECT_EQ(n->visible, *p.visible) << what;
            }
        }
    }
    void expectPlaced(std::string_view parent, std::initializer_list<Placed> table,
                      const std::string& where = "") const {
        expectPlaced(parent, std::span<const Placed>(table.begin(), table.size()), where);
    }

private:
    std::vector<engine::DumpedNode> nodes_;
};

}  // namespace gametest
