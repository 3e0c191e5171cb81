/*
 * Compares PngDecoder with libpng on generated pictures and then feeds it files that are
 * unsupported, damaged or cut. `noise` makes samples for a given Kind, which the encoder turns
 * into a file, while HandMadeFile spells out its chunks so that a test can break one field and
 * leave the rest consistent. Undamaged, that file is accepted in a test of its own, so a refusal
 * comes from the change.
 */
#include "ksr/engine/graphics/codecs/png_decoder.h"

#include <gmock/gmock.h>

#include <random>

#include "tests/support/ksr/picture_files.h"
#include "tests/support/long_runs.h"

namespace {

using support::FileBytes;
using testing::ElementsAre;

struct Kind {
    int colorType;
    int depth;
    int bytesPerPixel;  ///< As `PngSource` takes them.
};

constexpr Kind kSupportedKinds[] = {
    {PNG_COLOR_TYPE_RGB, 8, 3},     {PNG_COLOR_TYPE_RGBA, 8, 4},    {PNG_COLOR_TYPE_GA, 8, 2},
    {PNG_COLOR_TYPE_PALETTE, 8, 1}, {PNG_COLOR_TYPE_PALETTE, 4, 1}, {PNG_COLOR_TYPE_PALETTE, 2, 1},
    {PNG_COLOR_TYPE_PALETTE, 1, 1},
};

support::PngSource noise(Kind kind, int width, int height) {
    std::mt19937 random(width);
    const auto byte = [&] { return static_cast<uint8_t>(random()); };
    support::PngSource source;
    source.width = width;
    source.height = height;
    source.colorType = kind.colorType;
    source.depth = kind.depth;
    source.largestDataChunk = 50;
    for (int i = 0; i < width * height * kind.bytesPerPixel; ++i) {
        // A palette picture has one sample for each pixel at any depth: at depth 2 they are 0 to
        // 3, and the palette's 4 colours cover them all.
        source.samples.push_back(byte() % (1 << kind.depth));
    }
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        source.palette.resize(1 << kind.depth);
        for (png_color& color : source.palette) {
            color = {byte(), byte(), byte()};
        }
        // Only the first half of the colours gets an alpha; in PNG the rest are then opaque.
        source.paletteAlphas.resize(source.palette.size() / 2);
        std::generate(source.paletteAlphas.begin(), source.paletteAlphas.end(), byte);
    }
    return source;
}

std::optional<DecodedImage> decode(const FileBytes& file) {
    return PngDecoder().DecodeImage({file.data(), file.size()});
}

/// A file written byte by byte, with zeros for every checksum: two pixels of a 2-bit palette.
struct HandMadeFile {
    // Width 2 and height 1 in four bytes each, high byte first, then depth, colour type,
    // compression, filter and interlace methods.
    FileBytes header = {0, 0, 0, 2, 0, 0, 0, 1, 2, PNG_COLOR_TYPE_PALETTE, 0, 0, 0};
    FileBytes palette = {1, 2, 3, 4, 5, 6};
    FileBytes transparency = {0};
    // Filter 0, then two pixels from the high bits down: index 1, index 0.
    FileBytes lines = {0, 0b01'00'0000};

    FileBytes bytes() const {
        FileBytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        const auto add = [&](const char* type, const FileBytes& data) {
            file.insert(file.end(), {0, 0, 0, static_cast<uint8_t>(data.size())});
            file.insert(file.end(), type, type + 4);
            file.insert(file.end(), data.begin(), data.end());
            file.resize(file.size() + 4);
        };
        add("IHDR", header);
        add("PLTE", palette);
        add("tRNS", transparency);
        // Two bytes of zlib header, then the start of a final stored block: its 2-byte length and
        // a complement left at zero. The length follows `lines`, so a test that adds or drops a
        // byte still gets a whole stream, only with the wrong number of pixels.
        add("IDAT", {0, 0, 1, static_cast<uint8_t>(lines.size()), 0, 0, 0});
        // The compressed stream goes on behind this chunk, so the decoder has to join the data
        // across it.
        add("tEXt", {'x'});
        add("IDAT", lines);
        add("IDAT", {0, 0, 0, 0});
        add("IEND", {});
        return file;
    }
};

