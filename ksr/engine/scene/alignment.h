// Flags for anchors, text and layout boxes: one horizontal and one vertical flag, or-ed together.
#pragma once

inline constexpr int LEFT = 1;
inline constexpr int HCENTER = 2;
inline constexpr int RIGHT = 4;
inline constexpr int TOP = 8;
inline constexpr int VCENTER = 16;
inline constexpr int BOTTOM = 32;
inline constexpr int CENTER = HCENTER | VCENTER;

/// As a parent anchor: the element's position is absolute.
inline constexpr int NO_ANCHOR = -1;
