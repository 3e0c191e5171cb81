// Overlaps and unions of screen rectangles.
#pragma once

#include "hollin/platform/runtime/geometry.h"

/// Whether the two touch; a shared edge counts, and gives an empty overlap. False without `out`.
bool GsIntersectRect(const TGXRECT& a, const TGXRECT& b, TGXRECT* out);

/// The smallest rectangle that holds both.
TGXRECT GsUnionRect(TGXRECT a, TGXRECT b);
void GsUnionRect(TGXRECT* out, const TGXRECT* a, const TGXRECT* b);
/// Despite its name this one clips (x, y, w, h). A size comes out negative where nothing is left.
void GsUnionRect(int& x, int& y, int& w, int& h, const TGXRECT* clip);
