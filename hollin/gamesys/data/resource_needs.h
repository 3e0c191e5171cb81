// Which resources each group of screens needs.
#pragma once

#include <bitset>

#include "hollin/gamesys/data/resource_handles.h"

using ResourceSet = std::bitset<kResHandleCount>;

ResourceSet resourcesOfMenuState(int state);
/// For the settings screens that a match opens from its pause menu, by their number.
ResourceSet resourcesOfSettingsScreen(int screen);
