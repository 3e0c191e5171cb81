// The two pixel layouts, and arithmetic that works on either.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "hollin/platform/mc/frame_buffer.h"

/// Six bits of red, six of green and four of blue in the low half; the high half is 0.
using Pixel32 = uint32_t;

template <int Shift, int Bits>
struct Channel {
    static constexpr int kShift = Shift;
    static constexpr int kBits = Bits;
    static constexpr int kMax = (1 << Bits) - 1;

    static constexpr int of(uint32_t pixel) { return static_cast<int>((pixel >> Shift) & kMax); }
};

/// A weight in sixteenths is a sum of a half, a quarter, an eighth and a sixteenth.
inline constexpr int kHalvingSteps = 4;
inline constexpr int kSixteenths = 16;

/// Entry k - 1 of `kHalvingMasks` clears the bits that a shift by k would carry into the next
/// channel, so that one shift divides all three.
template <class Pixel>
struct PixelFormat;

template <>
struct PixelFormat<Pixel16> {
    using Red = Channel<11, 5>;
    using Green = Channel<5, 6>;
    using Blue = Channel<0, 5>;
    static constexpr std::array<Pixel16, kHalvingSteps> kHalvingMasks{0xF7DE, 0xE79C, 0xC718,
                                                                      0x8610};
    static constexpr Pixel16 fromPalette(Pixel16 color) { return color; }
};

template <>
struct PixelFormat<Pixel32> {
    using Red = Channel<10, 6>;
    using Green = Channel<4, 6>;
    using Blue = Channel<0, 4>;
    static constexpr std::array<Pixel32, kHalvingSteps> kHalvingMasks{0x2FBEF, 0xF3CF, 0xE38E,
                                                                      0xC30C};
    static constexpr Pixel32 fromPalette(Pixel16 color) {
        return (color & 0xF800u) | ((color & 0x07FFu) >> 1);
    }
};

/// The pixel whose channels are `valueOf(channel)`.
template <class Pixel, class ValueOf>
constexpr Pixel fromChannels(ValueOf valueOf) {
    using Format = PixelFormat<Pixel>;
    const auto placed = [&](auto channel) { return valueOf(channel) << channel.kShift; };
    return static_cast<Pixel>(placed(typename Format::Red()) | placed(typename Format::Green()) |
                              placed(typename Format::Blue()));
}

/// The pixel whose channels are `combine(channel, value in a, value in b)`.
template <class Pixel, class Combine>
constexpr Pixel combineChannels(Pixel a, Pixel b, Combine combine) {
    return fromChannels<Pixel>(
        [&](auto channel) { return combine(channel, channel.of(a), channel.of(b)); });
}

/// A value of `FromBits` bits on the scale of `ToBits` bits.
template <int FromBits, int ToBits>
constexpr int rescaleBits(int value) {
    if constexpr (FromBits >= ToBits) {
        return value >> (FromBits - ToBits);
    } else {
        return value << (ToBits - FromBits);
    }
}

/// Whether the term `pixel / 2^step` is a part of `weight` sixteenths.
constexpr bool hasHalvingTerm(int weight, int step) {
    return (weight & (kSixteenths >> step)) != 0;
}

/// `weight` sixteenths (0-15) of every channel; each term rounds down by itself.
template <class Pixel>
constexpr Pixel scalePixel(Pixel pixel, int weight) {
    const auto term = [&](int step) -> Pixel {
        const Pixel mask = PixelFormat<Pixel>::kHalvingMasks[step - 1];
        return hasHalvingTerm(weight, step) ? (pixel & mask) >> step : 0;
    };
    return static_cast<Pixel>(term(1) + term(2) + term(3) + term(4));
}

template <class Pixel>
constexpr Pixel halvePixel(Pixel pixel) {
    return scalePixel(pixel, kSixteenths / 2);
}

/// Calls `use` with the pixels of `buffer` in their own type; not at all at other depths than 16
/// and 32 bits.
template <class Use>
void withTypedPixels(const _MC_GrpFrameBuffer& buffer, Use use) {
    if (buffer.pixels == nullptr) {
        return;
    }
    if (buffer.bitsPerPixel == 16) {
        use(buffer.pixels);
    } else if (buffer.bitsPerPixel == 32) {
        use(reinterpret_cast<Pixel32*>(buffer.pixels));
    }
}
