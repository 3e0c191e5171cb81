// The football game's one palette, and the look of its panels and buttons. Layouts know the colours
// by the same names in small letters, without the k.
#pragma once

#include <string>

#include "samples/toolkit/canvas.h"

namespace samples::theme {

inline constexpr Color kInk = rgb(0x0A1424);
inline constexpr Color kNight = rgb(0x10243E);
inline constexpr Color kNavy = rgb(0x1B3A63);
inline constexpr Color kBlue = rgb(0x2F6DB5);
inline constexpr Color kSky = rgb(0x7CC4F2);
inline constexpr Color kSteel = rgb(0x8DA2B8);
inline constexpr Color kChalk = rgb(0xF6F8F4);
inline constexpr Color kGrass = rgb(0x3E9B45);
inline constexpr Color kLime = rgb(0x9BD94C);
inline constexpr Color kGold = rgb(0xFFC933);
inline constexpr Color kOrange = rgb(0xF28A24);
inline constexpr Color kRed = rgb(0xDB3A34);
inline constexpr Color kPlum = rgb(0x7B4BA8);
inline constexpr Color kLeather = rgb(0x8A5A33);
inline constexpr Color kSkin = rgb(0xF0C29A);

/// One of the names above, or RRGGBB. "+30" after it lightens it by that per cent; "-30" darkens.
Color colourNamed(const std::string& name);

// These draw from the origin.
void drawPanel(Canvas& canvas, double width, double height);
void drawButton(Canvas& canvas, double width, double height, const std::string& label, Color face);

}  // namespace samples::theme
