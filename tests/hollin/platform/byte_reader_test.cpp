/*
 * Checks a bounds-checked reader over one nine-byte table: values decode in little-endian order,
 * and the first failed read makes all the later calls shown fail too.
 */
#include "hollin/platform/runtime/byte_reader.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kBytes[] = {0xFF, 0x34, 0x12, 0x78, 0x56, 0x34, 0x92, 0xFE, 0xFF};

TEST(ByteReader, ReadsLittleEndianAtAnyAlignment) {
    ByteReader reader(kBytes, sizeof kBytes);
    EXPECT_EQ(reader.s8(), -1);
    EXPECT_EQ(reader.u16(), 0x1234);
    EXPECT_EQ(reader.u32(), 0x92345678u);
    EXPECT_EQ(reader.s16(), -2);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(ByteReader, FailureSticks) {
    ByteReader reader(kBytes, 3);
    EXPECT_EQ(reader.u32(), 0u);
    EXPECT_FALSE(reader.seek(0));
    EXPECT_EQ(reader.u8(), 0);
    EXPECT_EQ(reader.bytes(0), nullptr);
    EXPECT_FALSE(reader.slice(0).ok());
}

// From position 1, adding UINT64_MAX would wrap to 0, and 1 << 32 cut to 32 bits is 0, so either
// count could slip past a careless bounds check.
TEST(ByteReader, HugeCountsDoNotWrap) {
    for (const uint64_t count : {UINT64_MAX, uint64_t{1} << 32}) {
        ByteReader reader(kBytes, sizeof kBytes);
        reader.u8();
        EXPECT_EQ(reader.bytes(count), nullptr);
    }
}

TEST(ByteReader, SliceEndsAtItsOwnLimit) {
    ByteReader reader(kBytes, sizeof kBytes);
    reader.skip(1);
    // The slice has its own limit and failure state, while the parent moves past it and reads on.
    ByteReader part = reader.slice(2);
    EXPECT_EQ(part.u16(), 0x1234);
    uint8_t out = 7;
    EXPECT_FALSE(part.read(&out, 1));
    EXPECT_EQ(out, 7);
    EXPECT_EQ(reader.u8(), 0x78);
}

}  // namespace
