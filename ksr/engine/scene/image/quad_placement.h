// Places elements where a picture's description records its quads. A quad that does not exist lies
// at the origin and has no size.
#pragma once

#include "ksr/engine/foundation/math/vector.h"

class BaseElement;

Vector getQuadOffset(int resID, int quad);
/// From `quad1` to `quad2`.
Vector getRelativeQuadOffset(int resID, int quad1, int quad2);
Vector getQuadSize(int resID, int quad);
Vector getQuadCenter(int resID, int quad);

void setElementPositionWithQuadOffset(BaseElement* element, int resID, int quad);
void setElementPositionWithRelativeQuadOffset(BaseElement* element, int resID, int quad1,
                                              int quad2);
/// Also anchors the element at its centre.
void setElementPositionWithQuadCenter(BaseElement* element, int resID, int quad);
