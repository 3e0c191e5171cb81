// Finds where a text's lines begin and end.
#pragma once

#include <vector>

#include "ksr/engine/foundation/strings/ns_range.h"
#include "ksr/engine/scene/text/font.h"

inline constexpr int kMaxTextLines = 256;

/// Breaks at newlines, and at spaces to stay within `wrapWidth`. The characters at a break belong
/// to no line. A word that alone is too wide is broken only with `wrapLongWords`.
std::vector<_NSRange> breakLines(Font& font, StringRef text, float wrapWidth, bool wrapLongWords);
