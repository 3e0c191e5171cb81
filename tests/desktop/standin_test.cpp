#include "desktop/standin/standin.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "tests/support/heap_watch.h"

namespace {

TEST(Standin, SimulatedClocksMoveOnlyWithFrameTime) {
    standin::simulate(7);
    const time_t start = time(nullptr);
    EXPECT_EQ(localtime(&start)->tm_hour, 12);
    EXPECT_EQ(localtime(&start)->tm_sec, 7);
    EXPECT_EQ(clock(), 0);

    standin::advance(2500000);
    timeval now{};
    gettimeofday(&now, nullptr);
    EXPECT_EQ(now.tv_sec, start + 2);
    EXPECT_EQ(now.tv_usec, 500000);
    EXPECT_EQ(clock(), 2500000);
}

TEST(Standin, SeedDecidesTheRandomNumbers) {
    standin::simulate(5489);
    EXPECT_EQ(arc4random(), 3499211612u);  // The Mersenne Twister's first value for its usual seed.
    standin::simulate(1);
    EXPECT_NE(arc4random(), 3499211612u);
}

// The tests that promise no allocation would all pass with a counter that saw nothing.
TEST(HeapWatch, SeesNewAndMalloc) {
    const size_t bytesBefore = support::heapBytesInUse();
    const support::AllocationCounter allocations;
    char* volatile object = new char[100000];
    void* volatile block = std::malloc(10);
    EXPECT_EQ(allocations.count(), 2u);
    EXPECT_GE(support::heapBytesInUse(), bytesBefore + 100000);
    std::free(block);
    delete[] object;
}

}  // namespace
