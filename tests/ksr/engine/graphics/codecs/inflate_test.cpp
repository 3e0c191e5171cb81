/*
 * Holds the Inflate class to zlib's behaviour. Random but repeatable text is packed by zlib in
 * several block kinds and wrappings, and `inflated` unpacks it through the chosen method, giving
 * nullopt for a refusal and an empty vector for an empty text. Streams that zlib would not write
 * are spelled out in digits and packed by bitsOf. Where damage leaves the outcome open, zlib
 * itself decides what is right.
 */
#include "ksr/engine/graphics/codecs/inflate.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <random>
#include <string>

#include "tests/support/long_runs.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing::Optional;

// zlib reads a negative window size as a stream without header or checksum, and 16 added to it as
// the gzip format.
constexpr int kRawStream = -MAX_WBITS;
constexpr int kGzipMember = MAX_WBITS + 16;

/// Skewed, so that some codes come out long, and with repeats from near and far.
Bytes sampleText(size_t size) {
    std::mt19937 random(7);
    Bytes text;
    while (text.size() < size) {
        // The distance is 1 to 32,768, deflate's whole window, and a repeat may run to 299 bytes,
        // past its longest match of 258. Repeats are added whole, so the text can outgrow `size`;
        // callers go by text.size().
        const size_t distance = 1 + random() % (size_t{1} << random() % 16);
        const bool repeats = random() % 16 == 0 && distance <= text.size();
        for (size_t length = repeats ? random() % 300 : 0; length > 0; --length) {
            text.push_back(text[text.size() - distance]);
        }
        const unsigned bits = random() % 9;
        text.push_back(static_cast<uint8_t>(random() % (1u << bits)));
    }
    return text;
}

/// A flush in the middle adds an empty stored block.
Bytes deflateWithZlib(Bytes text, int level, int strategy, int wrapping,
                      gz_header* header = nullptr) {
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, wrapping, MAX_MEM_LEVEL, strategy);
    // Only a gzip stream takes a header; for the others zlib returns an error here and changes
    // nothing.
    deflateSetHeader(&stream, header);
    Bytes packed(2 * text.size() + 100);
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    stream.next_in = text.data();
    stream.avail_in = static_cast<uInt>(text.size() / 2);
    deflate(&stream, Z_SYNC_FLUSH);
    stream.avail_in = static_cast<uInt>(text.size() - text.size() / 2);
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<Bytes> inflated(const Bytes& packed, size_t capacity,
                              decltype(&Inflate::Uncompress) method = &Inflate::Uncompress) {
    Bytes text(capacity);
    const auto size = (Inflate().*method)(text.data(), capacity, {packed.data(), packed.size()});
    text.resize(size.value_or(0));
    return size ? std::optional(text) : std::nullopt;
}

/// From digits in the order of the stream; spaces are for the reader.
Bytes bitsOf(const std::string& digits) {
    Bytes bytes;
    int count = 0;
    for (const char digit : digits) {
        if (digit != ' ') {
            bytes.resize(count / 8 + 1);
            // The first digit of a byte is its lowest bit, so "1 10 10010001" becomes 0x4B, 0x04.
            // The ninth digit opens a new byte.
            bytes.back() |= (digit - '0') << count++ % 8;
        }
    }
    return bytes;
}

constexpr std::pair<int, int> kLevelsAndStrategies[] = {
    {Z_NO_COMPRESSION, Z_DEFAULT_STRATEGY},
    {Z_BEST_COMPRESSION, Z_FIXED},
    {Z_BEST_COMPRESSION, Z_DEFAULT_STRATEGY},
    {Z_BEST_SPEED, Z_HUFFMAN_ONLY},
    {Z_BEST_SPEED, Z_RLE},
};

