// The two functions that libFuzzer calls, for a program with a single target.
//
// Run with FUZZ_SEEDS_INTO=FOLDER and sample files as arguments, the program only writes the inputs
// that the target's seeder makes of them into that folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/support/files.h"

namespace {

const fuzz::Target& onlyTarget() {
    if (fuzz::targets().size() != 1) {
        std::fprintf(stderr, "a fuzz program needs exactly one target, and has %zu\n",
                     fuzz::targets().size());
        std::abort();
    }
    return fuzz::targets().front();
}

void writeSeeds(const std::filesystem::path& folder, int count, char** files) {
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path sample = files[i];
        int number = 0;
        for (const fuzz::Bytes& seed : onlyTarget().seeder(support::readBytes(sample))) {
            const std::string name = sample.filename().string() + "." + std::to_string(number++);
            support::writeBytes(folder / name, seed);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (const char* folder = std::getenv("FUZZ_SEEDS_INTO")) {
        writeSeeds(folder, *argc - 1, *argv + 1);
        std::exit(0);
    }
    onlyTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    onlyTarget().entry(data, size);
    return 0;
}
