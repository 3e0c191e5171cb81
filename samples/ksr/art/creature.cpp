/*
 * Draws the creature from a Pose, a set of angles and amounts for its parts, and makes its
 * animation frames. Each reaction is a function that turns a moment into a Pose; acting joins it
 * to drawCreature, and creatureArt spreads the moments over the quads. All parts use one
 * coordinate system with y pointing down, and drawCreature bends it around the point on the ground
 * between the feet. Eyelids are also drawn as separate frames, without a pose, to be laid over
 * others.
 */
#include "samples/ksr/art/creature.h"

#include <algorithm>

#include "ksr/game/quads/creature_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

constexpr Size kUncut{206, 200};
// The lowest point of the body, and the point that stays put when it leans or stretches.
constexpr double kGround = 42;
constexpr Point kEye{11, -17};
constexpr Size kEyeRadius{7.5, 9};
// The right side runs down and the left side runs back up with the same numbers mirrored, so a
// change to one side needs its twin.
constexpr const char* kBody =
    "M 0 -38 C 20 -38 25 -22 27 -8 C 29 4 36 12 36 24 C 36 38 22 42 0 42 "
    "C -22 42 -36 38 -36 24 C -36 12 -29 4 -27 -8 C -25 -22 -20 -38 0 -38 Z";

void drawTail(Canvas& canvas, double degrees) {
    // Keeps the shift and the turn from reaching the parts drawn next. Ears and arms leave this to
    // drawPair.
    canvas.isolated([&] {
        canvas.translate(28, 33).rotate(degrees);
        inkedStroke(canvas.path("M 0 0 Q 18 2 17 -16"), kLilac, 4);
        inked(canvas.star(17, -20, 8, 6.5, 8), kCream);
    });
}

/// Drawn for the right side.
void drawEar(Canvas& canvas, double degrees) {
    // Turns around the base of the ear. A positive angle tips it outwards.
    canvas.translate(12, -31).rotate(degrees);
    inked(canvas.path("M -4 2 C -13 -16 -7 -34 0 -38 C 7 -34 13 -16 4 2 Z"), kLilac);
    canvas.ellipse(0, -18, 3.5, 11).fill(kRose);
}

void drawArm(Canvas& canvas, double degrees) {
    // The sign is flipped because the arm hangs down: positive degrees lift it outwards, 90 holds
    // it level, and negative ones bring it in to the belly.
    canvas.translate(27, 12).rotate(-degrees);
    // The outline stays open at the shoulder, so no line separates the arm from the body.
    canvas.path("M -5 0 C -7 22 7 22 5 0").fillAndStroke(kLilac, kInk, kLine);
}

void drawPair(Canvas& canvas, void (*draw)(Canvas&, double), double left, double right) {
    // Mirroring comes before the part's own turn, so equal angles give a symmetric pair and
    // positive means outwards on both sides.
    canvas.isolated([&] { draw(canvas.scale(-1, 1), left); });
    canvas.isolated([&] { draw(canvas, right); });
}

void drawLids(Canvas& canvas, double shut) {
    bothSides(canvas, [shut](Canvas& c) {
        const double top = kEye.y - kEyeRadius.height - 1;
        // The lid's edge travels from -27 to -7 as shut goes from 0 to 1; at 0.45 it is at -18.
        const double edge = top + shut * 2 * (kEyeRadius.height + 1);
        c.ellipse(kEye.x, kEye.y, kEyeRadius.width + 1.5, kEyeRadius.height + 1.5).clip();
        c.box(0, top - 1, 2 * kEye.x, edge - top + 2).fill(kLilac);
        // The lash line stops at -16, just below the middle of the eye, even when the lid goes on
        // to the bottom. A shut eye thus shows its line across the middle.
        const double lash = std::min(edge, kEye.y + 1);
        c.line({{kEye.x - 7, lash},
                {kEye.x - 3, lash + 2},
                {kEye.x + 3, lash + 2},
                {kEye.x + 7, lash}})
            .stroke(kInk, kLine);
    });
}

