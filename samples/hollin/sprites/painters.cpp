/*
 * Holds the table that maps a layout command's verb to the function that draws it, and fills it
 * with the basic shapes, text, panels and buttons. Most shapes only lay an outline on the canvas
 * and leave the colours to `finishShape`, which reads the same options for all of them. Other
 * sources add painters through `addPainters`, and `painterNamed` finds one for each stroke.
 */
#include "samples/hollin/sprites/painters.h"

#include <algorithm>

#include "samples/hollin/sprites/theme.h"

namespace samples {
namespace {

template <class Value>
Value choice(const std::map<std::string, Value>& choices, const std::string& name) {
    if (choices.count(name) == 0) {
        throw std::invalid_argument("\"" + name + "\" is none of the choices");
    }
    return choices.at(name);
}

Paint inside(const LayoutCommand& command, double height) {
    const Color top = command.option("colour", theme::kChalk);
    // Runs from the top of the box to its bottom. Without `to` both ends are the same, which gives
    // a flat colour.
    return Paint::linear({0, 0}, top, {0, height}, command.option("to", top));
}

double edgeWidth(const LayoutCommand& command) {
    // Zero without `edge`, even if `line` is given, so shapes without an edge use their whole box.
    return command.has("edge") ? command.option("line", 1.0) : 0;
}

/// With an edge and no colour, a shape is only an outline.
void finishShape(Canvas& canvas, double height, const LayoutCommand& command) {
    const Color edge = command.option("edge", theme::kInk);
    if (!command.has("edge")) {
        // Without `colour` as well, the fill is the default of `inside`, `kChalk`.
        canvas.fill(inside(command, height));
    } else if (command.has("colour")) {
        canvas.fillAndStroke(inside(command, height), edge, edgeWidth(command));
    } else {
        canvas.stroke(edge, edgeWidth(command));
    }
}

void drawRect(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    const double edge = edgeWidth(command);
    // Drawn in by half the edge on each side: 40 wide with a line of 4, the outline runs from 2 to
    // 38 and leaves 2 at each end for the stroke.
    canvas.roundedBox(edge / 2, edge / 2, width - edge, height - edge,
                      command.option("radius", 0.0));
    finishShape(canvas, height, command);
}

void drawEllipse(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    const double edge = edgeWidth(command);
    canvas.ellipse(width / 2, height / 2, (width - edge) / 2, (height - edge) / 2);
    finishShape(canvas, height, command);
}

void drawStar(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    // The shorter side decides: a 60 by 40 box gives tips at radius 20 and, by default, inner
    // corners at 9.
    const double radius = std::min(width, height) / 2;
    canvas.star(width / 2, height / 2, radius, radius * command.option("inner", 0.45),
                static_cast<int>(command.option("tips", 5.0)));
    finishShape(canvas, height, command);
}

void drawPath(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    canvas.isolated([&] {
        // With `units=100`, a 50 by 25 box scales the path by 0.5 and 0.25; without it, path
        // coordinates are box coordinates. `finishShape` runs outside this block, with the
        // gradient's height and the line width in the box's own measure.
        canvas
            .scale(width / command.option("units", width), height / command.option("units", height))
            .path(command.word(0));
    });
    finishShape(canvas, height, command);
}

void drawText(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    const auto face = choice<Typeface>({{"bold", Typeface::kBold},
                                        {"heavy", Typeface::kHeavy},
                                        {"italic", Typeface::kHeavyItalic},
                                        {"narrow", Typeface::kNarrow}},
                                       command.option("face", "bold"));
    const auto align = choice<TextAlign>(
        {{"left", TextAlign::kLeft}, {"centre", TextAlign::kCentre}, {"right", TextAlign::kRight}},
        command.option("align", "centre"));
    const double edge = edgeWidth(command);
    const double room = width - 2 * edge;
    // Relies on left, centre and right having the values 0, 1 and 2. With a width of 100 and an
    // edge of 3, `room` is 94 and the text is anchored at 3, 50 or 97.
    canvas.text(command.word(0), edge + room * static_cast<int>(align) / 2, height / 2,
                {face, command.option("size", height * 0.8), align, room});
    canvas.fillOutlined(inside(command, height), command.option("edge", theme::kInk), edge);
}

std::map<std::string, Painter>& registry() {
    // A local static is set up on first use, so `addPainters` works from static initialisers of
    // other sources, whatever their order.
    static std::map<std::string, Painter> painters = {
        {"rect", drawRect},
        {"ellipse", drawEllipse},
        {"star", drawStar},
        {"path", drawPath},
        {"text", drawText},
        {"panel", [](Canvas& canvas, double width, double height,
                     const LayoutCommand&) { theme::drawPanel(canvas, width, height); }},
        {"button",
         [](Canvas& canvas, double width, double height, const LayoutCommand& command) {
             theme::drawButton(canvas, width, height, command.word(0),
                               command.option("colour", theme::kBlue));
         }},
    };
    return painters;
}

}  // namespace

bool addPainters(const std::map<std::string, Painter>& painters) {
    for (const auto& painter : painters) {
        // `insert` leaves an existing entry alone, so a second painter of the same name is
        // reported and does not replace the first.
        if (!registry().insert(painter).second) {
            throw std::logic_error("two painters are named " + painter.first);
        }
    }
    return true;
}

// The package threads call this without a lock, so painters have to be added before the builds
// start.
const Painter& painterNamed(const std::string& verb) {
    if (registry().count(verb) == 0) {
        throw std::invalid_argument("unknown command \"" + verb + "\"");
    }
    return registry().at(verb);
}

}  // namespace samples
