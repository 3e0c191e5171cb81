#pragma once

#include <cstdint>

/// An 8-bit palettized image, kept in memory as a complete BMP file. Rows are stored bottom-up.
class CGcxDIB8 {
public:
    static constexpr int kPaletteOffset = 54;
    static constexpr int kPaletteColors = 256;
    static constexpr int kPaletteEntrySize = 4;  ///< Blue, green, red, 0.
    static constexpr int kPaletteSize = kPaletteColors * kPaletteEntrySize;
    static constexpr int kPixelsOffset = kPaletteOffset + kPaletteSize;
    static constexpr int kNoColor = -1;

    /// Bytes from one row to the next.
    static constexpr int64_t strideOf(int64_t width) { return (width + 3) & ~int64_t{3}; }

    CGcxDIB8() = default;
    CGcxDIB8(const CGcxDIB8&) = delete;
    CGcxDIB8& operator=(const CGcxDIB8&) = delete;
    ~CGcxDIB8() { Release(); }

    /// Frees an owned image; one that is only borrowed stays in place.
    void Release();

    /// Takes a BMP block, which an owner frees with `MC_knlFree`. A bad one changes nothing.
    bool SetBitmap(uint8_t* image, bool owner);
    /// A new image of index 0 throughout. `palette` is `kPaletteSize` bytes, or null for black.
    bool Create(int w, int h, const void* palette);
    /// A new image with the palette of `other`.
    bool CreateCompatible(const CGcxDIB8* other, int w, int h);

    static bool IsCorrectBitmap(const uint8_t* image);
    static void SetBitmapHeader(uint8_t* image, int w, int h);

    // Without an image these give 0 or null.
    uint8_t* GetImage() const { return m_image; }
    uint32_t GetFileSize() const;
    uint32_t InfoBitmapLength() const { return GetFileSize(); }
    uint8_t* InfoImagePos() const;
    uint8_t* GetPalettePtr() const;
    void InfoImageSize(int& w, int& h) const;
    int InfoBitCount() const;

    bool IsOwnner() const { return m_owner; }
    void SetOwnner(bool owner) { m_owner = owner; }

    bool CopyPalette(const void* palette);
    /// The first entry of exactly this colour, or `kNoColor`.
    int FindColorIndex(uint8_t r, uint8_t g, uint8_t b) const;
    int FindTransparentColorIndex() const;
    /// The first entry with the smallest sum of channel differences.
    int SimilarColorIndex(uint8_t r, uint8_t g, uint8_t b) const;

protected:
    /// Puts `image` in the place of the present one, unchecked.
    void adopt(uint8_t* image, bool owner);

    uint8_t* m_image = nullptr;
    bool m_owner = false;
};
