// The lookup tables of `DRAWOP_FX`: four ways to brighten a five-bit channel by another.
#pragma once

#include <cstdint>

inline constexpr int kFxTableCount = 4;
inline constexpr int kFxChannelBits = 5;
inline constexpr int kFxValues = 1 << kFxChannelBits;

constexpr int fxTableIndex(int table, int destination, int source) {
    return (table * kFxValues + destination) * kFxValues + source;
}

/// Null until `MakeFxTable`; the FX workers draw nothing until then.
extern uint8_t* g_pFxTable5;

void MakeFxTable();
void ClearFxTable();
