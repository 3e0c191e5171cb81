/*
 * Numbers the kit colours by their place in one list, so that tables can store a small integer for
 * a colour. Names turn into numbers and numbers back into colours through that list, and moving an
 * entry renumbers every table built from it.
 */
#include "samples/hollin/teams/kit_colours.h"

namespace samples {

const std::array<KitColour, 11> kKitColours = {{
    {"white", rgb(0xF4F4F0)},
    {"red", rgb(0xE0302C)},
    {"blue", rgb(0x2A62DC)},
    {"yellow", rgb(0xFAD82C)},
    {"green", rgb(0x0E7A4A)},
    {"orange", rgb(0xF88A1C)},
    {"sky", rgb(0x7CCBF6)},
    {"navy", rgb(0x20327A)},
    {"black", rgb(0x303038)},
    {"plum", rgb(0x8C44B8)},
    {"maroon", rgb(0x8C1E38)},
}};

int kitColourNumber(const std::string& name) {
    for (size_t i = 0; i < kKitColours.size(); ++i) {
        if (name == kKitColours[i].name) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

Color kitColour(int number) {
    // 0 throws std::out_of_range as well, because 0 - 1 becomes a huge index.
    return kKitColours.at(number - 1).colour;
}

Color trimFor(Color shirt) {
    // Green alone stands for brightness: sky (0xCB of 0xFF) gets the dark trim, orange (0x8A) the
    // pale one.
    const bool isLight = shirt.g > 0.7;
    return isLight ? rgb(0x28345C) : rgb(0xF4F4F0);
}

}  // namespace samples
