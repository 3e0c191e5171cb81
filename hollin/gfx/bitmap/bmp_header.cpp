/*
 * Reads and writes the header fields of a BMP one byte at a time, lowest byte first, so neither
 * the alignment of the image nor the byte order of the processor matters. `writeHeader` and
 * `isImage` share `fileSize`, so both must agree on the number of palette colours.
 */
#include "hollin/gfx/bitmap/bmp_header.h"

#include <cstring>

#include "hollin/gfx/bitmap/dib8.h"

namespace bmp {
namespace {

// 'B' is the low byte, so `writeField` stores it first.
constexpr uint32_t kBmpSignature = 'B' | ('M' << 8);
constexpr uint32_t kBitsPerPixel = 8;

void writeField(uint8_t* image, Field field, int64_t value) {
    for (int i = 0; i < field.size; ++i) {
        image[field.offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// With 256 colours the pixels start at 54 + 4 * 256 = 1078.
int64_t pixelsStart(int64_t colors) {
    return CGcxDIB8::kPaletteOffset + CGcxDIB8::kPaletteEntrySize * colors;
}

}  // namespace

uint32_t readField(const uint8_t* image, Field field) {
    uint32_t value = 0;
    for (int i = 0; image != nullptr && i < field.size; ++i) {
        value |= uint32_t{image[field.offset + i]} << (8 * i);
    }
    return value;
}

// 5 x 3 pixels with 256 colours take 1078 + 8 * 3 = 1102 bytes, as rows are padded to 8. The
// 64-bit sum lets callers check sizes too large for an `int`.
int64_t fileSize(int w, int h, int64_t colors) {
    return pixelsStart(colors) + CGcxDIB8::strideOf(w) * h;
}

void writeHeader(uint8_t* image, int w, int h, int colors) {
    if (image == nullptr) {
        return;
    }
    // Zeroes the fields not set below, compression among them, where 0 means uncompressed. The
    // palette behind the header is left alone.
    std::memset(image, 0, CGcxDIB8::kPaletteOffset);
    writeField(image, kSignature, kBmpSignature);
    writeField(image, kFileSize, fileSize(w, h, colors));
    writeField(image, kPixelsStart, pixelsStart(colors));
    writeField(image, kInfoSize, CGcxDIB8::kPaletteOffset - kInfoSize.offset);
    writeField(image, kWidth, w);
    writeField(image, kHeight, h);
    writeField(image, kPlanes, 1);
    writeField(image, kBitCount, kBitsPerPixel);
    writeField(image, kImageSize, CGcxDIB8::strideOf(w) * h);
    writeField(image, kColorsUsed, colors);
    writeField(image, kColorsImportant, colors);
}

bool isImage(const uint8_t* image, int64_t colors) {
    if (readField(image, kSignature) != kBmpSignature) {
        return false;
    }
    // Read as signed, so a top-down BMP, which has a negative height, is refused.
    const auto w = static_cast<int32_t>(readField(image, kWidth));
    const auto h = static_cast<int32_t>(readField(image, kHeight));
    return w >= 1 && h >= 1 && readField(image, kFileSize) >= fileSize(w, h, colors) &&
           readField(image, kBitCount) == kBitsPerPixel;
}

}  // namespace bmp
