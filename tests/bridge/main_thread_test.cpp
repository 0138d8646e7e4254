// Host callbacks from other threads wait for the main loop.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/platform/MainThread.h"

using engine::MainThread;

namespace {

// The main thread and its queue are static state; clearing them keeps one test's main thread from
// deciding how the next test's callbacks run.
class MainThreadTest : public ::testing::Test {
protected:
    void TearDown() override { MainThread::clear(); }
};

TEST_F(MainThreadTest, WithoutAMainThreadEverythingRunsAtOnce) {
    int ran = 0;
    // run returns true when the callback ran at once and false when it was queued.
    std::thread([&] { EXPECT_TRUE(MainThread::run([&] { ++ran; })); }).join();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(MainThread::isCurrent());
}

TEST_F(MainThreadTest, OtherThreadsQueueAndTheMainLoopRunsInOrder) {
    MainThread::setCurrent();
    std::vector<int> order;
    std::thread other([&] {
        EXPECT_FALSE(MainThread::isCurrent());
        // i is captured by value, since the callbacks run after the loop has ended.
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(MainThread::run([&order, i] { order.push_back(i); }));
    });
    other.join();
    EXPECT_TRUE(order.empty()) << "nothing runs on the calling thread";
    EXPECT_EQ(MainThread::pending(), 3u);
    // This 0 overtakes the three waiting callbacks, so the final order starts with it.
    EXPECT_TRUE(MainThread::run([&] { order.push_back(0); })) << "the main thread runs at once";
    MainThread::drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(MainThread::pending(), 0u);
    MainThread::drain();
    EXPECT_EQ(order.size(), 4u) << "each callback runs once";
}

}  // namespace
