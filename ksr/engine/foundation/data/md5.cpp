/*
 * Computes an MD5 digest over input that may arrive in pieces of any size. A context carries the
 * byte total, the running state and a partly filled block from call to call. `md5_starts` must
 * come first; `md5_update` then cuts the input into blocks for `md5_process`, and `md5_finish`
 * feeds the padding and the length through that same path before it writes the state out.
 */
#include "ksr/engine/foundation/data/md5.h"

#include <algorithm>

namespace md5 {
namespace {

constexpr int kRounds = 4;
constexpr int kStepsPerRound = 16;
constexpr size_t kBitCountSize = 8;

/// The fractions of |sin(step + 1)|, in 32 bits.
constexpr uint32_t kSines[kRounds * kStepsPerRound] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// What sets one round apart: its mixing function, the order in which it reads the block's 16
// words, and four rotations used in turn.
struct Round {
    uint32_t (*mix)(uint32_t b, uint32_t c, uint32_t d);
    int firstWord;
    int wordStride;
    std::array<int, 4> rotations;
};

constexpr Round kRoundRules[kRounds] = {
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

uint32_t rotateLeft(uint32_t value, int bits) {
    return value << bits | value >> (32 - bits);
}

uint32_t wordAt(const uint8_t* block, int index) {
    const uint8_t* bytes = block + index * sizeof(uint32_t);
    // The top byte is widened first, because as an int its shift by 24 could run into the sign
    // bit.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
}

template <class Unsigned>
void storeLittleEndian(Unsigned value, uint8_t* bytes) {
    for (size_t i = 0; i < sizeof value; ++i) {
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

}  // namespace

void md5_starts(md5_context* context) {
    context->total = 0;
    context->state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void md5_process(md5_context* context, const uint8_t block[kBlockSize]) {
    std::array<uint32_t, 4> state = context->state;
    const uint32_t* sine = kSines;
    for (const Round& round : kRoundRules) {
        for (int step = 0; step < kStepsPerRound; ++step) {
            const auto [a, b, c, d] = state;
            // The second round, for example, reads words 1, 6, 11 and then (1 + 3 * 5) % 16 = 0.
            const int word = (round.firstWord + step * round.wordStride) % kStepsPerRound;
            const uint32_t sum = a + round.mix(b, c, d) + wordAt(block, word) + *sine++;
            state = {d, b + rotateLeft(sum, round.rotations[step % round.rotations.size()]), b, c};
        }
    }
    // The block's result is added to the state from before it, which chains the blocks together.
    for (size_t i = 0; i < state.size(); ++i) {
        context->state[i] += state[i];
    }
}

void md5_update(md5_context* context, const uint8_t* bytes, size_t length) {
    while (length > 0) {
        const size_t buffered = context->total % kBlockSize;
        const size_t taken = std::min(length, kBlockSize - buffered);
        // A whole block can only be taken when nothing is buffered, so it is processed in place
        // without a copy.
        if (taken == kBlockSize) {
            md5_process(context, bytes);
        } else {
            std::copy_n(bytes, taken, context->buffer.begin() + buffered);
            if (buffered + taken == kBlockSize) {
                md5_process(context, context->buffer.data());
            }
        }
        // `buffered` is derived from the total, so the total must grow by just what was consumed.
        context->total += taken;
        bytes += taken;
        length -= taken;
    }
}

void md5_finish(md5_context* context, uint8_t digest[kDigestSize]) {
    static constexpr uint8_t kPadding[kBlockSize] = {0x80};
    uint8_t bitCount[kBitCountSize];
    // Stored before the padding goes in, since `md5_update` would count those bytes too.
    storeLittleEndian(context->total * 8, bitCount);
    // Pads until 8 bytes are left in a block. After 3 bytes it adds 64 - 11 = 53, and 3 + 53 + 8 =
    // 64. After 56 it adds a full 64, so at least the 0x80 byte always goes in.
    md5_update(context, kPadding, kBlockSize - (context->total + kBitCountSize) % kBlockSize);
    md5_update(context, bitCount, kBitCountSize);
    for (size_t i = 0; i < context->state.size(); ++i) {
        storeLittleEndian(context->state[i], digest + i * sizeof(uint32_t));
    }
}

}  // namespace md5
