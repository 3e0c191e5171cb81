// The colours that kits and flags are made of.
#pragma once

#include <array>
#include <string>

#include "samples/toolkit/canvas.h"

namespace samples {

struct KitColour {
    const char* name;
    Color colour;
};

/// The tables count these from 1. In the palette files the shop's kits follow them.
extern const std::array<KitColour, 11> kKitColours;

/// From 1; 0 for a name that is not there.
int kitColourNumber(const std::string& name);
Color kitColour(int number);
/// For the collar and cuffs of a shirt.
Color trimFor(Color shirt);

}  // namespace samples
