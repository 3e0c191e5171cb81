// A fuzz target takes the bytes of one input, hands them to a reader of outside bytes, and then
// uses whatever the reader accepted: it draws the sprite, lays out the text, steps the level. A
// value that passes the reader but not its user is caught there too.
//
// Each target file defines one target. A fuzz build links each file into a libFuzzer program of its
// own; every build links all of a game's target files into the program that replays the kept cases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

using Bytes = std::vector<uint8_t>;
using Entry = void (*)(const uint8_t* data, size_t size);
/// The inputs that a sample file gives the target; none when the file is of no use to it.
using Seeder = std::vector<Bytes> (*)(const Bytes& sample);

struct Target {
    const char* name = nullptr;
    Entry entry = nullptr;
    Seeder seeder = nullptr;
};

/// The targets linked into this program, in no particular order.
std::vector<Target>& targets();

struct Registration {
    explicit Registration(const Target& target) { targets().push_back(target); }
};

/// Keeps a value that was read only to see that it can be, so that the optimiser leaves the read.
void consume(int value);

/// The sample file as it is.
std::vector<Bytes> sampleAsItIs(const Bytes& sample);

}  // namespace fuzz

/// Defines the target's function, which takes the input's bytes, and registers it.
#define FUZZ_TARGET_SEEDED_BY(name, seeder)                                                 \
    static void fuzz_##name(const uint8_t* data, size_t size);                              \
    static const fuzz::Registration fuzz_registration_##name({#name, fuzz_##name, seeder}); \
    static void fuzz_##name(const uint8_t* data, size_t size)

#define FUZZ_TARGET(name) FUZZ_TARGET_SEEDED_BY(name, fuzz::sampleAsItIs)
