/*
 * Precomputes four brightening formulas for every pair of five-bit values, 4 * 32 * 32 = 4096
 * bytes in one block. `MakeFxTable` fills it once, and `ClearFxTable` frees it so that it can be
 * made again.
 */
#include "hollin/gfx/blit/fx_table.h"

#include <algorithm>
#include <new>

namespace {

constexpr int kFull = kFxValues - 1;

// `source` is at most 31, so the divisor is at least 1. 7 dodged by 16 gives 31 * 8 / 16 = 15.
int dodge(int destination, int source) {
    return kFull * (destination + 1) / (kFxValues - source);
}

int screen(int destination, int source) {
    return kFull - (kFull - destination) * (kFull - source) / kFull;
}

// May pass 31: for 15 and 15, `screen` gives 23, and 23 + 11 = 34.
int strongScreen(int destination, int source) {
    const int screened = screen(destination, source);
    return screened + screened * source / kFull;
}

int symmetricDodge(int destination, int source) {
    return kFxValues * std::max(destination, source) / (kFxValues - std::min(destination, source));
}

constexpr int (*kFormulas[kFxTableCount])(int, int) = {dodge, screen, strongScreen, symmetricDodge};

}  // namespace

uint8_t* g_pFxTable5 = nullptr;

void MakeFxTable() {
    if (g_pFxTable5 != nullptr) {
        return;
    }
    g_pFxTable5 = new (std::nothrow) uint8_t[kFxTableCount * kFxValues * kFxValues];
    if (g_pFxTable5 == nullptr) {
        return;
    }
    for (int table = 0; table < kFxTableCount; ++table) {
        for (int destination = 0; destination < kFxValues; ++destination) {
            for (int source = 0; source < kFxValues; ++source) {
                // Capped before the cast, since `dodge(31, 31)` is 992 and would wrap in a byte.
                g_pFxTable5[fxTableIndex(table, destination, source)] =
                    static_cast<uint8_t>(std::min(kFull, kFormulas[table](destination, source)));
            }
        }
    }
}

void ClearFxTable() {
    delete[] g_pFxTable5;
    g_pFxTable5 = nullptr;
}
