#pragma once

/// In place of a finger's index, on a control that nobody holds.
inline constexpr int kNoFinger = -1;