void drawEyes(Canvas& canvas, const Pose& pose) {
    // Not done with bothSides, which would mirror the gaze and the glint as well: both pupils must
    // move the same way.
    for (const double side : {-1, 1}) {
        const double x = side * kEye.x;
        canvas.ellipse(x, kEye.y, kEyeRadius.width, kEyeRadius.height)
            .fillAndStroke(kWhite, kInk, 1.5);
        // Each pupil sits 1 towards the nose. For a gaze from -1 to 1 it then moves by at most 1 +
        // 2.5, and with its half width of 4 just reaches the eye's edge at 7.5.
        const Point pupil{x - side + 2.5 * pose.gaze.x, kEye.y + 3.5 * pose.gaze.y};
        canvas.ellipse(pupil.x, pupil.y, 4, 4.8).fill(kInk);
        canvas.circle(pupil.x + 1.3, pupil.y - 1.8, 1.5).fill(kWhite);
    }
    // With lids at 0 the lash line would still appear at the top of the eye, so the call is left
    // out.
    if (pose.lids > 0) {
        drawLids(canvas, pose.lids);
    }
    bothSides(canvas, [&](Canvas& c) {
        // Worry fades the brows in and lifts their inner ends from -29 to -32, while the outer
        // ends stay. It must lie between 0 and 1, as it is also the opacity.
        c.line({{5, -29 - 3 * pose.worry}, {16, -28}}).stroke(kInk.withAlpha(pose.worry), kLine);
    });
}

void drawOpenMouth(Canvas& canvas, double gape) {
    const double halfWidth = 9 + 12 * gape;
    const double halfHeight = 2 + 14 * gape;
    // Keeps the upper lip at -3 for any gape, so the mouth opens downwards. A gape of 0.5 gives a
    // half height of 9 around 6.
    const double middle = halfHeight - 3;
    canvas.isolated([&] {
        canvas.ellipse(0, middle, halfWidth, halfHeight).clip();
        flood(canvas, kInk);
        // The tongue is centred on the lower lip and the tooth starts above the upper one. The
        // clip cuts both to the mouth.
        canvas.ellipse(0, middle + halfHeight, halfWidth * 0.7, halfHeight * 0.7).fill(kCoral);
        canvas.roundedBox(-4, -6, 8, 8, 2).fill(kWhite);
    });
    // Outside the isolated part, since the clip would cut off the outer half of the line.
    canvas.ellipse(0, middle, halfWidth, halfHeight).stroke(kInk, kLine);
}

void drawShutMouth(Canvas& canvas, double smile) {
    const double middle = 3 + 2 * smile;
    // Only a clear smile shows the tooth. It is drawn before the mouth, whose line then covers its
    // upper edge.
    if (smile > 0.5) {
        canvas.roundedBox(-3, middle, 6, 5.5, 1.5).fillAndStroke(kWhite, kInk, 1.2);
    }
    std::vector<Point> curve;
    for (int x = -12; x <= 12; x += 2) {
        // A parabola whose ends rise with a smile and sink without one: at x = 12, a smile of 1
        // goes from 5 up to about -0.5, and one of -1 from 1 down to about 6.5.
        curve.push_back({static_cast<double>(x), middle - smile * x * x / 26});
    }
    canvas.line(curve).stroke(kInk, kLine);
}

void drawFace(Canvas& canvas, const Pose& pose) {
    bothSides(canvas, [&](Canvas& c) {
        if (pose.cheeks > 0) {
            // Only the outer side of the puffed cheek is an arc, so it has no outline towards the
            // face.
            c.arc(22, 1, 7 + 5 * pose.cheeks, -80, 80).fillAndStroke(kLilac, kInk, kLine);
        }
        c.ellipse(20 + 3 * pose.cheeks, -3, 4.5, 3).fill(kRose);
    });
    drawEyes(canvas, pose);
    // Any gape above 0 replaces the shut mouth, and the pose's smile then has no effect.
    if (pose.gape > 0) {
        drawOpenMouth(canvas, pose.gape);
    } else {
        drawShutMouth(canvas, pose.smile);
    }
    canvas.ellipse(0, -7, 3.2, 2.2).fill(kPlum);
}

/// Rises quickly, stays, and falls back by the end.
double held(double moment) {
    // Doubling the swell and capping it makes the plateau: it holds 1 wherever swell is above 1 /
    // 2.2, about 0.45.
    return std::min(1.0, 2.2 * swell(moment));
}

