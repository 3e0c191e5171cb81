/*
 * Tints the main screen with one colour, two pixels per 32-bit word, and writes each pair back in
 * place.
 */
#include "hollin/gamesys/shared/screen_blend.h"

#include <cstring>

#include "hollin/platform/runtime/screen_buffer.h"

namespace {

constexpr int kAlphaBits = 5;
constexpr int kOpaque = 1 << kAlphaBits;
// Every other channel of a pair of pixels, which leaves each room to be multiplied.
constexpr uint32_t kEvenChannels = 0x07E0F81F;
constexpr uint32_t kOddChannels = 0xF81F07E0;
constexpr uint32_t kWithoutLowBits = 0xF7DEF7DE;

// Without its low bit no channel shifts into its neighbour. Two channels of 31 give 15 + 15 = 30.
uint32_t average(uint32_t a, uint32_t b) {
    return ((a & kWithoutLowBits) >> 1) + ((b & kWithoutLowBits) >> 1);
}

}  // namespace

// `alpha` must lie between 0 and 32. A channel going from 0 to 31 at 8 gives 248 / 32 = 7.
uint32_t PutAlphaPixel(uint32_t a, uint32_t b, int alpha) {
    const auto mix = [alpha](uint32_t from, uint32_t to) {
        return from * static_cast<uint32_t>(kOpaque - alpha) + to * static_cast<uint32_t>(alpha);
    };
    const uint32_t even = mix(a & kEvenChannels, b & kEvenChannels) >> kAlphaBits;
    // The top channel reaches bit 31, so these are shifted down before the multiplication, which
    // puts them back in place.
    const uint32_t odd = mix((a & kOddChannels) >> kAlphaBits, (b & kOddChannels) >> kAlphaBits);
    return (even & kEvenChannels) | (odd & kOddChannels);
}

void DoScreenHalfBlend(uint16_t colour, int alpha) {
    const CGcxScreenBuffer& screen = *GcxGetMainScreenBuffer();
    const _MC_GrpFrameBuffer& buffer = *screen.frameBuffer;
    const uint32_t colours = uint32_t{colour} << 16 | colour;
    // An odd last pixel stays unmixed.
    for (int i = screen.topRows * buffer.width; i + 1 < buffer.height * buffer.width; i += 2) {
        uint32_t pair = 0;
        std::memcpy(&pair, buffer.pixels + i, sizeof pair);
        pair = alpha == kOpaque / 2 ? average(pair, colours) : PutAlphaPixel(pair, colours, alpha);
        std::memcpy(buffer.pixels + i, &pair, sizeof pair);
    }
}
