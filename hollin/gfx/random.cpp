/*
 * Steps a linear congruential generator modulo 2^32 and draws bits 16 to 30: state 0 becomes
 * 2531011, so Random(10) gives 38 % 10 = 8.
 */
#include "hollin/gfx/random.h"

namespace {

constexpr uint32_t kMultiplier = 214013;
constexpr uint32_t kIncrement = 2531011;
constexpr int kResultShift = 16;
constexpr uint32_t kResultMask = 0x7FFF;

}  // namespace

uint32_t g_uiRandomNext = 0;

int Random(int32_t n) {
    if (n < 1) {
        return 0;
    }
    g_uiRandomNext = g_uiRandomNext * kMultiplier + kIncrement;
    return static_cast<int>((g_uiRandomNext >> kResultShift) & kResultMask) % n;
}
