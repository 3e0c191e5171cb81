// The drawing commands of the layouts. A source file adds its own from a static initialiser:
//
//     const bool added = addPainters({{"trophy", drawTrophy}, {"boot", drawBoot}});
#pragma once

#include <functional>
#include <map>
#include <string>

#include "samples/hollin/sprites/layout_text.h"

namespace samples {

/// Draws into a box whose corner is the canvas's origin. The command's words are those after the
/// box. What spills more than a few pixels over the box is cut off.
using Painter = std::function<void(Canvas&, double width, double height, const LayoutCommand&)>;

bool addPainters(const std::map<std::string, Painter>& painters);
const Painter& painterNamed(const std::string& verb);

}  // namespace samples
