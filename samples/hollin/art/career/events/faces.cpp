// The painter "face": the head and shoulders of a person of the careers' stories.
//
//     face BOX HAIRSTYLE MOOD hair= skin= colour= blink=1 glasses=1 moustache=1
//
// MOOD runs from 0, joyful, to 3, miserable.

#include <algorithm>

#include "samples/hollin/sprites/painters.h"
#include "samples/hollin/sprites/theme.h"

namespace samples {
namespace {

// Two outlines for the two layers of hair: `behind` is drawn before everything else and `front`
// after everything else. An empty `behind` means that no hair shows behind the head.
struct Hairstyle {
    std::string behind;
    std::string front;
};

/// In a square of 100 whose middle is the middle of the face.
const std::map<std::string, Hairstyle> kHairstyles = {
    {"short", {"", "M -26 -4 C -34 -46 32 -48 26 -4 L 20 -18 Q 0 -14 -12 -24 L -20 -16 Z"}},
    {"spiky",
     {"",
      "M -26 -6 L -30 -30 L -20 -28 L -16 -42 L -6 -34 L 2 -45 L 10 -34 L 22 -40 L 22 -28 L 30 -26 "
      "L 26 -6 L 18 -20 L -18 -20 Z"}},
    {"cap",
     {"M -27 -14 L 27 -14 L 26 4 L -26 4 Z",
      "M -27 -16 C -28 -48 28 -48 27 -20 L 42 -16 L 42 -13 Z"}},
    {"long",
     {"M -32 30 C -44 -56 44 -56 32 30 Z",
      "M -26 0 C -32 -46 32 -46 26 0 Q 16 -12 8 -24 Q -8 -12 -26 0 Z"}},
    {"bun",
     {"M -12 -32 C -20 -54 20 -54 12 -32 Z",
      "M -26 -2 C -32 -44 32 -44 26 -2 Q 14 -22 0 -22 Q -14 -22 -26 -2 Z"}},
    {"bob", {"M -31 16 C -42 -54 42 -54 31 16 Z", "M -26 -12 C -28 -42 28 -42 26 -12 Z"}},
};

// Indexed by mood. The first is a closed shape that can be filled; the others are open lines and
// are just stroked.
constexpr const char* kMouths[] = {"M -10 12 L 12 12 Q 1 27 -10 12 Z", "M -8 14 Q 1 20 10 14",
                                   "M -6 17 L 8 15", "M -8 19 Q 1 11 10 19"};

// The features are centred on x 2, not 0, so the eyes sit at -8 and 12 and the face looks slightly
// aside. `blink` is evaluated and shuts the eyes when it is not zero, whereas `glasses` and
// `moustache` work by being present, whatever their value.
void drawFeatures(Canvas& canvas, const LayoutCommand& command) {
    const int mood = command.number(1);
    for (const double side : {-1.0, 1.0}) {
        const double x = 2 + 10 * side;
        if (command.has("blink") && command.evaluate(command.options.at("blink")) != 0) {
            canvas.line({{x - 4, -2}, {x + 4, -2}}).stroke(theme::kInk, 2);
        } else {
            canvas.ellipse(x, -2, 2.8, 3.8).fill(theme::kInk);
        }
        // Multiplying by `side` mirrors the brows. From mood 2 on, the inner end rises to -13 and
        // the outer one drops to -9, which gives a worried slant; below that they are level at
        // -11.
        canvas
            .line({{x - 4 * side, mood >= 2 ? -13.0 : -11.0},
                   {x + 5 * side, mood >= 2 ? -9.0 : -11.0}})
            .stroke(theme::kInk, 1.6);
        if (command.has("glasses")) {
            canvas.circle(x, -2, 8).stroke(theme::kInk, 1.6);
        }
    }
    // A mood beyond the range takes the nearest mouth, so 7 is drawn like 3.
    canvas.path(kMouths[std::clamp(mood, 0, 3)]);
    if (mood == 0) {
        canvas.fillAndStroke(theme::kChalk, theme::kInk, 1.6);
    } else {
        canvas.stroke(theme::kInk, 2);
    }
}

// Paints from back to front, so the order of the steps matters: the head covers the top of the
// neck, the moustache lies over the mouth and the front hair over the forehead. An unknown
// hairstyle makes `at` throw `std::out_of_range`.
void drawFace(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    const Hairstyle& style = kHairstyles.at(command.word(0));
    const Color hair = command.option("hair", theme::kLeather);
    const Color skin = command.option("skin", theme::kSkin);
    // Puts the origin at the middle of the face, a little above the middle of the box. A box of
    // 200 by 300 gets its origin at (100, 138) and scales of 2 and 3, so a box that is not square
    // stretches the face.
    canvas.translate(width / 2, height * 0.46).scale(width / 100, height / 100);
    if (!style.behind.empty()) {
        canvas.path(style.behind).fill(hair.darker(0.15));
    }
    canvas.path("M -42 54 Q -42 30 -12 28 L 12 28 Q 42 30 42 54 Z")
        .fillAndStroke(command.option("colour", theme::kRed), theme::kInk, 1.5);
    canvas.path("M -9 20 L 9 20 L 9 30 L 0 38 L -9 30 Z").fill(skin.darker(0.15));
    canvas.ellipse(0, -2, 25, 29).fillAndStroke(skin, skin.darker(0.5), 1.5);
    drawFeatures(canvas, command);
    if (command.has("moustache")) {
        canvas.path("M -13 13 Q -8 3 1 7 Q 10 3 15 13 Q 6 12 1 10 Q -4 12 -13 13 Z")
            .fill(theme::kSteel.darker(0.3));
    }
    canvas.path(style.front).fillAndStroke(hair, hair.darker(0.4), 1.5);
}

// Initialising this constant is what registers the painter under its name; its value is not used
// here.
const bool added = addPainters({{"face", drawFace}});

}  // namespace
}  // namespace samples
