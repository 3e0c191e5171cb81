// A deflate stream, bare, in a zlib wrapper or in a gzip member as the first byte chooses. A zlib
// stream that zlib itself unpacks must unpack to the same bytes.
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ksr/engine/graphics/codecs/inflate.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

enum Wrapper : uint8_t { WRAPPER_NONE, WRAPPER_ZLIB, WRAPPER_GZIP, WRAPPER_COUNT };

constexpr size_t kCapacity = 1 << 20;
constexpr size_t kZlibHead = 2;

uint32_t bigEndianAt(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

/// The zlib stream of a PNG file: its IDAT chunks, joined.
fuzz::Bytes imageDataOf(const fuzz::Bytes& png) {
    fuzz::Bytes stream;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = bigEndianAt(&png[at]);
        if (length > png.size() - at - 12) {
            break;
        }
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) {
            stream.insert(stream.end(), &png[at + 8], &png[at + 8 + length]);
        }
        at += 12 + length;
    }
    return stream;
}

std::vector<fuzz::Bytes> wrappedStreams(const fuzz::Bytes& png) {
    const fuzz::Bytes stream = imageDataOf(png);
    if (stream.size() <= kZlibHead) {
        return {};
    }
    fuzz::Bytes zlib = {WRAPPER_ZLIB};
    zlib.insert(zlib.end(), stream.begin(), stream.end());
    fuzz::Bytes bare = {WRAPPER_NONE};
    bare.insert(bare.end(), stream.begin() + kZlibHead, stream.end());
    return {zlib, bare};
}

/// Stops the run when zlib unpacks the stream and ours does not, or to other bytes.
void compareWithZlib(const uint8_t* source, size_t size, const uint8_t* ours,
                     std::optional<size_t> ourSize) {
    static fuzz::Bytes theirs(kCapacity + 1);
    uLongf theirSize = theirs.size();
    uLong consumed = size;
    if (uncompress2(theirs.data(), &theirSize, source, &consumed) != Z_OK ||
        theirSize > kCapacity) {
        return;
    }
    if (!ourSize || *ourSize != theirSize || std::memcmp(ours, theirs.data(), theirSize) != 0) {
        std::fprintf(stderr, "zlib unpacks %lu bytes, and the stream unpacks %s\n", theirSize,
                     ourSize ? std::to_string(*ourSize).c_str() : "to nothing");
        std::abort();
    }
}

}  // namespace

FUZZ_TARGET_SEEDED_BY(inflate_stream, wrappedStreams) {
    if (size < 1) {
        return;
    }
    static fuzz::Bytes output(kCapacity);
    const ByteView source{data + 1, size - 1};
    Inflate inflate;
    switch (data[0] % WRAPPER_COUNT) {
        case WRAPPER_NONE:
            inflate.Uncompress(output.data(), output.size(), source);
            break;
        case WRAPPER_ZLIB: {
            const auto unpacked = inflate.ZLibUncompress(output.data(), output.size(), source);
            compareWithZlib(source.data, source.size, output.data(), unpacked);
            break;
        }
        default:
            fuzz::consume(static_cast<int>(Inflate::GetGzipUncompressedSize(source)));
            inflate.GzipUncompress(output.data(), output.size(), source);
            break;
    }
}
