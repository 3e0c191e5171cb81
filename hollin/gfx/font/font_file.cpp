#include "hollin/gfx/font/font_file.h"

#include <cstring>

namespace {

constexpr size_t kPlainHeadSize = 2;

struct HangulHead {
    char tag[3];
    uint8_t type;
    uint8_t width;
    uint8_t height;
    uint8_t initialSets;
    uint8_t vowelSets;
    uint8_t finalSets;
    uint8_t unused[7];
};
static_assert(sizeof(HangulHead) == 16);

constexpr char kHangulTag[] = {'B', 'F', 'T'};

bool hasPossibleSize(const GlyphSet& glyphs) {
    return glyphs.glyphSize() >= 1 && glyphs.glyphSize() <= kMaxGlyphSize;
}

std::optional<HangulGlyphs> readHangulBody(const uint8_t* body, size_t size, HangulType type,
                                           int width, int height, JamoSets sets) {
    const JamoSets required = requiredSetCounts(type);
    if (sets.initial < required.initial || sets.vowel < required.vowel ||
        sets.final < required.final) {
        return std::nullopt;
    }
    HangulGlyphs font;
    font.type = type;
    font.initials = {width, height, sets.initial * kInitialCount};
    font.vowels = {width, height, sets.vowel * kVowelCount};
    font.finals = {width, height, sets.final * kFinalCount};
    const size_t needed = font.initials.byteCount() + font.vowels.byteCount() +
                          font.finals.byteCount() + kVowelCount + kInitialCount + kFinalCount;
    if (!hasPossibleSize(font.initials) || size < needed) {
        return std::nullopt;
    }
    font.initials.bits = body;
    font.vowels.bits = font.initials.bits + font.initials.byteCount();
    font.finals.bits = font.vowels.bits + font.vowels.byteCount();
    font.finalShifts = font.finals.bits + font.finals.byteCount();
    font.initialClasses = font.finalShifts + kVowelCount;
    font.finalClasses = font.initialClasses + kInitialCount;
    return font;
}

}  // namespace

std::optional<GlyphSet> readPlainGlyphs(const uint8_t* data, size_t size, int glyphCount) {
    if (data == nullptr || size < kPlainHeadSize) {
        return std::nullopt;
    }
    const GlyphSet glyphs{data[0], data[1], glyphCount, data + kPlainHeadSize};
    if (!hasPossibleSize(glyphs) || size < kPlainHeadSize + glyphs.byteCount()) {
        return std::nullopt;
    }
    return glyphs;
}

std::optional<HangulGlyphs> readHangulGlyphs(const uint8_t* data, size_t size) {
    HangulHead head{};
    if (data == nullptr || size < sizeof head) {
        return std::nullopt;
    }
    std::memcpy(&head, data, sizeof head);
    if (std::memcmp(head.tag, kHangulTag, sizeof kHangulTag) != 0) {
        return readHangulBody(data + kPlainHeadSize, size - kPlainHeadSize, HANGUL_TYPE_1, data[0],
                              data[1], requiredSetCounts(HANGUL_TYPE_1));
    }
    if (head.type < HANGUL_TYPE_1 || head.type > HANGUL_TYPE_4) {
        return std::nullopt;
    }
    return readHangulBody(data + sizeof head, size - sizeof head,
                          static_cast<HangulType>(head.type), head.width, head.height,
                          {head.initialSets, head.vowelSets, head.finalSets});
}
