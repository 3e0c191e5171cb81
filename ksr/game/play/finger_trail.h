// The fading trail that a finger draws, and with which it cuts.
#pragma once

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/math/rgba_color.h"
#include "ksr/engine/foundation/math/vector.h"

/// One segment of a trail, in map coordinates.
class FingerCut : public NSObject {
public:
    static FingerCut* create();

    Vector start;
    Vector end;
    float startSize = 0;
    float endSize = 0;
    RGBAColor color;  ///< Its alpha counts the segment's life down.
};

struct Finger {
    void addSegment(Vector start, Vector end);
    void fadeTrail(float delta);
    /// The caller has turned texturing off.
    void drawTrail() const;

    bool dragging = false;
    Vector startPos;  ///< The last touch point, on the screen.
    Vector prevStartPos;
    DynamicArray* fingerCuts = nullptr;  ///< Owned by the scene. The oldest segment comes first.
};