TEST(InflateTest, AgreesWithZlibOnEveryBlockKind) {
    // 400,000 bytes exceed both the 32,768-byte window and the 65,535 bytes of one stored block.
    for (const size_t size : {0, 1, 300, 400'000}) {
        const Bytes text = sampleText(size);
        for (const auto& [level, strategy] : kLevelsAndStrategies) {
            const Bytes packed = deflateWithZlib(text, level, strategy, MAX_WBITS);
            EXPECT_TRUE(inflated(packed, text.size(), &Inflate::ZLibUncompress) == text)
                << size << " bytes, level " << level << ", strategy " << strategy;
        }
    }
}

TEST(InflateTest, RefusesEveryCutAndAnOutputThatIsTooSmall) {
    const Bytes text = sampleText(1000);
    for (const auto& [level, strategy] : kLevelsAndStrategies) {
        const Bytes packed = deflateWithZlib(text, level, strategy, MAX_WBITS);
        EXPECT_FALSE(inflated(packed, text.size() - 1, &Inflate::ZLibUncompress));
        // Each proper prefix must fail, the empty one included; the last four have all the
        // compressed data and lack only checksum bytes.
        for (auto end = packed.begin(); end != packed.end(); ++end) {
            ASSERT_FALSE(inflated({packed.begin(), end}, text.size(), &Inflate::ZLibUncompress));
        }
    }
}

TEST(InflateTest, AMatchMayOverlapItsOwnOutput) {
    // Final, fixed; "a"; length 10; distance 1; end.
    EXPECT_THAT(inflated(bitsOf("1 10 10010001 0001000 00000 0000000"), 11),
                Optional(Bytes(11, 'a')));
}

TEST(InflateTest, RefusesWhatTheFormatForbids) {
    // In the repeat of no length, the first symbol asks to copy the previous length and there is
    // none. In the last case two runs of 138 zeros make 276 lengths, where the header announces
    // 257 + 1 = 258.
    const std::pair<const char*, const char*> cases[] = {
        {"block type 3", "1 11"},
        {"a distance before the start", "1 10 10010001 0001000 00001 0000000"},
        {"length code 286", "1 10 10010001 11000110 00000 0000000"},
        {"distance code 30", "1 10 10010001 0001000 11110 0000000"},
        {"three codes of one bit", "1 01 00000 00000 0000 100 100 100 000"},
        {"a repeat of no length", "1 01 00000 00000 0000 100 100 000 000 0 00"},
        {"more lengths than symbols", "1 01 00000 00000 0000 000 100 100 000 1 1111111 1 1111111"},
    };
    for (const auto& [fault, digits] : cases) {
        Bytes stream = bitsOf(digits);
        // Zeros follow the fault, so the refusal is not owed to the stream running out.
        stream.resize(100);
        EXPECT_FALSE(inflated(stream, 1000)) << fault;
    }
}

TEST(InflateTest, DamageThatZlibAcceptsInflatesAlike) {
    const Bytes text = sampleText(3000);
    const Bytes sound = deflateWithZlib(text, Z_BEST_COMPRESSION, Z_DEFAULT_STRATEGY, kRawStream);
    std::mt19937 random(1);
    for (int round = 0; round < support::wholeOrSample(5000, 1000); ++round) {
        Bytes packed = sound;
        const size_t bit = random() % (8 * packed.size());
        packed[bit / 8] ^= 1 << bit % 8;
        Bytes expected(2 * text.size());
        const std::optional<Bytes> ours = inflated(packed, expected.size());

        z_stream stream{};
        inflateInit2(&stream, kRawStream);
        stream.next_in = packed.data();
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = expected.data();
        stream.avail_out = static_cast<uInt>(expected.size());
        // Output beyond twice the text's size also counts as refused, since inflate then stops
        // short of Z_STREAM_END.
        const bool accepted = inflate(&stream, Z_FINISH) == Z_STREAM_END;
        expected.resize(stream.total_out);
        inflateEnd(&stream);
        // A raw stream has no checksum, so zlib accepts some of the damage; then the bytes must
        // agree. Where zlib refuses, either answer passes.
        ASSERT_TRUE(!accepted || ours == expected) << "bit " << bit;
    }
}

TEST(InflateTest, SkipsEveryPartOfAGzipHeader) {
    Bytef extra[] = {1, 0, 2};
    Bytef name[] = "name";
    Bytef comment[] = "comment";
    gz_header plain{};
    gz_header full{};
    full.extra = extra;
    full.extra_len = sizeof extra;
    full.name = name;
    full.comment = comment;
    // This adds a checksum of the header, two more bytes to skip.
    full.hcrc = 1;

    const Bytes text = sampleText(70'000);
    for (gz_header* header : {&plain, &full}) {
        const Bytes member =
            deflateWithZlib(text, Z_BEST_SPEED, Z_DEFAULT_STRATEGY, kGzipMember, header);
        EXPECT_EQ(Inflate::GetGzipUncompressedSize({member.data(), member.size()}), text.size());
        EXPECT_TRUE(inflated(member, text.size(), &Inflate::GzipUncompress) == text);
        // A member needs 10 bytes of header and 8 of trailer, so 17 are too few.
        EXPECT_FALSE(
            inflated({member.begin(), member.begin() + 17}, 100, &Inflate::GzipUncompress));
    }
}

}  // namespace
