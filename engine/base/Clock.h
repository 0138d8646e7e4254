#pragma once
// The millisecond clock and the random source. Both can be driven by tests:
// the headless runner sets a virtual clock that advances with the frames,
// and --seed gives a repeatable random sequence.
#include <cstdint>
#include <functional>

namespace engine {

class Clock {
public:
    // Milliseconds since an arbitrary origin.
    static int64_t nowMs();
    // Replaces the wall clock; pass nullptr to go back to it.
    static void setSource(std::function<int64_t()> source);
};

// A virtual clock that advances only when told to (headless runs, tests).
class ManualClock {
public:
    ManualClock();   // installs itself as the clock source
    ~ManualClock();  // restores the wall clock
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    void advanceSeconds(double s) { micros_ += static_cast<int64_t>(s * 1e6 + 0.5); }
    void advanceMs(int64_t ms) { micros_ += ms * 1000; }
    int64_t nowMs() const { return micros_ / 1000; }

private:
    int64_t micros_ = 1'000'000'000;
};

class Random {
public:
    // 32 uniformly random bits, like arc4random().
    static uint32_t next();
    static void seed(uint64_t seed);
    // Back to an unpredictable seed.
    static void reseedFromEntropy();
};

}  // namespace engine
