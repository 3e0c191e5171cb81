// What each draw operation does to one pixel.
//
// An operation's `withRule` checks the parameter and then calls `draw` once, with a rule
// `(source, destination) -> new destination`, or not at all when nothing is to be drawn. Each rule
// is a type of its own, so every choice is made before the loop and the loop is compiled for it.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "hollin/gfx/blit/blend_tables.h"
#include "hollin/gfx/blit/fx_table.h"
#include "hollin/gfx/blit/pixel_format.h"

namespace pixel_rules {

inline constexpr int kFullStrength = 255;
// Strengths are divided by 256 although they stop at 255, so even the highest is slightly less
// than the whole: (255 * 31) >> 8 is 30, not 31. Rules that need an exact result at full strength
// test for kFullStrength first.
inline constexpr int kStrengthBits = 8;

// Zero is refused as well: mixing, adding or subtracting nothing would leave the destination as it
// is, so the loop can be skipped.
constexpr bool isStrength(int strength) {
    return strength >= 1 && strength <= kFullStrength;
}

/// The rule that works out each channel as `combine(channel, source, destination)`.
template <class Pixel, class Combine>
auto perChannel(Combine combine) {
    return [combine](Pixel s, Pixel d) { return combineChannels(s, d, combine); };
}

/// `alpha` 256ths of the source and the rest of the destination.
template <class Pixel>
auto alphaMix(int alpha) {
    return perChannel<Pixel>([alpha](auto, int s, int d) {
        // The two weights add up to 256, so the result cannot exceed the larger of the two inputs
        // and needs no clamp. With alpha 128, s = 31 and d = 0 it is 3968 >> 8 = 15; fractions are
        // dropped.
        return (alpha * s + ((1 << kStrengthBits) - alpha) * d) >> kStrengthBits;
    });
}

/// Adds `strength` 256ths of the source.
template <class Pixel>
auto scaledAdd(int strength) {
    return perChannel<Pixel>([strength](auto channel, int s, int d) {
        // The source is scaled before it is added, and the sum stops at the channel's maximum.
        // With strength 128, s = 20, d = 25 and a maximum of 31, 10 + 25 = 35 becomes 31.
        return std::min(channel.kMax, d + ((strength * s) >> kStrengthBits));
    });
}

template <class Pixel>
Pixel saturatingAdd(Pixel a, Pixel b) {
    // The clamp works on each channel by itself, because a plain sum of two packed pixels would
    // carry from a full channel into its neighbour.
    return combineChannels(
        a, b, [](auto channel, int x, int y) { return std::min(channel.kMax, x + y); });
}

struct Copy {
    template <class Pixel, class Draw>
    static void withRule(Draw draw) {
        draw([](Pixel s, Pixel) { return s; });
    }
};

struct Blend16 {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int level) {
        // The even mix needs no tables. Both pixels are halved before they are added, and the
        // declared return type brings the sum back to Pixel, since 16-bit operands are promoted to
        // int.
        if (level == kSixteenths / 2) {
            draw([](Pixel s, Pixel d) -> Pixel { return halvePixel(s) + halvePixel(d); });
        } else if (level >= 1 && level <= kBlendLevels) {
            // Table rows start at level 1, hence the `level - 1`. Levels outside the range fall
            // through without calling `draw`.
            const auto masks = tableFor<Pixel>(g_aBlend16Mask16, g_aBlend16Mask32)[level - 1];
            const auto shifts = g_aBlend16Shift[level - 1];
            draw([masks, shifts](Pixel s, Pixel d) {
                Pixel sum = 0;
                // Weights are built from shifted copies instead of multiplications: a copy shifted
                // by 1 plus one shifted by 2 makes three quarters. Each table row holds
                // kHalvingSteps entries for the destination, then as many for the source. The mask
                // has to come before the shift, while the bits are still in their own channel.
                for (int ofD = 0, ofS = kHalvingSteps; ofD < kHalvingSteps; ++ofD, ++ofS) {
                    sum += ((d & masks[ofD]) >> shifts[ofD]) + ((s & masks[ofS]) >> shifts[ofS]);
                }
                return sum;
            });
        }
    }
};

struct Blend256 {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int level) {
        if (isStrength(level)) {
            draw(alphaMix<Pixel>(level));
        }
    }
};

struct Add {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int strength) {
        // Full strength gets an exact sum, because scaledAdd would lose a little: a source channel
        // of 31 would add only 30.
        if (strength == kFullStrength) {
            draw([](Pixel s, Pixel d) { return saturatingAdd(s, d); });
        } else if (isStrength(strength)) {
            draw(scaledAdd<Pixel>(strength));
        }
    }
};

struct Sub {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int strength) {
        if (strength == kFullStrength) {
            draw(perChannel<Pixel>([](auto, int s, int d) { return std::max(0, d - s); }));
        } else if (isStrength(strength)) {
            draw(perChannel<Pixel>([strength](auto, int s, int d) {
                // With strength 128, s = 20 and d = 5 the difference 5 - 10 is negative and
                // becomes 0.
                return std::max(0, d - ((strength * s) >> kStrengthBits));
            }));
        }
    }
};

