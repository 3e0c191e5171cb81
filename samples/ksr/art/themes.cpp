/*
 * Keeps the colours and the motif of every box in one table, which themeOf reads by the box's
 * index. The motifs only add outlines to the current path. Colour, place and size are left to the
 * caller, which can fill or stroke the same shape as it needs.
 */
#include "samples/ksr/art/themes.h"

#include "ksr/game/shell/catalogue/boxes.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

void traceApple(Canvas& canvas) {
    canvas.path(
        "M 0 -7 C 20 -17 18 18 0 14 C -18 18 -20 -17 0 -7 Z "
        "M 0 -9 Q 1 -19 10 -18 Q 8 -10 0 -9 Z");
}

void traceFish(Canvas& canvas) {
    canvas.path("M -17 0 Q -4 -17 9 -3 L 17 -9 L 15 0 L 17 9 L 9 3 Q -4 17 -17 0 Z");
}

void traceBolt(Canvas& canvas) {
    canvas.path("M 5 -17 L -10 3 L -1 3 L -5 17 L 10 -4 L 1 -4 Z");
}

void traceTeacup(Canvas& canvas) {
    // The handle's hole is traced the opposite way round from the cup, so cairo's default winding
    // rule leaves it open.
    canvas.path(
        "M -14 -11 L 10 -11 L 10 -8 C 22 -10 21 5 8 4 Q 6 8 2 9 L -6 9 Q -15 5 -14 -11 Z "
        "M 10 -5 L 9 1 C 17 1 17 -6 10 -5 Z M -16 11 L 12 11 L 9 15 L -13 15 Z");
}

void traceFir(Canvas& canvas) {
    canvas.path(
        "M 0 -17 L 9 -4 L 4 -4 L 13 10 L 3 10 L 3 16 L -3 16 L -3 10 L -13 10 L -4 -4 "
        "L -9 -4 Z");
}

void traceMoon(Canvas& canvas) {
    canvas.path("M 4 -15 C -20 -14 -19 17 3 15 Q 10 14 14 7 C -2 11 -7 -7 4 -15 Z");
}

void traceCactus(Canvas& canvas) {
    canvas.roundedBox(-4, -17, 8, 34, 4).roundedBox(-14, -9, 6, 15, 3).roundedBox(-14, 1, 14, 6, 3);
    canvas.roundedBox(8, -13, 6, 14, 3).roundedBox(0, -4, 14, 6, 3);
}

// The rows are in the order of the box indices, which start from 0.
constexpr Theme kThemes[kBoxCount] = {
    {rgb(0xBFDD99), rgb(0x66AA55), traceApple},   // Orchard
    {rgb(0x8FD6CC), rgb(0x2299AA), traceFish},    // Seaside
    {rgb(0xB8DCF2), rgb(0x5599DD), traceCloud},   // Breeze
    {rgb(0xA9B4C8), rgb(0x556688), traceBolt},    // Thunder
    {rgb(0xF5C4C0), rgb(0xDD7788), traceTeacup},  // Teatime
    {rgb(0xCFE3E3), rgb(0x447777), traceFir},     // Winter
    {rgb(0x9C94CC), rgb(0x554488), traceMoon},    // Twilight
    {rgb(0xE6E29A), rgb(0xAAAA33), traceFlower},  // Meadow
    {rgb(0xF2C896), rgb(0xDD7744), traceCactus},  // Desert
};

}  // namespace

const Theme& themeOf(int box) {
    // The table lives as long as the program, so the reference stays valid. The index is not
    // checked.
    return kThemes[box];
}

void traceCloud(Canvas& canvas) {
    canvas.roundedBox(-18, -1, 36, 12, 6).circle(-6, -2, 7).circle(4, -3, 9);
}

void traceFlower(Canvas& canvas) {
    // The petals span 3 to 15 from the middle, so a small gap stays open there.
    around(canvas, 5, [](Canvas& c) { c.circle(0, -9, 6); });
}

}  // namespace samples::art
