/*
 * Turns a PNG file held in memory into rows of B, G, R, A bytes. The file is first split into
 * chunks, then the header is checked, the joined image data is inflated, and each line is
 * unfiltered and converted in turn. Header, palette and transparency are kept as views into the
 * caller's file, which must therefore outlive the decoding. Lines and finished pixels share one
 * buffer, so the offsets in its layout and the top-down row order depend on each other. A failure
 * at any stage gives an empty result.
 */
#include "ksr/engine/graphics/codecs/png_decoder.h"

#include <algorithm>
#include <string_view>

#include "ksr/engine/graphics/codecs/png_filters.h"

namespace {

enum ColorType : uint8_t {
    COLOR_RGB = 2,
    COLOR_PALETTE = 3,
    COLOR_GREY_ALPHA = 4,
    COLOR_RGB_ALPHA = 6,
};

constexpr size_t kChunkTypeSize = 4;
constexpr size_t kChunkCrcSize = 4;
constexpr size_t kPaletteEntrySize = 3;
constexpr int kByteDepth = 8;
constexpr uint8_t kOpaque = 255;
/// No deflate stream expands more than this, so a short file cannot make us allocate much.
constexpr size_t kHighestCompression = 1032;

struct Chunks {
    ByteView header;
    ByteView palette;
    ByteView transparency;
    std::vector<uint8_t> imageData;
};

struct Header {
    int width = 0;
    int height = 0;
    int depth = 0;
    uint8_t colorType = 0;

    /// 0 for a colour type that is not supported.
    int channels() const {
        switch (colorType) {
            case COLOR_PALETTE:
                return 1;
            case COLOR_GREY_ALPHA:
                return 2;
            case COLOR_RGB:
                return 3;
            case COLOR_RGB_ALPHA:
                return 4;
            default:
                return 0;
        }
    }

    bool hasSupportedSamples() const {
        const bool isPacked = depth == 1 || depth == 2 || depth == 4;
        // Depths below 8 are accepted for palette pictures only, so a pixel of several channels
        // has one byte per channel.
        return channels() != 0 && (depth == kByteDepth || (isPacked && colorType == COLOR_PALETTE));
    }

    // Rounds up to whole bytes: 10 palette pixels of depth 1 take (10 + 7) / 8 = 2 bytes.
    size_t rowBytes() const { return (width * channels() * depth + kByteDepth - 1) / kByteDepth; }
};

std::optional<Chunks> readChunks(ByteView file) {
    ByteReader reader(file);
    const ByteView signature = reader.take(PngDecoder::cSignature.size());
    // The failure check comes first, because the comparison reads eight bytes from the view.
    if (reader.failed() ||
        !std::equal(PngDecoder::cSignature.begin(), PngDecoder::cSignature.end(), signature.data)) {
        return std::nullopt;
    }
    Chunks chunks;
    // The joined image data cannot be longer than the file it comes from, so the appends below
    // never reallocate.
    chunks.imageData.reserve(file.size);
    for (;;) {
        const uint32_t length = reader.bigEndian(sizeof(uint32_t));
        const ByteView typeBytes = reader.take(kChunkTypeSize);
        const ByteView data = reader.take(length);
        reader.take(kChunkCrcSize);
        // One check covers all four reads, and it must pass before the type or data is used. A
        // file that ends without IEND also leaves the loop here.
        if (reader.failed()) {
            return std::nullopt;
        }
        const std::string_view type(reinterpret_cast<const char*>(typeBytes.data), typeBytes.size);
        // A repeated header, palette or transparency chunk replaces the earlier one, while IDAT
        // chunks are joined in file order, as they form a single stream. Other types are skipped.
        if (type == "IHDR") {
            chunks.header = data;
        } else if (type == "PLTE") {
            chunks.palette = data;
        } else if (type == "tRNS") {
            chunks.transparency = data;
        } else if (type == "IDAT") {
            chunks.imageData.insert(chunks.imageData.end(), data.data, data.data + data.size);
        } else if (type == "IEND") {
            return chunks;
        }
    }
}

std::optional<Header> readHeader(ByteView chunk) {
    ByteReader reader(chunk);
    const uint32_t width = reader.bigEndian(sizeof(uint32_t));
    const uint32_t height = reader.bigEndian(sizeof(uint32_t));
    const uint8_t depth = reader.byte();
    const uint8_t colorType = reader.byte();
    // Three one-byte fields are read as one number, so a single comparison with zero rejects other
    // compression or filter methods and interlacing.
    const uint32_t compressionFilterAndInterlace = reader.bigEndian(3);
    if (reader.failed() || compressionFilterAndInterlace != 0 ||
        !isSupportedPictureSize(width, height)) {
        return std::nullopt;
    }
    // Width and height are narrowed to int only after the size check has seen their full unsigned
    // values.
    const Header header{static_cast<int>(width), static_cast<int>(height), depth, colorType};
    return header.hasSupportedSamples() ? std::optional(header) : std::nullopt;
}

void putPixel(uint8_t* output, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    output[0] = blue;
    output[1] = green;
    output[2] = red;
    output[3] = alpha;
}

/// False when an index lies beyond the palette.
bool convertPaletteRow(const Header& header, const Chunks& chunks, const uint8_t* row,
                       uint8_t* output) {
    // An incomplete last entry is dropped by the division. Without a palette there are 0 entries,
    // so the first pixel fails.
    const size_t entries = chunks.palette.size / kPaletteEntrySize;
    const unsigned mask = (1u << header.depth) - 1;
    for (int x = 0; x < header.width; ++x, output += kBytesPerDecodedPixel) {
        const int bit = x * header.depth;
        // The leftmost pixel sits in the highest bits. With depth 2 and x = 5, bit is 10, so byte
        // 1 is shifted right by 8 - 2 - 2 = 4 and masked with 3.
        const size_t index =
            row[bit / kByteDepth] >> (kByteDepth - header.depth - bit % kByteDepth) & mask;
        if (index >= entries) {
            return false;
        }
        const uint8_t* color = chunks.palette.data + index * kPaletteEntrySize;
        const ByteView& alphas = chunks.transparency;
        // The transparency chunk may be shorter than the palette; the entries it does not reach
        // are opaque.
        putPixel(output, color[0], color[1], color[2],
                 index < alphas.size ? alphas.data[index] : kOpaque);
    }
    return true;
}

/// Two channels are grey and alpha, three are RGB, four are RGB and alpha.
template <int Channels>
bool convertSampleRow(int width, const uint8_t* row, uint8_t* output) {
    // A step of 0 makes grey pixels read the same byte for red, green and blue.
    constexpr int kColorStep = Channels >= 3 ? 1 : 0;
    constexpr bool kHasAlpha = Channels % 2 == 0;
    for (int x = 0; x < width; ++x, row += Channels, output += kBytesPerDecodedPixel) {
        putPixel(output, row[0], row[kColorStep], row[2 * kColorStep],
                 kHasAlpha ? row[Channels - 1] : kOpaque);
    }
    return true;
}

bool convertRow(const Header& header, const Chunks& chunks, const uint8_t* row, uint8_t* output) {
    switch (header.colorType) {
        case COLOR_GREY_ALPHA:
            return convertSampleRow<2>(header.width, row, output);
        case COLOR_RGB:
            return convertSampleRow<3>(header.width, row, output);
        case COLOR_RGB_ALPHA:
            return convertSampleRow<4>(header.width, row, output);
        default:
            return convertPaletteRow(header, chunks, row, output);
    }
}

/// The picture is decoded within its own buffer. The lines, each a filter type and a packed row,
/// are inflated into the tail, so far back that a finished row never reaches its own line.
struct BufferLayout {
    explicit BufferLayout(const Header& header)
        : lineSize(header.rowBytes() + 1),
          linesSize(lineSize * header.height),
          outputRowSize(header.width * kBytesPerDecodedPixel),
          outputSize(outputRowSize * header.height),
          firstLine(std::max(outputSize, linesSize) - linesSize + outputRowSize + lineSize) {}

