/*
 * Builds and checks 8-bit BMP images that live in one block of header, palette and rows. `Create`
 * assembles the image in a temporary object and takes its block over only when every step has
 * succeeded, so a failure leaves the present image alone. `MakeBitmap` instead rewrites the block
 * that is there, within `m_capacity`.
 */
#include "hollin/gfx/image/pzx_dib8.h"

#include <algorithm>

#include "hollin/gfx/bitmap/bmp_header.h"
#include "hollin/gfx/image/pzd_format.h"
#include "hollin/platform/mc/kernel.h"

namespace {

// The upper limit on the file size also lets `CreateTemporary` narrow it to 32 bits without loss.
// An image with no palette entries is allowed.
bool isValidShape(int w, int h, int64_t entries) {
    return w >= 1 && h >= 1 && entries >= 0 && entries <= CGcxDIB8::kPaletteColors &&
           bmp::fileSize(w, h, entries) <= INT32_MAX;
}

}  // namespace

std::vector<uint8_t> quadsFromTriples(const std::vector<uint8_t>& triples) {
    std::vector<uint8_t> quads;
    // The triple 10, 20, 30 becomes 30, 20, 10, 0. One or two bytes left over at the end are
    // dropped.
    for (size_t at = 0; at + kRgbColourSize <= triples.size(); at += kRgbColourSize) {
        quads.insert(quads.end(), {triples[at + 2], triples[at + 1], triples[at], 0});
    }
    return quads;
}

bool CGxPZxDIB8::Create(int w, int h, const uint8_t* palette, int entries, int offset,
                        const uint8_t* pixels, uint32_t size) {
    CGxPZxDIB8 made;
    return made.CreateTemporary(w, h, entries) &&
           made.MakeBitmap(w, h, palette, entries, offset, pixels, size) && TakeImage(made);
}

bool CGxPZxDIB8::CreateCompatible(const CGxPZxDIB8* other, int w, int h) {
    // Null pixels leave the rows as `CreateTemporary` allocated them, which is what gives index 0
    // throughout.
    return other != nullptr && IsCorrectBitmap(other->m_image) &&
           Create(w, h, other->GetPalettePtr(), other->GetColourCount(), 0, nullptr, 0);
}

bool CGxPZxDIB8::CreateTemporary(int w, int h, int entries) {
    // A block that exists is kept and answers true whatever its size; `MakeBitmap` checks whether
    // the image fits.
    if (m_image == nullptr && isValidShape(w, h, entries)) {
        // The base class's colour searches read a full palette, however short this one is.
        m_capacity =
            static_cast<uint32_t>(std::max<int64_t>(bmp::fileSize(w, h, entries), kPixelsOffset));
        m_image = static_cast<uint8_t*>(MC_knlCalloc(m_capacity));
        m_owner = m_image != nullptr;
        SetBitmapHeader(m_image, w, h, entries);
    }
    return m_image != nullptr;
}

bool CGxPZxDIB8::MakeBitmap(int w, int h, const uint8_t* palette, int entries, int offset,
                            const uint8_t* pixels, uint32_t size) {
    // The shape is checked before the sizes are multiplied, so `strideOf(w) * h` stays within the
    // file size limit. Fewer bytes than the full rows are accepted, and the rest of the rows is
    // left as it was.
    if (m_image == nullptr || !isValidShape(w, h, entries) ||
        bmp::fileSize(w, h, entries) > m_capacity || size > strideOf(w) * h) {
        return false;
    }
    // The header has to be written first, because `CopyPalette` takes the number of entries to
    // copy from it.
    SetBitmapHeader(m_image, w, h, entries);
    if (palette != nullptr) {
        // The offset counts bytes, not entries: starting at the eleventh quad takes 40.
        CopyPalette(palette + offset);
    }
    if (pixels != nullptr) {
        std::copy_n(pixels, size, InfoImagePos());
    }
    return true;
}

bool CGxPZxDIB8::SetBitmap(uint8_t* image, bool owner) {
    if (!IsCorrectBitmap(image)) {
        return false;
    }
    adopt(image, owner);
    // The caller gives no block size, so the image's own file size is the limit for a later
    // `MakeBitmap`.
    m_capacity = GetFileSize();
    return true;
}

bool CGxPZxDIB8::TakeImage(CGxPZxDIB8& other) {
    if (!SetBitmap(other.m_image, other.m_owner)) {
        return false;
    }
    // Two owners would free the block twice. In `Create` the other object is destroyed on return,
    // and the image must outlive it.
    other.SetOwnner(false);
    return true;
}

bool CGxPZxDIB8::IsCorrectBitmap(const uint8_t* image) {
    return bmp::isImage(image, bmp::readField(image, bmp::kColorsUsed));
}

void CGxPZxDIB8::SetBitmapHeader(uint8_t* image, int w, int h, int entries) {
    bmp::writeHeader(image, w, h, entries);
}

bool CGxPZxDIB8::CopyPalette(const uint8_t* palette) {
    if (palette == nullptr || m_image == nullptr) {
        return false;
    }
    std::copy_n(palette, GetColourCount() * kPaletteEntrySize, GetPalettePtr());
    return true;
}

int CGxPZxDIB8::GetColourCount() const {
    return static_cast<int>(bmp::readField(m_image, bmp::kColorsUsed));
}
