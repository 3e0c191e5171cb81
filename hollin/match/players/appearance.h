#pragma once

#include <array>
#include <cstdint>

/// The seven kinds of picture that a footballer is stacked from.
enum eImageKind : int {
    IMAGE_HEAD = 0,
    IMAGE_ARMS = 1,
    IMAGE_SHIRT = 2,
    IMAGE_LEGS = 3,
    IMAGE_SHORTS = 4,
    IMAGE_SOCKS = 5,
    IMAGE_SPECIAL_EFFECT = 6,  ///< Shows only in the special shots.
    IMAGE_KIND_COUNT = 7,
};

/// The last head that takes a colour; those above it keep their own.
inline constexpr int kLastColouredHead = 6;
/// The aces' looks follow from this one, the same in every kind.
inline constexpr int kFirstAceLook = 20;

using PerImageKind = std::array<uint8_t, IMAGE_KIND_COUNT>;

struct Appearance {
    PerImageKind look{};    ///< The number in the name of the image file.
    PerImageKind colour{};  ///< A palette of the kind, counted from 1; 0 for the images' own.
};
