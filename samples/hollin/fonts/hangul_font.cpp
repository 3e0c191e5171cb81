// A font of type 4, whose sets let a stacked syllable give its rows to the consonant that needs
// them. hollin/gfx/font/jamo_selection.cpp says which syllable takes which set.
#include <map>
#include <sstream>
#include <stdexcept>

#include "formats/font_writer.h"
#include "samples/hollin/fonts/fonts.h"

namespace samples {
namespace {

constexpr char kSourceName[] = "fonts/hangul_jamo.layout";
constexpr int kWidth = 9;
constexpr int kHeight = 11;

/// One set: a strip of the source, and where in the box its shapes go.
struct Placement {
    const char* strip;
    int x;
    int y;
};

const std::vector<Placement> kInitialSets = {
    {"initials 5x7", 0, 2},  // 가
    {"initials 4x7", 0, 2},  // 개
    {"initials 7x5", 1, 1},  // 고
    {"initials 7x5", 1, 0},  // 구
    {"initials 5x5", 0, 0},  // 과
    {"initials 5x5", 0, 0},  // 궈
    {"initials 5x5", 0, 0},  // 각
    {"initials 4x5", 0, 0},  // 객
    {"initials 7x5", 1, 0},  // 혼
    {"initials 5x5", 0, 0},  // 환
    {"initials 7x4", 1, 0},  // 곡
    {"initials 5x4", 0, 0},  // 곽
    {"initials 7x3", 1, 0},  // 골
    {"initials 5x3", 0, 0},  // 괄
};

const std::vector<Placement> kVowelSets = {
    {"vowels", 0, 0},         // 가, 고
    {"vowels middle", 0, 0},  // 각
    {"vowels middle", 0, 0},  // Type 4 does not use this one.
    {"vowels middle", 0, 0},  // 곡
    {"vowels low", 0, 0},     // 혼
    {"vowels high", 0, 0},    // 골
    {"vowels", 0, 0},         // ㅏ
};

/// Written twice: no vowel shifts its final, which selects the second half of the sets.
const std::vector<Placement> kFinalSets = {
    {"finals 7x5", 1, 6},  // 각, 골
    {"finals 7x4", 1, 7},  // 곡
    {"finals 7x3", 1, 8},  // 혼
};

// 1 for a consonant that can be read three rows high, 2 for four rows and 3 for five.
// clang-format off
constexpr std::array<uint8_t, kInitialCount> kInitialClasses = {
//  ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ
    1, 1, 1, 1, 1, 3, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 3, 1, 3};
constexpr std::array<uint8_t, kFinalCount> kFinalClasses = {
//  ㄱ ㄲ ㄳ ㄴ ㄵ ㄶ ㄷ ㄹ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ ㅁ ㅂ ㅄ ㅅ ㅆ ㅇ ㅈ ㅊ ㅋ ㅌ ㅍ ㅎ
    1, 1, 1, 1, 1, 3, 1, 3, 3, 3, 3, 3, 3, 3, 3, 1, 2, 2, 1, 1, 1, 1, 2, 2, 3, 1, 3};
// clang-format on

/// The lines of each strip, by its name.
using Strips = std::map<std::string, std::vector<std::string>>;

Strips readStrips(const std::string& source) {
    Strips strips;
    std::string name;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            name = line.substr(1, line.find(']') - 1);
        } else {
            strips[name].push_back(line);
        }
    }
    return strips;
}

std::runtime_error stripError(const Placement& placement, const std::string& problem) {
    return std::runtime_error(std::string(kSourceName) + ": [" + placement.strip + "] " + problem);
}

void inkRow(formats::Glyph& glyph, const std::string& row, const Placement& placement, int y) {
    if (placement.x + row.size() > kWidth || y >= kHeight) {
        throw stripError(placement, "has a shape that is too large for its place");
    }
    for (size_t column = 0; column < row.size(); ++column) {
        if (row[column] == '#') {
            glyph.ink(placement.x + static_cast<int>(column), y);
        }
    }
}

std::vector<formats::Glyph> cutSet(const Strips& strips, const Placement& placement, int count) {
    const auto strip = strips.find(placement.strip);
    if (strip == strips.end()) {
        throw stripError(placement, "is missing");
    }
    std::vector<formats::Glyph> glyphs(count, {kWidth, kHeight});
    int y = placement.y;
    for (const std::string& line : strip->second) {
        std::istringstream rows(line);
        for (formats::Glyph& glyph : glyphs) {
            std::string row;
            if (!(rows >> row)) {
                throw stripError(placement, "needs " + std::to_string(count) + " shapes");
            }
            inkRow(glyph, row, placement, y);
        }
        ++y;
    }
    return glyphs;
}

void appendSets(std::vector<formats::Glyph>& glyphs, const Strips& strips,
                const std::vector<Placement>& sets, int count) {
    for (const Placement& placement : sets) {
        const std::vector<formats::Glyph> set = cutSet(strips, placement, count);
        glyphs.insert(glyphs.end(), set.begin(), set.end());
    }
}

}  // namespace

void buildHangulFont(const Folders& folders) {
    const Strips strips = readStrips(folders.readSource(kSourceName));
    formats::HangulFont font;
    font.type = HANGUL_TYPE_4;
    appendSets(font.initials, strips, kInitialSets, kInitialCount);
    appendSets(font.vowels, strips, kVowelSets, kVowelCount);
    appendSets(font.finals, strips, kFinalSets, kFinalCount);
    appendSets(font.finals, strips, kFinalSets, kFinalCount);
    font.initialClasses = kInitialClasses;
    font.finalClasses = kFinalClasses;
    folders.writeData("synGung9_11.ft2", formats::writeHangulFont(font));
}

}  // namespace samples
