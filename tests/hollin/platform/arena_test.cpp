/*
 * Drives two allocators, each confined to a 64 KiB buffer owned by the test, and pins down the
 * addresses, byte counts and failure results they give. A shared base fixture holds the buffer and
 * a randomized workload that accepts either allocator's functions. The derived fixtures hand over
 * the buffer before each test and read back the used bytes, which exposes overhead and leaks.
 * Initializing again within a test replaces the arena set up by the fixture.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "hollin/platform/runtime/block_memory.h"
#include "hollin/platform/runtime/global_heap.h"

namespace {

using testing::HasSubstr;

constexpr int kArenaSize = 64 * 1024;

uint8_t* asBytes(void* data) {
    return static_cast<uint8_t*>(data);
}

class Arena : public testing::Test {
protected:
    /// Allocates and frees at random, often to exhaustion, and checks that no block is disturbed.
    void churn(void* (*allocate)(uint32_t), void (*release)(void*)) {
        struct Live {
            uint8_t* data = nullptr;
            uint32_t size = 0;
        };
        std::mt19937 random(7);
        // A slot's number plus one is its fill byte, so 251 slots give 1 to 251, which fit a byte
        // and never equal the zero expected of fresh memory.
        std::vector<Live> slots(251);
        const auto empty = [&](size_t index) {
            if (const auto [data, size] = std::exchange(slots[index], {}); data) {
                ASSERT_EQ(std::count(data, data + size, index + 1), static_cast<int>(size));
                release(data);
            }
        };
        for (int step = 0; step < 20000; ++step) {
            const size_t index = random() % slots.size();
            empty(index);
            // The remainder is taken before the shift, so limits run from 16 to 4096. Sizes then
            // average about 454 bytes, and 251 full slots would want some 114,000 bytes, more than
            // the arena has.
            const uint32_t limit = 16u << random() % 9;
            const uint32_t size = random() % limit;
            if (uint8_t* data = asBytes(allocate(size))) {
                ASSERT_EQ(std::count(data, data + size, 0), static_cast<int>(size));
                slots[index] = {asBytes(std::memset(data, static_cast<int>(index + 1), size)),
                                size};
            }
        }
        for (size_t index = 0; index < slots.size(); ++index) {
            empty(index);
        }
    }

    std::vector<uint8_t> memory = std::vector<uint8_t>(kArenaSize, 0xCD);
};

class GlobalHeap : public Arena {
protected:
    GlobalHeap() {
        GcxHeapInitial(memory.data(), kArenaSize);
        // Google Test permits one stdout capture at a time, so this one must end before the next
        // fixture starts. The destructor calls printed() for tests that did not.
        testing::internal::CaptureStdout();
    }
    ~GlobalHeap() override { printed(); }

    static int used() {
        int bytes = 0;
        GcxHeapStates(nullptr, &bytes, nullptr);
        return bytes;
    }

    std::string printed() {
        return std::exchange(m_capturing, false) ? testing::internal::GetCapturedStdout() : "";
    }

private:
    bool m_capturing = true;
};

TEST_F(GlobalHeap, SmallestArenaHoldsOneSmallBlock) {
    EXPECT_EQ(GcxHeapInitial(memory.data(), 63), 0x4002);
    EXPECT_EQ(GcxHeapInitial(nullptr, 64), 0x4002);
    ASSERT_EQ(GcxHeapInitial(memory.data(), 64), 0);
    EXPECT_EQ(GcxHeapAlloc(17), nullptr);
    EXPECT_EQ(GcxHeapAlloc(UINT32_MAX), nullptr);
    // An empty heap counts 32 bytes as used, and a block costs 16 more than its size rounded up to
    // 4. So this block fills the arena, 32 + 16 + 16 = 64, which stays the peak, and the next
    // gives 32 + 16 + 4 = 52.
    GcxHeapFree(GcxHeapAlloc(16));
    GcxHeapAlloc(1);
    int total = 0;
    int max = 0;
    GcxHeapStates(&total, nullptr, &max);
    EXPECT_EQ(std::tuple(total, used(), max), std::tuple(32, 52, 64));
}

TEST_F(GlobalHeap, TakesTheSmallestGapThatFits) {
    void* wide = GcxHeapAlloc(24);
    GcxHeapAlloc(1);
    void* narrow = GcxHeapAlloc(8);
    GcxHeapAlloc(1);
    GcxHeapFree(wide);
    GcxHeapFree(narrow);
    EXPECT_EQ(GcxHeapAlloc(8), narrow);
    // Two gaps are left: the 40 bytes at wide (24 + 16) and the tail. The four blocks took 40 + 20
    // + 24 + 20 = 104 bytes, so the tail is 65536 - 32 - 104 = 65400, and the sum is 65440.
    GcxHeapFragmentReport();
    EXPECT_EQ(GcxHeapAlloc(4), wide);
    EXPECT_THAT(printed(), HasSubstr("(Total Fragment:  2) 65440bytes"));
}

TEST_F(GlobalHeap, ArrangeClosesTheGapAndKeepsTheData) {
    void* first = GcxHeapAlloc(4);
    constexpr char kText[] = "longer than the gap that it moves into";
    void* second = std::memcpy(GcxHeapAlloc(sizeof kText), kText, sizeof kText);
    EXPECT_EQ(GcxHeapArrange(second), second);
    // The gap is only 4 + 16 = 20 bytes and the text takes 39, so the move has to cope with
    // overlapping source and destination.
    GcxHeapFree(first);
    ASSERT_EQ(GcxHeapArrange(second), first);
    EXPECT_STREQ(static_cast<char*>(first), kText);
    GcxHeapFree(first);
    EXPECT_EQ(used(), 32);
}

TEST_F(GlobalHeap, ReportsBadPointersAndLengths) {
    uint8_t* kept = asBytes(GcxHeapAlloc(8));
    void* freed = GcxHeapAlloc(8);
    GcxHeapFree(freed);
    int outside = 0;
    for (void* bad : {freed, static_cast<void*>(kept + 1), static_cast<void*>(&outside), {}}) {
        GcxHeapFree(bad);
    }
    EXPECT_EQ(used(), 56);

    const uint32_t length = 99999;
    // A block's length lies 12 bytes before its data. With it overwritten, the next allocation
    // gives up with a message and null.
    std::memcpy(kept - 12, &length, sizeof length);
    EXPECT_EQ(GcxHeapAlloc(8), nullptr);
    EXPECT_THAT(printed(), testing::AllOf(HasSubstr("::::BAD POINTER::::"),
                                          HasSubstr("::::INVALID BLOCK LENGTH (99999)::::")));
}

TEST_F(GlobalHeap, SurvivesChurn) {
    churn(GcxHeapAlloc, GcxHeapFree);
    EXPECT_EQ(used(), 32);
}

class BlockMemory : public Arena {
protected:
    BlockMemory() { Gcx_MM_Init(memory.data(), kArenaSize); }

    static uint32_t used() {
        uint32_t bytes = 0;
        Gcx_MM_States(nullptr, &bytes, nullptr);
        return bytes;
    }
};

TEST_F(BlockMemory, SizeChoosesTheBlock) {
    const std::pair<uint32_t, uint32_t> sizesAndBlocks[] = {
        {0, 1024}, {124, 1024}, {125, 2048}, {249, 3136}, {377, 3120}, {1016, 4128}, {1017, 1020}};
    for (const auto& [size, block] : sizesAndBlocks) {
        void* data = Gcx_MM_Alloc(size);
        EXPECT_EQ(used(), block + 20) << size;
        Gcx_MM_Free(data);
        EXPECT_EQ(used(), 0u);
    }
}

TEST_F(BlockMemory, ChunksOfOneTypeShareABlockAndReuseItsGaps) {
    uint8_t* first = asBytes(Gcx_MM_Alloc(28));
    EXPECT_EQ(first, memory.data() + 4);
    EXPECT_EQ(Gcx_MM_Alloc(1), first + 32);
    EXPECT_EQ(Gcx_MM_Alloc(29), first + 1024);
    Gcx_MM_Free(first);
    // The second free must change nothing. A chunk takes 4 bytes beyond its size, so the 32-byte
    // gap then holds two chunks of 12 + 4.
    Gcx_MM_Free(first);
    EXPECT_EQ(Gcx_MM_Alloc(12), first);
    EXPECT_EQ(Gcx_MM_Alloc(12), first + 16);
}

TEST_F(BlockMemory, FullArenaFallsBackOnBlocksOfTheSameGroup) {
    Gcx_MM_Init(memory.data(), 1024 + 20 + 4);
    EXPECT_EQ(Gcx_MM_Alloc(4), nullptr);
    Gcx_MM_Init(memory.data(), 1024 + 20 + 8);
    uint8_t* first = asBytes(Gcx_MM_Alloc(4));
    // No second block fits, so this chunk goes into the first one's block, behind its 4 + 4 bytes.
    // A request of 125 belongs to another group and gets null.
    EXPECT_EQ(Gcx_MM_Alloc(100), first + 8);
    EXPECT_EQ(Gcx_MM_Alloc(125), nullptr);
    EXPECT_EQ(Gcx_MM_Alloc(UINT32_MAX), nullptr);
}

TEST_F(BlockMemory, ReallocKeepsTheStartAndZeroesTheRest) {
    void* data = std::memcpy(Gcx_MM_Realloc(nullptr, 4), "abcd", 4);
    EXPECT_EQ(Gcx_MM_Realloc(data, kArenaSize), nullptr);
    // Leaves 'x' bytes in a freed chunk that the growth to 8 may reuse. No terminator was copied
    // after "abcd", so the comparisons below need the added bytes zeroed.
    Gcx_MM_Free(std::memset(Gcx_MM_Alloc(8), 'x', 8));
    for (const uint32_t size : {8, 2000, 200}) {
        data = Gcx_MM_Realloc(data, size);
        EXPECT_STREQ(static_cast<char*>(data), "abcd");
    }
    EXPECT_EQ(used(), 2048u + 20);
}

TEST_F(BlockMemory, DoesNothingWithoutAnArena) {
    EXPECT_EQ(Gcx_MM_Init(memory.data(), 3), 0);
    EXPECT_EQ(Gcx_MM_Alloc(1), nullptr);
    Gcx_MM_Free(memory.data());
    EXPECT_EQ(used(), 0u);
}

TEST_F(BlockMemory, SurvivesChurn) {
    churn(Gcx_MM_Calloc, Gcx_MM_Free);
    EXPECT_EQ(used(), 0u);
    EXPECT_NE(Gcx_MM_Alloc(kArenaSize - 28), nullptr);
}

}  // namespace
