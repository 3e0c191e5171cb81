#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gfx/bitmap/dib8.h"

/// Red, green, blue triples as the blue, green, red, 0 quads of a BMP palette.
std::vector<uint8_t> quadsFromTriples(const std::vector<uint8_t>& triples);

/// A BMP image whose palette has only the entries that it uses.
class CGxPZxDIB8 : public CGcxDIB8 {
public:
    /// A new image of `entries` quads from `palette + offset` and `size` bytes of stored rows.
    bool Create(int w, int h, const uint8_t* palette, int entries, int offset,
                const uint8_t* pixels, uint32_t size);
    /// A new image of index 0 throughout, with the palette of `other`.
    bool CreateCompatible(const CGxPZxDIB8* other, int w, int h);
    /// Allocates a blank image for `MakeBitmap`, unless there is a block already.
    bool CreateTemporary(int w, int h, int entries);
    /// As `Create`, but within the present block; false when that is too small.
    bool MakeBitmap(int w, int h, const uint8_t* palette, int entries, int offset,
                    const uint8_t* pixels, uint32_t size);

    /// Takes a BMP block, which an owner frees with `MC_knlFree`. A bad one changes nothing.
    bool SetBitmap(uint8_t* image, bool owner);
    /// Takes the block of `other` together with its ownership.
    bool TakeImage(CGxPZxDIB8& other);
    static bool IsCorrectBitmap(const uint8_t* image);
    static void SetBitmapHeader(uint8_t* image, int w, int h, int entries);

    /// Overwrites every entry with a quad from `palette`.
    bool CopyPalette(const uint8_t* palette);
    int GetColourCount() const;

private:
    uint32_t m_capacity = 0;  ///< Bytes in the block.
};
