// Phase 1's move events allocate nothing beyond the debris and bursts the
// design creates. Counts every operator new made on the test's thread
// while armed (the picture loader's threads decode on their own meanwhile).
#include <atomic>
#include <cstdlib>
#include <new>

#include "phase1_fixture.h"

namespace {
thread_local bool tArmed = false;
std::atomic<long> gAllocations{0};
}  // namespace

// These replace the global allocation functions with malloc/free pairs;
// g++ cannot see that the pairing is consistent and warns at the frees.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    if (tArmed) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return ::operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (tArmed) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return ::operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using gametest::Phase1Test;
using namespace teeth;

namespace {

class Phase1Allocations : public Phase1Test {
public:
    // Allocations made by n move events at the point. The finger table
    // reuses its touch and its set, so only what the game does is counted.
    long countMoves(engine::Vec2 at, int n) {
        gAllocations = 0;
        tArmed = true;
        for (int i = 0; i < n; ++i) move(at.x, at.y);
        tArmed = false;
        return gAllocations.load();
    }
};

}  // namespace

TEST_F(Phase1Allocations, RemoverOverCleanTeeth) {
    startOpen(1);
    audio().setRecording(false);
    for (int j = 1; j <= kCoats; ++j) hw->greenCoat(j)->applyAlpha(0);
    pickUp(Remover);
    const engine::Vec2 at = fingerFor(hw->greenCoat(4), kRemoverProbeOffset);
    moves(at, 1);  // the first move may set up what later ones reuse
    EXPECT_EQ(countMoves(at, 100), 0);
}

TEST_F(Phase1Allocations, BrushOverDirtyYellowCoatsAndBubbles) {
    startOpen(1);
    audio().setRecording(false);
    pickUp(Brush);
    const engine::Vec2 at = fingerFor(hw->yellowCoat(4), kBrushProbeOffset);
    moves(at, 1);  // starts the brush sound
    EXPECT_EQ(countMoves(at, 10), 0) << "the coat fades without allocating";
    EXPECT_GT(hw->yellowCoat(4)->fetchAlpha(), 0);
}

TEST_F(Phase1Allocations, TissueOverTheVanishedDrop) {
    start(1);
    audio().setRecording(false);
    wait(9.0);
    pickUp(Tissue);
    const engine::Vec2 onDrop = toRef(hw->drop()->getParent()->convertToWorldSpace(hw->drop()->getPosition()));
    const engine::Vec2 at{onDrop.x, onDrop.y - 15};
    moves(at, 2);  // the wipe: sneeze, sparkle, shake
    ASSERT_EQ(hw->drop()->getScaleX(), 0);
    EXPECT_EQ(countMoves(at, 50), 0) << "restarting the drop's growth reuses its action";
}

TEST_F(Phase1Allocations, RemoverOnADirtyCoatAllocatesOnlyForItsDebris) {
    startOpen(1);
    audio().setRecording(false);
    pickUp(Remover);
    const engine::Vec2 at = fingerFor(hw->greenCoat(4), kRemoverProbeOffset);
    moves(at, 1);
    // What one piece of debris costs: the least that one move allocates.
    long perPiece = countMoves(at, 1);
    for (int i = 0; i < 4; ++i) perPiece = std::min(perPiece, countMoves(at, 1));
    ASSERT_GT(perPiece, 0);
    // Over many moves, the lists that hold the pieces (children, actions,
    // the autorelease pool) grow now and then; nothing else is allocated.
    const long many = countMoves(at, 40);
    EXPECT_GE(many, 40 * perPiece);
    EXPECT_LT(many, 40 * (perPiece + 1));
}
