/*
 * Serves time and random numbers from process-wide state: one replaceable time source and one
 * generator shared by all callers.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <random>
#include <utility>

namespace engine {
namespace {
std::function<int64_t()>& source() {
    static std::function<int64_t()> s;
    return s;
}
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

int64_t Clock::nowMs() {
    // With no source set, time comes from the steady clock, whose starting point is arbitrary;
    // only differences mean anything.
    if (auto& s = source()) return s();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::setSource(std::function<int64_t()> s) {
    source() = std::move(s);
}

ManualClock::ManualClock() {
    // The source captures this, so the destructor must remove it.
    Clock::setSource([this] { return nowMs(); });
}
ManualClock::~ManualClock() {
    Clock::setSource(nullptr);
}

uint32_t Random::next() {
    return static_cast<uint32_t>(generator()());
}
void Random::seed(uint64_t s) {
    generator().seed(static_cast<std::mt19937::result_type>(s));
}
void Random::reseedFromEntropy() {
    generator().seed(std::random_device{}());
}

}  // namespace engine