Pose breathing(double moment) {
    Pose pose;
    // The blink is laid over the first frames, in which the eyes must hardly move.
    pose.stretch = -0.03 * swell(moment) * swell(moment) * moment;
    // Ears are changed from their resting angles, hence += and -=. Since positive means outwards
    // on both sides, opposite signs sway them in the same direction.
    pose.leftEar += 5 * wave(moment);
    pose.rightEar -= 4 * wave(moment);
    pose.tail = 10 * wave(moment);
    return pose;
}

Pose lookingAround(double moment) {
    Pose pose;
    // Doubled and cut off, so the eyes reach the side when the lean is half done and rest there.
    pose.gaze.x = std::clamp(2 * wave(moment), -1.0, 1.0);
    pose.lean = 5 * wave(moment);
    pose.leftEar += 22 * wave(moment);
    pose.rightEar -= 22 * wave(moment);
    return pose;
}

Pose pattingBelly(double moment) {
    Pose pose;
    pose.gaze.y = -held(moment);
    // The negative part brings the hands in to the belly, and the wave of the doubled moment pats
    // it twice in a loop.
    pose.leftArm = pose.rightArm = -55 * held(moment) + 20 * wave(2 * moment);
    pose.stretch = 0.03 * wave(2 * moment);
    pose.tail = 18 * wave(2 * moment);
    return pose;
}

Pose drooping(double moment) {
    // Half the moment uses only the rising part of swell, so the gloom is still full at the end.
    // This motion is played as a sequence and need not return to its start.
    const double gloom = swell(moment / 2);
    Pose pose;
    pose.stretch = -0.1 * gloom;
    // Goes from a full smile at 1 to a full frown at -1.
    pose.smile = 1 - 2 * gloom;
    pose.worry = gloom;
    pose.lids = 0.3 * gloom;
    pose.gaze.y = gloom;
    pose.leftEar += 105 * gloom;
    pose.rightEar += 100 * gloom;
    pose.tail = 50 * gloom;
    return pose;
}

// Shared by opening, closing and cheering, so that body, ears and arms go with the mouth in the
// same way in each.
Pose gaping(double gape) {
    Pose pose;
    pose.gape = gape;
    pose.stretch = 0.07 * gape;
    pose.gaze.y = -gape;
    pose.leftEar += 18 * gape;
    pose.rightEar += 10 * gape;
    pose.leftArm = pose.rightArm = 110 * gape;
    return pose;
}

Pose opening(double moment) {
    // Starts at 0.1 and not at 0, so the first frame already has the open mouth.
    return gaping(0.1 + 0.9 * swell(moment / 2));
}

Pose closing(double moment) {
    // Reaches 0 at the last moment, where drawFace changes to the shut mouth.
    return gaping(0.75 * (1 - moment));
}

Pose chewing(double moment) {
    Pose pose;
    pose.lids = 1;
    pose.cheeks = 0.6 + 0.4 * wave(moment);
    // Stays between 0.1 and 0.5, which keeps the tooth hidden.
    pose.smile = 0.3 + 0.2 * wave(moment);
    pose.stretch = -0.04 * wave(moment);
    pose.leftEar += 12 * wave(moment);
    pose.rightEar += 12 * wave(moment);
    pose.leftArm = pose.rightArm = -50;
    pose.tail = 20 * wave(moment);
    return pose;
}

Pose cheering(double moment) {
    Pose pose = gaping(0.4 * held(moment));
    // The square gives two hops in a loop and keeps the feet from sinking below the ground.
    pose.hop = 9 * wave(moment) * wave(moment);
    // Replaces the arm angles that gaping has set.
    pose.leftArm = pose.rightArm = 140 * held(moment);
    pose.tail = 20 * wave(2 * moment);
    return pose;
}

Pose puzzling(double moment) {
    const double doubt = held(moment);
    Pose pose;
    pose.lean = -7 * doubt;
    pose.smile = 1 - 1.3 * doubt;
    pose.worry = doubt;
    pose.gaze = {0.8 * wave(moment), -0.6 * doubt};
    // Only one ear drops, which together with the lean makes the pose lopsided.
    pose.rightEar += 70 * doubt;
    pose.leftArm = pose.rightArm = 70 * doubt;
    return pose;
}

