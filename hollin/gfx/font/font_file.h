// The ".ft2" files, as views into their bytes. A glyph is width x height bits, row after row with
// no filler between the rows, the most significant bit first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr int kMaxGlyphSize = 255;

/// A Hangul file that does not begin with this has only a width and a height for a head.
inline constexpr std::string_view kHangulTag = "BFT";
inline constexpr size_t kHangulHeadSize = 16;

inline constexpr int kFirstAsciiGlyph = 0x21;
inline constexpr int kAsciiGlyphCount = 94;
inline constexpr int kExtraGlyphCount = 19;

constexpr bool hasAsciiGlyph(int code) {
    return code >= kFirstAsciiGlyph && code < kFirstAsciiGlyph + kAsciiGlyphCount;
}

inline constexpr int kInitialCount = 19;
inline constexpr int kVowelCount = 21;
inline constexpr int kFinalCount = 27;

/// Glyphs of one size, one after the other. A part that is not loaded has width 0.
struct GlyphSet {
    int width = 0;
    int height = 0;
    int count = 0;
    const uint8_t* bits = nullptr;

    int glyphSize() const { return (width * height + 7) / 8; }
    int byteCount() const { return count * glyphSize(); }
    const uint8_t* glyph(int number) const { return bits + number * glyphSize(); }
};

/// Decides how many shapes of each jamo a font has, and which of them a syllable takes.
enum HangulType : uint8_t {
    HANGUL_TYPE_1 = 1,
    HANGUL_TYPE_2 = 2,
    HANGUL_TYPE_3 = 3,
    HANGUL_TYPE_4 = 4,
};

/// One number for each kind of jamo.
struct JamoSets {
    int initial = 0;
    int vowel = 0;
    int final = 0;
};

/// How many sets a font of this type must hold.
constexpr JamoSets requiredSetCounts(HangulType type) {
    if (type == HANGUL_TYPE_1) {
        return {12, 7, 4};
    }
    return type == HANGUL_TYPE_3 ? JamoSets{10, 4, 2} : JamoSets{14, 7, 6};
}

/// A set holds every jamo of its kind once, drawn for one position in the syllable.
struct HangulGlyphs {
    HangulType type = HANGUL_TYPE_1;
    GlyphSet initials;
    GlyphSet vowels;
    GlyphSet finals;
    const uint8_t* finalShifts = nullptr;     ///< By vowel: how far its final consonant is moved.
    const uint8_t* initialClasses = nullptr;  ///< Signed bytes, as are the final classes.
    const uint8_t* finalClasses = nullptr;
};

/// An ASCII or extra file. Nothing when it is short or its glyph size is impossible.
std::optional<GlyphSet> readPlainGlyphs(const uint8_t* data, size_t size, int glyphCount);
/// Also refuses an unknown type and a font with fewer sets than its type selects from.
std::optional<HangulGlyphs> readHangulGlyphs(const uint8_t* data, size_t size);