TEST(PngDecoderTest, AgreesWithLibpngOnEveryKindAndFilter) {
    for (const Kind kind : kSupportedKinds) {
        for (const int filters : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                                  PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
            // At 1 bit a pixel, width 5 leaves three bits of a line's byte unused, 16 fills two
            // bytes and 131 takes 17.
            for (const int width : {1, 5, 16, 131}) {
                SCOPED_TRACE(testing::Message()
                             << "type " << kind.colorType << ", depth " << kind.depth
                             << ", filters " << filters << ", width " << width);
                support::PngSource source = noise(kind, width, 19);
                source.filters = filters;
                const FileBytes file = encodePng(source);
                const std::optional<DecodedImage> image = decode(file);
                ASSERT_TRUE(image);
                ASSERT_EQ(image->width, width);
                ASSERT_EQ(image->pixels, support::decodeWithLibpng(file));
            }
        }
    }
}

TEST(PngDecoderTest, ReadsAHandMadeFileWithoutChecksums) {
    // Index 1 is (4, 5, 6) with no alpha of its own, index 0 is (1, 2, 3) with alpha 0; both come
    // out as BGRA.
    EXPECT_THAT(decode(HandMadeFile().bytes()).value().pixels,
                ElementsAre(6, 5, 4, 255, 3, 2, 1, 0));
}

TEST(PngDecoderTest, AcceptsTheBestCompressionThereIs) {
    // A picture of one colour packs close to deflate's limit of about 1032 to 1, so a check of the
    // picture's size against the file's must allow that much.
    EXPECT_TRUE(decode(support::plainPng(1024, 1024, 0)));
}

TEST(PngDecoderTest, RefusesUnsupportedKinds) {
    EXPECT_FALSE(decode(encodePng(noise({PNG_COLOR_TYPE_GRAY, 8, 1}, 4, 4))));
    EXPECT_FALSE(decode(encodePng(noise({PNG_COLOR_TYPE_RGB, 16, 6}, 4, 4))));
    support::PngSource interlaced = noise({PNG_COLOR_TYPE_RGB, 8, 3}, 1, 1);
    interlaced.interlace = PNG_INTERLACE_ADAM7;
    EXPECT_FALSE(decode(encodePng(interlaced)));
}

TEST(PngDecoderTest, RefusesDamagedFiles) {
    // The palette has two colours, so index 0b10 is one too high. The overflowing size is
    // 0x80000002 by 0x80000001.
    const std::pair<const char*, void (*)(HandMadeFile&)> cases[] = {
        {"no palette", [](HandMadeFile& file) { file.palette.clear(); }},
        {"an index beyond the palette", [](HandMadeFile& file) { file.lines[1] = 0b10'00'0000; }},
        {"filter 5", [](HandMadeFile& file) { file.lines[0] = 5; }},
        {"too few pixels", [](HandMadeFile& file) { file.lines.pop_back(); }},
        {"too many pixels", [](HandMadeFile& file) { file.lines.push_back(0); }},
        {"a short header", [](HandMadeFile& file) { file.header.pop_back(); }},
        {"no width", [](HandMadeFile& file) { file.header[3] = 0; }},
        {"a size that overflows",
         [](HandMadeFile& file) { file.header[0] = file.header[4] = 128; }},
        {"packed RGB", [](HandMadeFile& file) { file.header[9] = PNG_COLOR_TYPE_RGB; }},
    };
    for (const auto& [fault, damage] : cases) {
        HandMadeFile file;
        damage(file);
        EXPECT_FALSE(decode(file.bytes())) << fault;
    }
    FileBytes file = HandMadeFile().bytes();
    for (auto end = file.begin(); end != file.end(); ++end) {
        EXPECT_FALSE(decode({file.begin(), end})) << "cut at " << end - file.begin();
    }
    file[1] = 'p';
    EXPECT_FALSE(decode(file));
}

TEST(PngDecoderTest, RandomDamageGivesAWholePictureOrNone) {
    std::mt19937 random(1);
    for (const Kind kind : kSupportedKinds) {
        const FileBytes sound = encodePng(noise(kind, 9, 7));
        for (int round = 0; round < support::wholeOrSample(3000, 500); ++round) {
            FileBytes file = sound;
            const size_t position = random() % file.size();
            file[position] = static_cast<uint8_t>(random());
            if (const std::optional<DecodedImage> image = decode(file)) {
                // The damage may hit the header, so the size is taken from the decoded image and
                // not from `noise`.
                ASSERT_EQ(image->pixels.size(), 4u * image->width * image->height);
            }
        }
    }
}

}  // namespace
