// The puzzle's colours. They are laid on flat, inside a line of ink, since many pictures reach the
// screen with only four bits a channel.
#pragma once

#include "samples/toolkit/canvas.h"

namespace samples::art {

inline constexpr Color kInk = rgb(0x332244);
inline constexpr Color kWhite = rgb(0xFFFFFF);
inline constexpr Color kCream = rgb(0xFFEEDD);
inline constexpr Color kHoney = rgb(0xFFAA22);
inline constexpr Color kGold = rgb(0xFFDD44);
inline constexpr Color kCoral = rgb(0xEE6655);
inline constexpr Color kRose = rgb(0xFFAABB);
inline constexpr Color kLilac = rgb(0xAA88DD);
inline constexpr Color kPlum = rgb(0x664499);
inline constexpr Color kSky = rgb(0x99DDEE);
inline constexpr Color kTeal = rgb(0x229999);
inline constexpr Color kLeaf = rgb(0x77BB66);
inline constexpr Color kWood = rgb(0xBB8855);
inline constexpr Color kSteel = rgb(0xAABBCC);

/// The width of the ink line.
inline constexpr double kLine = 2;

}  // namespace samples::art
