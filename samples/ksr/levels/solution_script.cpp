/*
 * Translates a design's gestures, in their order, into lines of touch and wait commands. Taps and
 * cuts contain no waits, while drags and circles go through `stroke`, which asks a function for
 * the finger's place in each frame. Their times are cut down to whole frames; a plain wait keeps
 * its milliseconds.
 */
#include "samples/ksr/levels/solution_script.h"

#include <cmath>

namespace samples {
namespace {

constexpr int kFrameMilliseconds = 16;

// The circle that a finger draws on a wheel.
constexpr double kWheelRadius = 30;
// A full turn takes about 31 frames, or half a second.
constexpr double kWheelRadiansPerFrame = 0.2;

std::string touch(const std::string& verb, ScreenPoint point) {
    return verb + " " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n";
}

std::string wait(int milliseconds) {
    return "wait " + std::to_string(milliseconds) + "\n";
}

/// A finger that moves once in every frame. `placeAt` takes the frame's number, from 0 to `frames`.
template <class Place>
std::string stroke(int frames, Place placeAt) {
    // For 40 ms there are 2 frames: down, two moves with a wait of 16 ms after each, then up. With
    // 0 frames the finger goes down and up without a move.
    std::string script = touch("down", placeAt(0));
    for (int frame = 1; frame <= frames; ++frame) {
        script += touch("move", placeAt(frame)) + wait(kFrameMilliseconds);
    }
    return script + touch("up", placeAt(frames));
}

std::string drag(ScreenPoint from, ScreenPoint to, int frames) {
    return stroke(frames, [=](int frame) {
        // The last frame gives `to` itself, which also keeps a drag of 0 frames from dividing by
        // zero. Multiplying before dividing keeps the steps even: from 10 to 21 in 4 frames gives
        // 12, 15, 18, 21.
        return frame == frames ? to
                               : ScreenPoint{from.x + (to.x - from.x) * frame / frames,
                                             from.y + (to.y - from.y) * frame / frames};
    });
}

std::string circle(ScreenPoint centre, double radiansPerFrame, int frames) {
    return stroke(frames, [=](int frame) {
        // The finger starts to the right of the centre. As y grows downwards, a positive step
        // turns clockwise.
        const double angle = radiansPerFrame * frame;
        return ScreenPoint{
            centre.x + static_cast<int>(std::lround(kWheelRadius * std::cos(angle))),
            centre.y + static_cast<int>(std::lround(kWheelRadius * std::sin(angle)))};
    });
}

std::string scriptOf(const Gesture& gesture) {
    const std::vector<ScreenPoint>& points = gesture.points;
    const int frames = gesture.milliseconds / kFrameMilliseconds;
    switch (gesture.kind) {
        case Gesture::Kind::Tap:
            // Points are taken without a check; the box reader gives each kind as many as are used
            // here.
            return touch("down", points[0]) + touch("up", points[0]);
        case Gesture::Kind::Cut:
            return touch("down", points[0]) + touch("move", points[1]) + touch("up", points[1]);
        case Gesture::Kind::Drag:
            return drag(points[0], points[1], frames);
        case Gesture::Kind::Unwind:
            return circle(points[0], kWheelRadiansPerFrame, frames);
        case Gesture::Kind::Wind:
            return circle(points[0], -kWheelRadiansPerFrame, frames);
        case Gesture::Kind::Wait:
            break;
    }
    return wait(gesture.milliseconds);
}

}  // namespace

std::string solutionScriptOf(const LevelDesign& design) {
    std::string script =
        "# Solves \"" + design.name + "\" from the moment that the level starts.\n";
    for (const Gesture& gesture : design.solution) {
        script += scriptOf(gesture);
    }
    return script;
}

}  // namespace samples
