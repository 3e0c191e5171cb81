// A ".ft2" font file as the part that the first byte chooses: the Hangul, the ASCII or the extra
// glyphs. The sample font gives the other parts. The font then draws and measures a text of every
// kind of character, and the input's own bytes as a text.
#include <algorithm>
#include <string>

#include "hollin/gfx/font/bitmap_font.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/hollin/hollin_world.h"

namespace {

enum Part : uint8_t { PART_HANGUL, PART_ASCII, PART_EXTRA, PART_COUNT };

constexpr char kFile[] = "fuzz.ft2";
constexpr const char* kSampleParts[] = {"synGung9_11.ft2", "tahoma5_11.ft2", nullptr};
constexpr size_t kTextBytes = 64;

// ASCII, Hangul syllables in KS X 1001 (가 힝 뷁), and codes beyond both.
constexpr char kText[] = "Az09 !~\n\xB0\xA1\xC8\xFE\xBA\xDB \xA1\xA1\xA2\xE5\xA4\xA1\xFE\xFE\x80";

std::vector<fuzz::Bytes> asEachPart(const fuzz::Bytes& sample) {
    std::vector<fuzz::Bytes> seeds;
    for (uint8_t part = 0; part < PART_COUNT; ++part) {
        fuzz::Bytes seed = {part};
        seed.insert(seed.end(), sample.begin(), sample.end());
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

void use(CGxBFont& font, const std::string& text) {
    for (const bool convert : {true, false}) {
        font.DrawText(text.c_str(), CGxBFont::kWholeText, 0, 0, 100, true, convert);
        font.DrawText(text.c_str(), static_cast<int>(text.size()), 470, 300, CGxBFont::kNoWrap,
                      false, convert);
        int width = 0;
        int height = 0;
        font.CalcDrawSize(text.c_str(), CGxBFont::kWholeText, &width, &height, 50, true, convert);
    }
    font.DrawHan(10, 10, 31, 31, 31);
    font.DrawHan(10, 10, 2, 3, 1);
}

}  // namespace

FUZZ_TARGET_SEEDED_BY(font_file, asEachPart) {
    if (size < 1) {
        return;
    }
    fuzz::HollinWorld::get().addFile(kFile, data + 1, size - 1);
    const char* names[PART_COUNT] = {kSampleParts[0], kSampleParts[1], kSampleParts[2]};
    names[data[0] % PART_COUNT] = kFile;
    CGxBFont font;
    if (font.Create(names[PART_HANGUL], names[PART_ASCII], names[PART_EXTRA]) != 0) {
        return;
    }
    use(font, kText);
    use(font, std::string(data + 1, data + std::min(size, kTextBytes)));
}
