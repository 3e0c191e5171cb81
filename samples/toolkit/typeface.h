#pragma once

#include <cairo.h>

namespace samples {

/// All have Latin with its accents, and Cyrillic.
enum class Typeface { kRounded, kBold, kHeavy, kHeavyItalic, kNarrow };

/// Loaded from its own file, whatever fonts the machine prefers. It lives as long as the program.
cairo_font_face_t* fontFace(Typeface typeface);

}  // namespace samples
