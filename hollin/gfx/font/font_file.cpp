/*
 * Reads font files into glyph sets that point into the caller's bytes, so nothing is copied and
 * the data must outlive the result. The readers run through the file in its stored order and test
 * for failure once, at the end. A Hangul font must also pass a check of its type and set counts.
 */
#include "hollin/gfx/font/font_file.h"

#include <algorithm>

#include "hollin/platform/runtime/byte_reader.h"

namespace {

struct HangulHead {
    HangulType type = HANGUL_TYPE_1;
    int width = 0;
    int height = 0;
    JamoSets sets = requiredSetCounts(HANGUL_TYPE_1);
};

// A 12 x 12 glyph takes 144 bits, or 18 bytes. A size of 0 or one above the limit, such as 48 x 48
// with 288 bytes, fails the reader, which the callers see through ok().
GlyphSet readGlyphSet(ByteReader& reader, int width, int height, int count) {
    GlyphSet glyphs{width, height, count};
    if (glyphs.glyphSize() < 1 || glyphs.glyphSize() > kMaxGlyphSize) {
        reader.fail();
    }
    glyphs.bits = reader.bytes(glyphs.byteCount());
    return glyphs;
}

HangulHead readHangulHead(ByteReader& reader) {
    HangulHead head;
    const uint8_t* tag = reader.bytes(kHangulTag.size());
    if (tag == nullptr || !std::equal(kHangulTag.begin(), kHangulTag.end(), tag)) {
        // Without the tag these bytes are already the width and height, so reading starts over;
        // type and sets keep their type 1 defaults.
        reader.seek(0);
        head.width = reader.u8();
        head.height = reader.u8();
        return head;
    }
    head.type = static_cast<HangulType>(reader.u8());
    head.width = reader.u8();
    head.height = reader.u8();
    head.sets.initial = reader.u8();
    head.sets.vowel = reader.u8();
    head.sets.final = reader.u8();
    // The fields end after 9 bytes, and the glyphs begin at 16.
    reader.seek(kHangulHeadSize);
    return head;
}

bool isConsistent(const HangulHead& head) {
    const JamoSets required = requiredSetCounts(head.type);
    // The range test is needed because requiredSetCounts also gives counts for an unknown type.
    return head.type >= HANGUL_TYPE_1 && head.type <= HANGUL_TYPE_4 &&
           head.sets.initial >= required.initial && head.sets.vowel >= required.vowel &&
           head.sets.final >= required.final;
}

}  // namespace

std::optional<GlyphSet> readPlainGlyphs(const uint8_t* data, size_t size, int glyphCount) {
    ByteReader reader(data, size);
    const int width = reader.u8();
    const int height = reader.u8();
    const GlyphSet glyphs = readGlyphSet(reader, width, height, glyphCount);
    return reader.ok() ? std::optional(glyphs) : std::nullopt;
}

std::optional<HangulGlyphs> readHangulGlyphs(const uint8_t* data, size_t size) {
    ByteReader reader(data, size);
    const HangulHead head = readHangulHead(reader);
    HangulGlyphs font;
    font.type = head.type;
    font.initials =
        readGlyphSet(reader, head.width, head.height, head.sets.initial * kInitialCount);
    font.vowels = readGlyphSet(reader, head.width, head.height, head.sets.vowel * kVowelCount);
    font.finals = readGlyphSet(reader, head.width, head.height, head.sets.final * kFinalCount);
    font.finalShifts = reader.bytes(kVowelCount);
    font.initialClasses = reader.bytes(kInitialCount);
    font.finalClasses = reader.bytes(kFinalCount);
    return reader.ok() && isConsistent(head) ? std::optional(font) : std::nullopt;
}
