// The one pseudo-random generator of the game. Save files are scrambled with its sequence, so its
// constants can never change.
#pragma once

#include <cstdint>

/// The generator's whole state. Writing it is how the generator is seeded.
extern uint32_t g_uiRandomNext;

/// A value from 0 to `n` - 1, and never above 32,767. For `n` below 1 it is 0 and the state stays.
int Random(int32_t n);
