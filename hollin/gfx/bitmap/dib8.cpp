#include "hollin/gfx/bitmap/dib8.h"

#include <cstdlib>
#include <cstring>

#include "hollin/platform/mc/kernel.h"

namespace {

struct HeaderField {
    int offset;
    int size;
};

constexpr HeaderField kSignature{0, 2};
constexpr HeaderField kFileSize{2, 4};
constexpr HeaderField kPixelsStart{10, 4};
constexpr HeaderField kInfoSize{14, 4};
constexpr HeaderField kWidth{18, 4};
constexpr HeaderField kHeight{22, 4};
constexpr HeaderField kPlanes{26, 2};
constexpr HeaderField kBitCount{28, 2};
constexpr HeaderField kImageSize{34, 4};
constexpr HeaderField kColorsUsed{46, 4};
constexpr HeaderField kColorsImportant{50, 4};

constexpr uint32_t kBmpSignature = 'B' | ('M' << 8);
constexpr uint32_t kBitsPerPixel = 8;
constexpr int kLargestDistance = 3 * 255;

/// 0 without an image.
uint32_t readField(const uint8_t* image, HeaderField field) {
    uint32_t value = 0;
    for (int i = 0; image != nullptr && i < field.size; ++i) {
        value |= uint32_t{image[field.offset + i]} << (8 * i);
    }
    return value;
}

void writeField(uint8_t* image, HeaderField field, int64_t value) {
    for (int i = 0; i < field.size; ++i) {
        image[field.offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

int64_t fileSizeOf(int w, int h) {
    return CGcxDIB8::strideOf(w) * h + CGcxDIB8::kPixelsOffset;
}

int distanceToEntry(const uint8_t* palette, int index, uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t* entry = palette + index * CGcxDIB8::kPaletteEntrySize;
    return std::abs(entry[0] - b) + std::abs(entry[1] - g) + std::abs(entry[2] - r);
}

}  // namespace

void CGcxDIB8::Release() {
    if (m_owner && m_image != nullptr) {
        MC_knlFree(m_image);
        m_image = nullptr;
    }
    m_owner = false;
}

bool CGcxDIB8::SetBitmap(uint8_t* image, bool owner) {
    if (!IsCorrectBitmap(image)) {
        return false;
    }
    if (image != m_image) {
        Release();
    }
    m_image = image;
    m_owner = owner;
    return true;
}

bool CGcxDIB8::Create(int w, int h, const void* palette) {
    uint8_t* image = nullptr;
    if (w >= 1 && h >= 1 && fileSizeOf(w, h) <= INT32_MAX) {
        image = static_cast<uint8_t*>(MC_knlCalloc(static_cast<int>(fileSizeOf(w, h))));
    }
    if (image != nullptr && palette != nullptr) {
        std::memcpy(image + kPaletteOffset, palette, kPaletteSize);
    }
    SetBitmapHeader(image, w, h);
    Release();
    m_image = image;
    m_owner = image != nullptr;
    return m_owner;
}

bool CGcxDIB8::CreateCompatible(const CGcxDIB8* other, int w, int h) {
    return other != nullptr && IsCorrectBitmap(other->m_image) &&
           Create(w, h, other->GetPalettePtr());
}

bool CGcxDIB8::IsCorrectBitmap(const uint8_t* image) {
    if (readField(image, kSignature) != kBmpSignature) {
        return false;
    }
    const auto w = static_cast<int32_t>(readField(image, kWidth));
    const auto h = static_cast<int32_t>(readField(image, kHeight));
    return w >= 1 && h >= 1 && readField(image, kFileSize) >= fileSizeOf(w, h) &&
           readField(image, kBitCount) == kBitsPerPixel;
}

void CGcxDIB8::SetBitmapHeader(uint8_t* image, int w, int h) {
    if (image == nullptr) {
        return;
    }
    std::memset(image, 0, kPaletteOffset);
    writeField(image, kSignature, kBmpSignature);
    writeField(image, kFileSize, fileSizeOf(w, h));
    writeField(image, kPixelsStart, kPixelsOffset);
    writeField(image, kInfoSize, kPaletteOffset - kInfoSize.offset);
    writeField(image, kWidth, w);
    writeField(image, kHeight, h);
    writeField(image, kPlanes, 1);
    writeField(image, kBitCount, kBitsPerPixel);
    writeField(image, kImageSize, strideOf(w) * h);
    writeField(image, kColorsUsed, kPaletteColors);
    writeField(image, kColorsImportant, kPaletteColors);
}

uint32_t CGcxDIB8::GetFileSize() const {
    return readField(m_image, kFileSize);
}

uint8_t* CGcxDIB8::InfoImagePos() const {
    return m_image != nullptr ? m_image + readField(m_image, kPixelsStart) : nullptr;
}

uint8_t* CGcxDIB8::GetPalettePtr() const {
    return m_image != nullptr ? m_image + kPaletteOffset : nullptr;
}

void CGcxDIB8::InfoImageSize(int& w, int& h) const {
    w = static_cast<int32_t>(readField(m_image, kWidth));
    h = static_cast<int32_t>(readField(m_image, kHeight));
}

int CGcxDIB8::InfoBitCount() const {
    return static_cast<int>(readField(m_image, kBitCount));
}

bool CGcxDIB8::CopyPalette(const void* palette) {
    if (palette == nullptr || m_image == nullptr) {
        return false;
    }
    std::memmove(GetPalettePtr(), palette, kPaletteSize);
    return true;
}

int CGcxDIB8::FindColorIndex(uint8_t r, uint8_t g, uint8_t b) const {
    const int nearest = SimilarColorIndex(r, g, b);
    const bool exact =
        m_image != nullptr && distanceToEntry(GetPalettePtr(), nearest, r, g, b) == 0;
    return exact ? nearest : kNoColor;
}

int CGcxDIB8::FindTransparentColorIndex() const {
    return FindColorIndex(255, 0, 255);
}

int CGcxDIB8::SimilarColorIndex(uint8_t r, uint8_t g, uint8_t b) const {
    int nearest = 0;
    int nearestDistance = kLargestDistance;
    for (int i = 0; m_image != nullptr && i < kPaletteColors && nearestDistance > 0; ++i) {
        const int distance = distanceToEntry(GetPalettePtr(), i, r, g, b);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}
