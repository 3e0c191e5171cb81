/*
 * Holds one set of device state and answers the redirected C calls from it. `simulate` fixes the
 * start date and resets elapsed time, `advance` moves that time on, and the wrappers read it back.
 * Both wall-clock calls go through `wallClock`, so they follow the same source, while the
 * processor clock reads elapsed time directly.
 */
#include "desktop/standin/standin.h"

#include <android/log.h>
#include <sys/time.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {

constexpr int64_t kMicrosecondsPerSecond = 1000000;
constexpr int64_t kSimulatedEpoch = 1306929600;  // 2011-06-01 12:00 UTC
/// Keeps the simulated date within what a 32-bit time_t holds.
constexpr uint32_t kSeedSecondsRange = 500000000;

struct Handset {
    bool simulated = false;
    int64_t startSeconds = 0;
    int64_t elapsedMicroseconds = 0;
    std::mt19937 random{std::random_device{}()};
    standin::LogSink logSink;
};

// Built on first use, so a call made from another unit's static initialiser finds it ready.
Handset& handset() {
    static Handset instance;
    return instance;
}

timeval wallClock() {
    timeval now{};
    if (!handset().simulated) {
        gettimeofday(&now, nullptr);
        return now;
    }
    const int64_t elapsed = handset().elapsedMicroseconds;
    // With 1500000 microseconds elapsed this gives the start plus 1 second, and 500000
    // microseconds below.
    now.tv_sec = static_cast<time_t>(handset().startSeconds + elapsed / kMicrosecondsPerSecond);
    now.tv_usec = static_cast<suseconds_t>(elapsed % kMicrosecondsPerSecond);
    return now;
}

}  // namespace

namespace standin {

void simulate(uint32_t seed) {
    handset().simulated = true;
    handset().startSeconds = kSimulatedEpoch + seed % kSeedSecondsRange;
    handset().elapsedMicroseconds = 0;
    seedRandom(seed);
    // Local time then reads the same on every machine; `tzset` makes the C library take up the new
    // value.
    setenv("TZ", "UTC", 1);
    tzset();
}

void seedRandom(uint32_t seed) {
    handset().random.seed(seed);
}

void advance(int64_t microseconds) {
    handset().elapsedMicroseconds += microseconds;
}

int64_t elapsedMicroseconds() {
    return handset().elapsedMicroseconds;
}

void setLogSink(LogSink sink) {
    handset().logSink = std::move(sink);
}

}  // namespace standin

#pragma GCC visibility push(default)
extern "C" {

int __wrap_gettimeofday(timeval* now, void* /*zone*/) {
    *now = wallClock();
    return 0;
}

time_t __wrap_time(time_t* result) {
    const time_t now = wallClock().tv_sec;
    if (result != nullptr) {
        *result = now;
    }
    return now;
}

// A handset's render thread is always busy, so there processor time runs as fast as frame time.
clock_t __wrap_clock() {
    // Elapsed microseconds are returned as ticks unconverted, which holds only while the two units
    // match.
    static_assert(CLOCKS_PER_SEC == kMicrosecondsPerSecond);
    return static_cast<clock_t>(handset().elapsedMicroseconds);
}

uint32_t __wrap_arc4random() {
    return static_cast<uint32_t>(handset().random());
}

int __android_log_print(int /*priority*/, const char* tag, const char* format, ...) {
    if (!handset().logSink) {
        return 0;
    }
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // A longer line reaches the sink cut to 1023 characters, but the length returned is that of
    // the whole line.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    handset().logSink(tag, text);
    return length;
}

}  // extern "C"
#pragma GCC visibility pop
