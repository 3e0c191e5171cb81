/*
 * Builds, on first use, the one environment that the targets share, and gives it each input as a
 * named file.
 */
#include "tests/fuzz/hollin/hollin_world.h"

#include <cstdio>
#include <cstdlib>

#include "desktop/standin/standin.h"
#include "tests/support/files.h"

namespace fuzz {

HollinWorld& HollinWorld::get() {
    static HollinWorld world;
    return world;
}

HollinWorld::HollinWorld() {
    standin::setLogSink([](const std::string&, const std::string&) {});
    // These go in first, because the two font files named below are looked for among the sample
    // assets.
    shell.addSampleAssets();
    if (!graphics.CreateBFont("synGung9_11.ft2", "tahoma5_11.ft2", nullptr)) {
        std::fprintf(stderr, "the sample font is missing: build the release preset's data first\n");
        std::abort();
    }
}

void HollinWorld::addFile(const std::string& name, const uint8_t* data, size_t size) {
    shell.addAsset(name, support::JavaBytes(data, data + size));
    support::writeBytes(shell.privateFolder / name, {data, data + size});
}

}  // namespace fuzz
