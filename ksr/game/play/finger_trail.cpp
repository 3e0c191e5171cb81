/*
 * Keeps the segments of a finger's trail, fades them and draws them as one smooth band. A segment
 * is removed when its alpha reaches 0; drawTrail makes the remaining ones the control points of a
 * single curve, from which buildBand writes the triangle strip.
 */
#include "ksr/game/play/finger_trail.h"

#include <GLES/gl.h>

#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/curves.h"
#include "ksr/engine/graphics/shapes.h"

namespace {

constexpr float kSegmentSize = 5;
constexpr float kFadePerSecond = 10;
constexpr int kSamplesPerSegment = 2;
constexpr float kTipHalfWidth = 1;
constexpr float kHalfWidthGain = 6;  ///< Over the whole trail.

/// Writes the triangle strip of a band that widens along the curve and ends in a tip, one piece
/// short of the curve's end. Returns the number of vertices.
int buildBand(const Vector* controlPoints, int segments, Vector* strip) {
    const int samples = segments * kSamplesPerSegment;
    const auto step = static_cast<float>(1.0 / samples);
    int vertices = 0;
    const auto addEdge = [&](Vector centre, Vector reach) {
        strip[vertices++] = centre + reach;
        strip[vertices++] = centre - reach;
    };
    const auto halfWidthAt = [samples](int sample) {
        // For two segments, which make 4 samples, the half widths run 1, 2.5, 4 and then 1 for the
        // tip.
        return sample == samples - 1 ? kTipHalfWidth
                                     : kTipHalfWidth + sample * kHalfWidthGain / samples;
    };

    float t = 0;
    Vector from = controlPoints[0];
    for (int sample = 1; sample < samples; ++sample) {
        t += step;
        const Vector to = calcPathBezier(controlPoints, segments + 1, t);
        const Vector normal = segmentNormal(from, to);
        // Coinciding points give no direction. Leaving `from` as it is measures the next edge from
        // the last point used.
        if (normal == vectZero) {
            continue;
        }
        if (vertices == 0) {
            addEdge(from, normal * halfWidthAt(sample - 1));
        }
        addEdge(to, normal * halfWidthAt(sample));
        from = to;
    }
    return vertices;
}

}  // namespace

FingerCut* FingerCut::create() {
    return autoreleased(new FingerCut);
}

void Finger::addSegment(Vector start, Vector end) {
    FingerCut* segment = FingerCut::create();
    segment->start = start;
    segment->end = end;
    segment->startSize = segment->endSize = kSegmentSize;
    segment->color = whiteRGBA;
    fingerCuts->addObject(segment);
}

void Finger::fadeTrail(float delta) {
    // Backwards, so that a removal does not shift segments still to be visited. From an alpha of
    // 1, a segment lasts 0.1 seconds.
    for (int i = fingerCuts->count() - 1; i >= 0; --i) {
        if (moveVariableToTarget(&fingerCuts->at<FingerCut>(i)->color.a, 0, kFadePerSecond,
                                 delta)) {
            fingerCuts->removeObjectAtIndex(i);
        }
    }
}

void Finger::drawTrail() const {
    const int segments = fingerCuts->count();
    if (segments == 0) {
        return;
    }
    PointBuffer controlPoints(segments + 1);
    // Just the first start is read: each later segment is taken to begin where the one before it
    // ended.
    controlPoints.data()[0] = fingerCuts->at<FingerCut>(0)->start;
    for (int i = 0; i < segments; ++i) {
        controlPoints.data()[i + 1] = fingerCuts->at<FingerCut>(i)->end;
    }
    // Two vertices for each sample. Three segments make 6 samples: buildBand adds at most 5 edges
    // in its loop and one at the start, which is 12 vertices.
    PointBuffer strip(2 * kSamplesPerSegment * segments);
    if (const int vertices = buildBand(controlPoints.data(), segments, strip.data())) {
        drawVertices(GL_TRIANGLE_STRIP, strip.data(), vertices);
    }
}
