// The renderer's counters of quads never wrap: a game left drawing for
// days, or one stroke of a billion stamps, leaves them at the largest int
// rather than negative.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/NullRenderer.h"

namespace engine::test {
namespace {

TEST(RenderStats, TheQuadCountStopsAtTheLargestIntInsteadOfWrapping) {
    NullRenderer r;
    const std::vector<Quad> quads(1u << 16);
    // 2^31 quads and one batch more: one past the largest int.
    const int calls = (1 << 15) + 1;
    for (int i = 0; i < calls; ++i) r.drawQuads(nullptr, kBlendAlpha, quads);
    r.flush();
    EXPECT_EQ(r.stats().quads, std::numeric_limits<int>::max());
    EXPECT_EQ(r.stats().drawCalls, 1) << "still one batch";
    // And it stays there.
    r.drawQuads(nullptr, kBlendAlpha, quads);
    EXPECT_EQ(r.stats().quads, std::numeric_limits<int>::max());
}

TEST(RenderStats, AddToCountAddsExactlyBelowTheTop) {
    struct Case {
        int start;
        size_t add;
        int expected;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const Case& c : {Case{0, 10, 10}, Case{kMost - 10, 10, kMost}, Case{kMost - 10, 11, kMost},
                          Case{kMost - 10, 9, kMost - 1}, Case{5, size_t{1} << 40, kMost}, Case{kMost, 1, kMost}}) {
        int counter = c.start;
        addToCount(counter, c.add);
        EXPECT_EQ(counter, c.expected) << c.start << " + " << c.add;
    }
}

}  // namespace
}  // namespace engine::test