Pose waving(double moment) {
    const double cheer = held(moment);
    Pose pose;
    pose.gape = 0.3 * cheer;
    pose.lean = 5 * cheer;
    // The arm swings three times between 100 and 150 degrees. The factor applies to the whole
    // angle, so the arm comes down again by the end of the loop.
    pose.leftArm = (125 + 25 * wave(3 * moment)) * cheer;
    pose.rightEar += 14 * wave(3 * moment);
    pose.tail = 15 * wave(2 * moment);
    return pose;
}

Motion acting(Pose (*poseAt)(double)) {
    return [poseAt](Canvas& canvas, double moment) { drawCreature(canvas, poseAt(moment)); };
}

}  // namespace

void drawCreature(Canvas& canvas, const Pose& pose) {
    canvas.isolated([&] {
        // Moves the origin to the ground, so the lean turns around the feet. A hop is subtracted
        // because y points down.
        canvas.translate(0, kGround - pose.hop).rotate(pose.lean);
        // Stretching makes it narrower by half as much: 0.1 gives 1.1 times the height and 0.95
        // times the width. The last shift restores the coordinates in which the parts are drawn.
        canvas.scale(1 - pose.stretch / 2, 1 + pose.stretch).translate(0, -kGround);
        // From back to front: the body covers the roots of tail and ears, the arms lie over body
        // and feet, and the face comes last.
        drawTail(canvas, pose.tail);
        drawPair(canvas, drawEar, pose.leftEar, pose.rightEar);
        inked(canvas.path(kBody), kLilac);
        canvas.ellipse(0, 27, 19, 13).fill(kCream);
        inked(canvas.path("M -6 -36 Q -6 -45 -1 -41 Q 3 -50 6 -36 Z"), kHoney);
        bothSides(canvas, [](Canvas& c) { inked(c.ellipse(18, kGround - 1, 10, 5), kPlum); });
        drawPair(canvas, drawArm, pose.leftArm, pose.rightArm);
        drawFace(canvas, pose);
    });
}

Artworks creatureArt() {
    Frames reactions;
    // Sad, opening and closing end in a different pose from the one they start with, so they are
    // sequences. The looped motions come back to their first pose.
    reactions.sequence(CREATURE_QUAD_SAD_FIRST, CREATURE_QUAD_SAD_LAST, acting(drooping))
        .sequence(CREATURE_QUAD_MOUTH_OPENING_FIRST, CREATURE_QUAD_MOUTH_OPENING_LAST,
                  acting(opening))
        .sequence(CREATURE_QUAD_MOUTH_CLOSING_FIRST, CREATURE_QUAD_MOUTH_CLOSING_LAST,
                  acting(closing))
        .loop(CREATURE_QUAD_CHEWING_FIRST, CREATURE_QUAD_CHEWING_LAST, acting(chewing))
        .trimmed(CREATURE_QUAD_EYELIDS_HALF, [](Canvas& c) { drawLids(c, 0.45); })
        .trimmed(CREATURE_QUAD_EYELIDS_SHUT, [](Canvas& c) { drawLids(c, 1); })
        .loop(CREATURE_QUAD_EXCITED_FIRST, CREATURE_QUAD_EXCITED_LAST, acting(cheering))
        .loop(CREATURE_QUAD_PUZZLED_FIRST, CREATURE_QUAD_PUZZLED_LAST, acting(puzzling))
        .loop(CREATURE_QUAD_GREETING_FIRST, CREATURE_QUAD_GREETING_LAST, acting(waving));

    Frames idling;
    idling.loop(CREATURE_IDLE_QUAD_LOOP_FIRST, CREATURE_IDLE_QUAD_LOOP_LAST, acting(breathing))
        .loop(CREATURE_IDLE_QUAD_VARIANT_1_FIRST, CREATURE_IDLE_QUAD_VARIANT_1_LAST,
              acting(lookingAround))
        .loop(CREATURE_IDLE_QUAD_VARIANT_2_FIRST, CREATURE_IDLE_QUAD_VARIANT_2_LAST,
              acting(pattingBelly));

    // Both images have the same uncut size, so the creature keeps its place when the game changes
    // from one to the other.
    return {artwork(IMAGE_CHAR_ANIMATIONS, kUncut, reactions),
            artwork(IMAGE_CHAR_ANIMATIONS_IDLE, kUncut, idling)};
}

}  // namespace samples::art
