/*
 * Resolves a colour's name to its value, and paints panels and buttons with a rim and a gradient.
 * `colourNamed` cuts off an optional shade, has the rest looked up by `plainColour`, and then
 * applies the shade.
 */
#include "samples/hollin/sprites/theme.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace samples::theme {
namespace {

Color plainColour(const std::string& name) {
    static const std::map<std::string, Color> kNamed = {
        {"ink", kInk},   {"night", kNight},     {"navy", kNavy},     {"blue", kBlue},
        {"sky", kSky},   {"steel", kSteel},     {"chalk", kChalk},   {"grass", kGrass},
        {"lime", kLime}, {"gold", kGold},       {"orange", kOrange}, {"red", kRed},
        {"plum", kPlum}, {"leather", kLeather}, {"skin", kSkin},
    };
    if (const auto found = kNamed.find(name); found != kNamed.end()) {
        return found->second;
    }
    // The digits are checked here because `stoul` alone would also accept a sign, leading spaces
    // or a "0x" prefix.
    if (name.size() != 6 || name.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        throw std::invalid_argument("\"" + name + "\" is no colour of theme.h, nor RRGGBB");
    }
    return rgb(std::stoul(name, nullptr, 16));
}

}  // namespace

Color colourNamed(const std::string& name) {
    const size_t sign = name.find_first_of("+-");
    const Color colour = plainColour(name.substr(0, sign));
    if (sign == std::string::npos) {
        return colour;
    }
    // "gold+30" gives a share of 0.3; without digits after the sign `stoi` throws.
    const double share = std::stoi(name.substr(sign + 1)) / 100.0;
    return name[sign] == '+' ? colour.lighter(share) : colour.darker(share);
}

void drawPanel(Canvas& canvas, double width, double height) {
    // The outline lies half a pixel inside, so that a stroke 1 wide fills the outermost pixels.
    canvas.roundedBox(0.5, 0.5, width - 1, height - 1, 5)
        .fillAndStroke(Paint::linear({0, 0}, kNavy, {0, height}, kNight), kBlue, 1);
}

void drawButton(Canvas& canvas, double width, double height, const std::string& label, Color face) {
    canvas.roundedBox(0.5, 0.5, width - 1, height - 1, std::min(height / 3, 7.0))
        .fillAndStroke(Paint::linear({0, 0}, face.lighter(0.15), {0, height}, face.darker(0.2)),
                       face.lighter(0.5), 1);
    // Weighs the brightness of the plain face: gold comes to 0.79 and gets dark lettering, blue to
    // 0.38 and gets light.
    const bool bright = 0.3 * face.r + 0.6 * face.g + 0.1 * face.b > 0.6;
    const TextStyle style{Typeface::kBold, std::min(height * 0.6, 16.0), TextAlign::kCentre,
                          width - 8};
    canvas.text(label, width / 2, height / 2, style).fill(bright ? kInk : kChalk);
}

}  // namespace samples::theme