struct Shadow {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int level) {
        // Unlike a strength, a level counts from zero, and level 0 does draw.
        if (level < 0 || level >= kShadowLevels) {
            return;
        }
        const auto term = [](int index) {
            return [mask = tableFor<Pixel>(g_aShadowMask16, g_aShadowMask32)[index],
                    shift = g_aShadowShift[index]](Pixel d) { return (d & mask) >> shift; };
        };
        // Each level owns two neighbouring table entries, so level 3 uses 6 and 7. The source
        // colour is ignored; the source matters only through the colour key, which the caller of
        // the rule tests.
        draw([first = term(2 * level), second = term(2 * level + 1)](Pixel, Pixel d) -> Pixel {
            return first(d) + second(d);
        });
    }
};

struct Lighten {
    template <class Pixel, class Draw>
    static void withRule(Draw draw) {
        // Channels are chosen separately, so the result can be a colour found in neither pixel:
        // (10, 20, 5) and (12, 3, 5) give (12, 20, 5).
        draw(perChannel<Pixel>([](auto, int s, int d) { return std::max(s, d); }));
    }
};

struct Darken {
    template <class Pixel, class Draw>
    static void withRule(Draw draw) {
        draw(perChannel<Pixel>([](auto, int s, int d) { return std::min(s, d); }));
    }
};

struct Different {
    template <class Pixel, class Draw>
    static void withRule(Draw draw) {
        // The difference of two channel values cannot leave the channel's range, so no clamp is
        // needed. Equal pixels give black.
        draw(perChannel<Pixel>([](auto, int s, int d) { return std::abs(s - d); }));
    }
};

struct Negative {
    template <class Pixel, class Draw>
    static void withRule(Draw draw) {
        draw([](Pixel s, Pixel) -> Pixel { return static_cast<uint16_t>(~s); });
    }
};

/// The mean of the channels, taken on the scale of the red one.
struct Gray {
    template <class Pixel, class Draw>
    static void withRule(Draw draw) {
        using Format = PixelFormat<Pixel>;
        draw([](Pixel s, Pixel) {
            constexpr int kBits = Format::Red::kBits;
            constexpr int kRounding = 3;
            const int sum = Format::Red::of(s) +
                            rescaleBits<Format::Green::kBits, kBits>(Format::Green::of(s)) +
                            rescaleBits<Format::Blue::kBits, kBits>(Format::Blue::of(s)) +
                            kRounding;
            // A third is approximated by shifts as 1/4 + 1/16 + 1/64 = 21/64, and the rounding
            // term makes up for the shortfall. With 5-bit values, white is 3 * 31 + 3 = 96, which
            // gives 24 + 6 + 1 = 31, and black is 3, which gives 0.
            const int third = (sum >> 2) + (sum >> 4) + (sum >> 6);
            // The result is still on the red scale, so it is rescaled to the width of every
            // channel it is written to.
            return fromChannels<Pixel>([third](auto channel) {
                return rescaleBits<Format::Red::kBits, decltype(channel)::kBits>(third);
            });
        });
    }
};

struct Rgb {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int color) {
        // The colour is cast and not converted, so it must already be a pixel in the target's
        // format.
        draw([c = static_cast<Pixel>(color)](Pixel, Pixel) { return c; });
    }
};

struct RgbHalf {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int color) {
        // The colour is halved once, before the loop; only the source has to be halved for each
        // pixel.
        const Pixel half = halvePixel(static_cast<Pixel>(color));
        draw([half](Pixel s, Pixel) -> Pixel { return half + halvePixel(s); });
    }
};

struct RgbAdd {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int color) {
        // The colour is added to the source and the sum replaces the destination, which plays no
        // part.
        draw([c = static_cast<Pixel>(color)](Pixel s, Pixel) { return saturatingAdd(s, c); });
    }
};

struct RgbMulti {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int color) {
        draw([c = static_cast<Pixel>(color)](Pixel s, Pixel) {
            // The product is divided by a power of two and not by the channel's maximum, so
            // multiplying by white darkens slightly: (31 * 31) >> 5 is 30.
            return combineChannels(
                s, c, [](auto channel, int x, int y) { return (x * y) >> channel.kBits; });
        });
    }
};

struct Fx {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int table) {
        if (table < 0 || table >= kFxTableCount || g_pFxTable5 == nullptr) {
            return;
        }
        // The table pointer is read once, when the rule is made, so the table has to stay in place
        // until the loop ends.
        draw(perChannel<Pixel>([table, values = g_pFxTable5](auto channel, int s, int d) {
            constexpr int kBits = decltype(channel)::kBits;
            // Both channels are brought to the table's precision for the lookup, and the value
            // found is brought back to the channel's own. The destination comes before the source
            // in the index, so swapping them would look up another entry.
            const int index = fxTableIndex(table, rescaleBits<kBits, kFxChannelBits>(d),
                                           rescaleBits<kBits, kFxChannelBits>(s));
            return rescaleBits<kFxChannelBits, kBits>(values[index]);
        }));
    }
};

/// Where the two families of workers differ: a run-length image at full level is copied exactly...
struct Blend256OrCopy {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int level) {
        // Blend256 would still mix in one 256th of the destination at this level.
        if (level == kFullStrength) {
            Copy::withRule<Pixel>(draw);
        } else {
            Blend256::withRule<Pixel>(draw, level);
        }
    }
};

/// ...and a raw image with nothing to add is not drawn at all.
struct RgbAddUnlessBlack {
    template <class Pixel, class Draw>
    static void withRule(Draw draw, int color) {
        // RgbAdd with a zero colour would still copy the source over the destination; here the
        // destination keeps its pixels.
        if (color != 0) {
            RgbAdd::withRule<Pixel>(draw, color);
        }
    }
};

}  // namespace pixel_rules
