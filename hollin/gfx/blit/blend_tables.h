// The mask-and-shift terms of the blend and shadow operations. A term of mask 0 adds nothing.
#pragma once

#include <array>

#include "hollin/gfx/blit/pixel_format.h"

inline constexpr int kBlendLevels = 15;
inline constexpr int kShadowLevels = 4;

/// Row `level` - 1 has the destination's terms, then the source's.
template <class Entry>
using BlendTable = std::array<std::array<Entry, 2 * kHalvingSteps>, kBlendLevels>;

template <class Entry>
constexpr BlendTable<Entry> makeBlendTable(const std::array<Entry, kHalvingSteps>& byStep) {
    BlendTable<Entry> table{};
    for (int level = 1; level <= kBlendLevels; ++level) {
        for (int step = 1; step <= kHalvingSteps; ++step) {
            const Entry entry = byStep[step - 1];
            auto& row = table[level - 1];
            row[step - 1] = hasHalvingTerm(kSixteenths - level, step) ? entry : 0;
            row[kHalvingSteps + step - 1] = hasHalvingTerm(level, step) ? entry : 0;
        }
    }
    return table;
}

inline constexpr auto g_aBlend16Mask16 = makeBlendTable(PixelFormat<Pixel16>::kHalvingMasks);
inline constexpr auto g_aBlend16Mask32 = makeBlendTable(PixelFormat<Pixel32>::kHalvingMasks);
inline constexpr auto g_aBlend16Shift = makeBlendTable<uint8_t>({1, 2, 3, 4});

/// Two terms for each level: nothing, a quarter, a half, and a half and a quarter.
template <class Entry>
constexpr std::array<Entry, 2 * kShadowLevels> makeShadowTable(
    const std::array<Entry, kHalvingSteps>& byStep) {
    const Entry half = byStep[0];
    const Entry quarter = byStep[1];
    return {0, 0, quarter, 0, half, 0, half, quarter};
}

inline constexpr auto g_aShadowMask16 = makeShadowTable(PixelFormat<Pixel16>::kHalvingMasks);
inline constexpr auto g_aShadowMask32 = makeShadowTable(PixelFormat<Pixel32>::kHalvingMasks);
inline constexpr auto g_aShadowShift = makeShadowTable<uint8_t>({1, 2, 3, 4});

/// Of a table's two versions, the one for `Pixel`.
template <class Pixel, class Table16, class Table32>
constexpr const auto& tableFor(const Table16& table16, const Table32& table32) {
    if constexpr (std::is_same_v<Pixel, Pixel16>) {
        return table16;
    } else {
        return table32;
    }
}
