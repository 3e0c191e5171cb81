/*
 * Defines a color of four float components, with comparison and a few named constants usable at
 * compile time.
 */
#pragma once

/// Each component runs from 0 to 1.
struct RGBAColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// Compares exactly, without tolerance, so a color that went through arithmetic may differ from its
// constant.
constexpr bool operator==(RGBAColor left, RGBAColor right) {
    return left.r == right.r && left.g == right.g && left.b == right.b && left.a == right.a;
}

constexpr bool operator!=(RGBAColor left, RGBAColor right) {
    return !(left == right);
}

inline constexpr RGBAColor transparentRGBA{0, 0, 0, 0};
// Equal to `whiteRGBA` in every component.
inline constexpr RGBAColor solidOpaqueRGBA{1, 1, 1, 1};
inline constexpr RGBAColor redRGBA{1, 0, 0, 1};
inline constexpr RGBAColor blueRGBA{0, 0, 1, 1};
inline constexpr RGBAColor greenRGBA{0, 1, 0, 1};
inline constexpr RGBAColor blackRGBA{0, 0, 0, 1};
inline constexpr RGBAColor whiteRGBA{1, 1, 1, 1};
