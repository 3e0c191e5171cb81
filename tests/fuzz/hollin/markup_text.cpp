// A text with markup, laid out, measured and drawn in the sample font.
#include <string>

#include "hollin/gamesys/text/markup_text.h"
#include "tests/fuzz/hollin/hollin_world.h"
#include "tests/fuzz/hollin/tables.h"

namespace {

constexpr int kStringsPerTable = 24;

/// Some of the strings of a sample table.
std::vector<fuzz::Bytes> stringsOf(const fuzz::Bytes& sample) {
    std::vector<fuzz::Bytes> texts;
    for (const fuzz::Bytes& image : fuzz::unpackedTableOf(sample, "GST")) {
        // A string that comes back null still yields a seed, an empty one. No table gives more
        // than 24 seeds, so a large sample doesn't swamp the corpus.
        TZXLString strings;
        strings.Create(fuzz::handsetCopy(image.data(), image.size()),
                       static_cast<int>(image.size()));
        for (int index = 0; index < std::min(strings.GetMax(), kStringsPerTable); ++index) {
            const std::string text = strings.GetStr(index) ? strings.GetStr(index) : "";
            texts.emplace_back(text.begin(), text.end());
        }
    }
    return texts;
}

}  // namespace

FUZZ_TARGET_SEEDED_BY(markup_text, stringsOf) {
    fuzz::HollinWorld::get();
    // The copy adds a final zero byte, which the input need not have. A zero inside the input ends
    // the text early for a reader that stops there, while `length` counts on: the bytes `a b 0 c
    // d` have a length of 5 but read as two characters.
    const std::string text(data, data + size);
    const char* bytes = text.c_str();
    const int length = static_cast<int>(text.size());
    for (const bool keepBlanks : {false, true}) {
        CGsStringBBF markup(keepBlanks);
        tagGsBBFDrawInfo info;
        markup.DrawBBF(bytes, 0, 0, 200, CGsStringBBF::kAuto, CGsStringBBF::kAuto, 0,
                       CGsStringBBF::kAuto, &info);
        markup.DrawBBF(bytes, 10, 300, 120, length, 3, 1);
        markup.DrawBBF(bytes, 470, 10, 1, length / 2);
        markup.BBFDrawer(bytes, 240, 160, 100, length, GS_ALIGN_RIGHT, true);
        // The two numbers always add up to the length: 10 bytes give 7 and 3, and fewer than 3
        // bytes give the whole length and 0.
        markup.Draw(bytes, 0, 0, length - length / 3, length / 3, GS_ALIGN_CENTER, false);
        fuzz::consume(markup.GetStrWidth(bytes, length, 0));
    }
    fuzz::consume(CGsStringBBF::bbf_strlen(bytes));
}
