// The handset's clocks, random source and log, in a form that shells and tests can steer.
//
// Whatever links the `standin` target has its calls of gettimeofday, time, clock and arc4random
// redirected here by the linker.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#pragma GCC visibility push(default)
namespace standin {

/// Stops the wall clock at a fixed date in UTC, moved on by the seed, and seeds `arc4random`.
/// From here on time passes only through `advance`.
void simulate(uint32_t seed);

/// Seeds `arc4random` and leaves the clocks alone.
void seedRandom(uint32_t seed);

/// Lets frame time pass. `clock` follows it always, the wall clock only while simulated.
void advance(int64_t microseconds);

/// Frame time that has passed since `simulate`, or since the process started.
int64_t elapsedMicroseconds();

/// Receives each line of the library's log. With no sink, the default, the lines are dropped.
using LogSink = std::function<void(const std::string& tag, const std::string& text)>;
void setLogSink(LogSink sink);

}  // namespace standin
#pragma GCC visibility pop
