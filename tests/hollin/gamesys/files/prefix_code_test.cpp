/*
 * Tests the prefix-code compressor by exact block bytes, by round trips and by damaged blocks. The
 * helpers encode and decode wrap the two calls and copy the result out of its kernel buffer, which
 * is released on return. For a refused block decode answers with no value, so the damage tests can
 * tell a refusal from empty data.
 */
#include "hollin/gamesys/files/prefix_code.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include "hollin/platform/mc/kernel.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes encode(const Bytes& data) {
    int size = 0;
    const KnlBuffer block(EncodeHuff(data.data(), static_cast<int>(data.size()), &size));
    return {block.get(), block.get() + size};
}

std::optional<Bytes> decode(const Bytes& block) {
    int size = -1;
    const KnlBuffer data(DecodeHuff(block.data(), block.size(), &size));
    // The size stays at -1 exactly when no data comes back; an empty result has size 0 and a
    // buffer.
    EXPECT_EQ(size == -1, !data);
    return data ? std::optional(Bytes(data.get(), data.get() + size)) : std::nullopt;
}

/// "abca", with the codes 0, 10 and 11.
const Bytes kHandMade = {'S', 'y', 'n', 'Z', 20, 0, 0,   0,   4,   0,
                         0,   0,   2,   2,   1,  2, 'a', 'b', 'c', 0b0'10'11'0'00};

TEST(PrefixCode, HelpersFindPowersOfTwoAndReadLittleEndian) {
    const struct {
        int x;
        bool up;
        int power;
    } powers[] = {{5, true, 8},
                  {5, false, 4},
                  {8, true, 8},
                  {8, false, 8},
                  {0, true, 1},
                  {0, false, 0},
                  {1 << 30, true, 1 << 30},
                  {(1 << 30) + 1, true, 0},
                  {INT32_MAX, false, 1 << 30}};
    for (const auto& c : powers) {
        EXPECT_EQ(UDPow(c.x, c.up), c.power) << c.x << (c.up ? " up" : " down");
    }
    EXPECT_EQ(GetPowOrd(8), 3);
    EXPECT_EQ(GetPowOrd(6), 0);
    EXPECT_EQ(GetPowOrd(1 << 30), 30);

    uint8_t bytes[6] = {};
    // The three low bytes go to offsets 1 to 3, giving 00 78 56 34, which read from offset 0, low
    // byte first, is 0x34567800.
    Val2Ptr(bytes, 1, 0x12345678, 3);
    EXPECT_EQ(Ptr2Val(bytes, 0, 4), 0x34567800);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(Ptr2Val(bytes, 1, 0), 0);
}

TEST(PrefixCode, BlocksHaveTheirLayout) {
    EXPECT_EQ(decode(kHandMade), (Bytes{'a', 'b', 'c', 'a'}));
    // The codes are 0 for a and 1 for b: aaab becomes 0001 and is filled up with zeros to 0x10.
    EXPECT_EQ(encode({'a', 'a', 'a', 'b'}),
              (Bytes{'S', 'y', 'n', 'Z', 19, 0, 0, 0, 4, 0, 0, 0, 1, 2, 2, 0, 'a', 'b', 0x10}));
    // Spans 4, 2 and 2 of 8: the codes 0, 10 and 11.
    EXPECT_EQ(encode({'a', 'b', 'a', 'c', 'a', 'b', 'a'}),
              (Bytes{'S',         'y', 'n', 'Z', 22,  0,   0,
                     0,           7,   0,   0,   0,   2,   3,
                     1,           2,   0,   'a', 'b', 'c', 0b0'10'0'11'0'1,
                     0b0'0'000000}));
}

TEST(PrefixCode, EveryInputComesBack) {
    std::vector<Bytes> inputs = {{}, {7}, Bytes(1000, 7), Bytes(256), Bytes(512)};
    std::iota(inputs[3].begin(), inputs[3].end(), 0);
    std::iota(inputs[4].begin(), inputs[4].end(), 0);
    std::mt19937 random(1);
    for (int round = 0; round < 600; ++round) {
        Bytes& input = inputs.emplace_back(1 + random() % (round % 2 != 0 ? 40 : 3000));
        const unsigned values = 1 + random() % 256;
        for (uint8_t& byte : input) {
            // Every third round spreads its values evenly; the others draw a new limit for each
            // byte, which favours low values.
            const unsigned limit = round % 3 == 0 ? values : 1 + random() % values;
            byte = static_cast<uint8_t>(random() % limit);
        }
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        ASSERT_EQ(decode(encode(inputs[i])), inputs[i]) << "input " << i;
    }
}

TEST(PrefixCode, CommonValuesGetShortCodes) {
    Bytes data(1024, 0);
    // The 64 values occur once each except 0, which fills 961 places; at one bit apiece those take
    // about 121 bytes.
    std::iota(data.begin(), data.begin() + 64, 0);
    // Codes of one length would need 768 bytes.
    EXPECT_LT(encode(data).size(), 400u);
}

TEST(PrefixCode, DamagedBlocksAreRefused) {
    for (size_t size = 0; size < kHandMade.size(); ++size) {
        EXPECT_FALSE(decode({kHandMade.begin(), kHandMade.begin() + size})) << size;
    }
    // With length 7 at offset 8 the last byte runs out, since its eight bits 0, 10, 11, 0, 0, 0
    // decode to six bytes. Three codes of one bit, at offset 14, cannot exist.
    const std::pair<size_t, uint8_t> damages[] = {{0, 's'},   {4, 13}, {4, 19}, {8, 7},
                                                  {11, 0x7F}, {12, 1}, {14, 3}};
    for (const auto& [offset, value] : damages) {
        Bytes block = kHandMade;
        block[offset] = value;
        EXPECT_FALSE(decode(block)) << offset;
    }
}

}  // namespace
