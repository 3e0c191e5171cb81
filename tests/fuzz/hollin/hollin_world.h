// What the football library needs around it to read and draw: made once for a whole fuzz run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hollin/gamesys/draw/graphics.h"
#include "tests/support/hollin/all_workers.h"
#include "tests/support/hollin/hollin_screen.h"
#include "tests/support/hollin/hollin_shell.h"

namespace fuzz {

/// The shell on the sample assets, a screen, every draw worker, and the drawing facade with the
/// sample font. The library's log is dropped.
class HollinWorld {
public:
    static HollinWorld& get();

    /// Makes the bytes both the asset and the private file of that name.
    void addFile(const std::string& name, const uint8_t* data, size_t size);

    support::HollinShell shell;
    support::HollinScreen screen;
    support::AllWorkers workers;
    CGsGraphics graphics{false, false};

private:
    HollinWorld();
};

}  // namespace fuzz
