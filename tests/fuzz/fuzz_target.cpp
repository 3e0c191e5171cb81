/*
 * Holds the list in which fuzz targets register themselves, and small helpers for them.
 */
#include "tests/fuzz/fuzz_target.h"

namespace fuzz {

// A local static is built on first call, so registrations run during static initialisation find
// the list ready, whatever the order of files.
std::vector<Target>& targets() {
    static std::vector<Target> registered;
    return registered;
}

namespace {
// Volatile, so the compiler must keep each write and the reads that feed it.
volatile uint32_t consumed = 0;
}  // namespace

void consume(int value) {
    consumed = consumed + static_cast<uint32_t>(value);
}

std::vector<Bytes> sampleAsItIs(const Bytes& sample) {
    return {sample};
}

}  // namespace fuzz
