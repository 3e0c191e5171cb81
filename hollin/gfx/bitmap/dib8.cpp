/*
 * Holds an image as one BMP block and answers queries from its header and palette. `Create` and
 * `SetBitmap` replace the block, and `m_owner` decides whether `Release` frees the one it
 * replaces. The colour searches all rest on `SimilarColorIndex`, a linear scan of the palette.
 */
#include "hollin/gfx/bitmap/dib8.h"

#include <cstdlib>
#include <cstring>

#include "hollin/gfx/bitmap/bmp_header.h"
#include "hollin/platform/mc/kernel.h"

namespace {

// The distance between black and white, the largest possible. If no entry comes closer, index 0 is
// as near as any other.
constexpr int kLargestDistance = 3 * 255;

int64_t fileSizeOf(int w, int h) {
    return bmp::fileSize(w, h, CGcxDIB8::kPaletteColors);
}

// Entries start with blue, hence the reversed order. Against a pure red entry, the colour (250,
// 10, 0) has the distance 0 + 10 + 5 = 15.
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

void CGcxDIB8::adopt(uint8_t* image, bool owner) {
    // Adopting the block already held changes just the ownership; releasing it first would leave
    // `m_image` pointing at freed memory.
    if (image != m_image) {
        Release();
    }
    m_image = image;
    m_owner = owner;
}

bool CGcxDIB8::SetBitmap(uint8_t* image, bool owner) {
    if (!IsCorrectBitmap(image)) {
        return false;
    }
    adopt(image, owner);
    return true;
}

bool CGcxDIB8::Create(int w, int h, const void* palette) {
    uint8_t* image = nullptr;
    // The size is worked out in 64 bits and limited before the cast, because the allocator is
    // given an `int`.
    if (w >= 1 && h >= 1 && fileSizeOf(w, h) <= INT32_MAX) {
        image = static_cast<uint8_t*>(MC_knlCalloc(static_cast<int>(fileSizeOf(w, h))));
    }
    if (image != nullptr && palette != nullptr) {
        std::memcpy(image + kPaletteOffset, palette, kPaletteSize);
    }
    // Clears only the bytes before the palette, so the colours copied above survive. Does nothing
    // if the allocation failed.
    SetBitmapHeader(image, w, h);
    // Comes after the copy, as `palette` may point into the present image, for instance when
    // `CreateCompatible` is given this same object. A failed `Create` also ends here and leaves no
    // image.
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
    return bmp::isImage(image, kPaletteColors);
}

void CGcxDIB8::SetBitmapHeader(uint8_t* image, int w, int h) {
    bmp::writeHeader(image, w, h, kPaletteColors);
}

uint32_t CGcxDIB8::GetFileSize() const {
    return bmp::readField(m_image, bmp::kFileSize);
}

// Follows the offset in the header, so an adopted file may have a gap between palette and pixels.
uint8_t* CGcxDIB8::InfoImagePos() const {
    return m_image != nullptr ? m_image + bmp::readField(m_image, bmp::kPixelsStart) : nullptr;
}

uint8_t* CGcxDIB8::GetPalettePtr() const {
    return m_image != nullptr ? m_image + kPaletteOffset : nullptr;
}

void CGcxDIB8::InfoImageSize(int& w, int& h) const {
    w = static_cast<int32_t>(bmp::readField(m_image, bmp::kWidth));
    h = static_cast<int32_t>(bmp::readField(m_image, bmp::kHeight));
}

int CGcxDIB8::InfoBitCount() const {
    return static_cast<int>(bmp::readField(m_image, bmp::kBitCount));
}

bool CGcxDIB8::CopyPalette(const void* palette) {
    if (palette == nullptr || m_image == nullptr) {
        return false;
    }
    // `memmove` allows a source that overlaps the image's own palette.
    std::memmove(GetPalettePtr(), palette, kPaletteSize);
    return true;
}

// If an exact match exists, its distance of 0 makes it the nearest, so checking that one entry is
// enough. Without an image the nearest is 0, and `m_image` turns that into `kNoColor`.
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
    // Stops at the first exact match. The strict comparison below keeps the earliest of equally
    // near entries.
    for (int i = 0; m_image != nullptr && i < kPaletteColors && nearestDistance > 0; ++i) {
        const int distance = distanceToEntry(GetPalettePtr(), i, r, g, b);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}