    // The constructor computes these in declaration order, each from earlier ones, so they must
    // not be reordered.
    size_t lineSize;
    size_t linesSize;
    size_t outputRowSize;
    size_t outputSize;
    // For an RGB picture of 10 by 4, lines take 31 bytes and output rows 40, which gives 160 - 124
    // + 40 + 31 = 107. The last line then starts at 200, and the last output row ends at 160.
    size_t firstLine;
};

/// The zeros before the first line serve as the row above it.
bool decodeLines(const Header& header, const Chunks& chunks, const BufferLayout& layout,
                 uint8_t* buffer) {
    for (int y = 0; y < header.height; ++y) {
        uint8_t* line = buffer + layout.firstLine + y * layout.lineSize;
        uint8_t* row = line + 1;
        // The row is unfiltered in place and stays there after conversion, because the next line
        // needs it as the row above. The channel count serves as bytes per pixel, and is 1 for
        // packed palette rows.
        if (!unfilterPngRow(*line, row, row - layout.lineSize, header.rowBytes(),
                            header.channels()) ||
            !convertRow(header, chunks, row, buffer + y * layout.outputRowSize)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<DecodedImage> PngDecoder::DecodeImage(ByteView file) {
    const std::optional<Chunks> chunks = readChunks(file);
    const std::optional<Header> header = chunks ? readHeader(chunks->header) : std::nullopt;
    if (!header) {
        return std::nullopt;
    }
    const ByteView stream{chunks->imageData.data(), chunks->imageData.size()};
    const BufferLayout layout(*header);
    // Must come before the allocation, whose size depends on the header alone. A stream of 100
    // bytes allows up to 104231 bytes of lines.
    if (layout.linesSize / kHighestCompression > stream.size) {
        return std::nullopt;
    }
    std::vector<uint8_t> buffer(layout.firstLine + layout.linesSize);
    const std::optional<size_t> inflated =
        m_inflate->ZLibUncompress(&buffer[layout.firstLine], layout.linesSize, stream);
    // An empty result also compares unequal, so this rejects both failed inflation and a stream of
    // the wrong length.
    if (inflated != layout.linesSize || !decodeLines(*header, *chunks, layout, buffer.data())) {
        return std::nullopt;
    }
    // Cuts off the lines in the tail; the pixels already start at offset 0.
    buffer.resize(layout.outputSize);
    return DecodedImage{std::move(buffer), header->width, header->height};
}
