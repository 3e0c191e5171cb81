#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

/// 5 x 11 pixels, cut from the X Window System's public-domain "6x13".
void buildLatinFont(const Folders& folders);
/// 9 x 11 pixels, from the shapes in hangul_jamo.layout.
void buildHangulFont(const Folders& folders);
/// "raceFont.pzx", from the shapes in small_glyphs.layout.
void buildPictureFont(const Folders& folders);

}  // namespace samples
