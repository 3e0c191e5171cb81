/*
 * Derives a level from a copy of a design by removing its tutorials, mirroring it if asked, and
 * shifting it. Objects are mirrored within the map's width but gestures within the screen's,
 * because touches are given in screen coordinates. The order matters: a shift to the right made
 * before the mirroring would end up as one to the left.
 */
#include "samples/ksr/levels/variant.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace samples {
namespace {

constexpr int kHalfTurn = 180;

/// A path lists offsets as "x,y,x,y...".
std::string mirroredPath(const std::string& path) {
    // The caller passes no empty path, which `front` relies on.
    if (path.front() == 'R') {
        throw std::runtime_error("a circular path always starts on the right: it has no mirror");
    }
    std::istringstream fields(path);
    std::string mirrored;
    bool isX = true;
    // Fields alternate between x and y, and only x changes its sign: "10,20,-30,5" becomes
    // "-10,20,30,5".
    for (std::string field; std::getline(fields, field, ','); isX = !isX) {
        mirrored += mirrored.empty() ? "" : ",";
        mirrored += isX ? std::to_string(-std::stoi(field)) : field;
    }
    return mirrored;
}

void mirrorMovement(LevelElement& element) {
    // The angle of these two is a direction; that of a bar is its slope.
    if (element.name == "pump" || element.name == "sock") {
        // A direction of 30 becomes 150. An absent angle counts as 0 and becomes 180, so it is set
        // in any case.
        element.set("angle", kHalfTurn - element.number("angle"));
    } else if (element.has("angle")) {
        element.set("angle", -element.number("angle"));
    }
    if (element.has("rotateSpeed")) {
        element.set("rotateSpeed", -element.number("rotateSpeed"));
    }
    if (!element.text("path").empty()) {
        element.attributes["path"] = mirroredPath(element.text("path"));
    }
    if (element.has("moveLength") && !element.has("moveVertical")) {
        // The offset is counted from the other end: a length of 100 with an offset of 30 gives 70.
        // The mere presence of `moveVertical` prevents this.
        element.set("moveOffset", element.number("moveLength") - element.number("moveOffset"));
    }
}

void swapHalves(LevelElement& element) {
    if (element.name == "candyL" || element.name == "candyR") {
        // What was the left half now lies on the right, so the names change places as well.
        element.name = element.name == "candyL" ? "candyR" : "candyL";
    }
    if (element.has("part")) {
        element.attributes["part"] = element.text("part") == "L" ? "R" : "L";
    }
}

void mirror(LevelDesign& design) {
    for (LevelElement& element : design.elements) {
        if (element.has("x")) {
            element.set("x", design.width - element.number("x"));
        }
        mirrorMovement(element);
        swapHalves(element);
    }
    for (Gesture& gesture : design.solution) {
        for (ScreenPoint& point : gesture.points) {
            point.x = kScreenWidth - point.x;
        }
    }
}

void shift(LevelDesign& design, int right, int down) {
    // A map of 320 by 960 may shift to the right but not down.
    if ((right != 0 && design.width > kScreenWidth) ||
        (down != 0 && design.height > kScreenHeight)) {
        throw std::runtime_error("shift " + design.name + " only across the way that it scrolls");
    }
    for (LevelElement& element : design.elements) {
        // An element with an x is taken to have a y too; one without an x has no place to shift.
        if (element.has("x")) {
            element.set("x", element.number("x") + right);
            element.set("y", element.number("y") + down);
        }
    }
    for (Gesture& gesture : design.solution) {
        for (ScreenPoint& point : gesture.points) {
            point = {point.x + right, point.y + down};
        }
    }
}

}  // namespace

LevelDesign variantOf(LevelDesign design, const Variation& variation) {
    std::vector<LevelElement>& elements = design.elements;
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [](const LevelElement& element) { return element.isTutorial(); }),
                   elements.end());
    if (variation.mirrored) {
        mirror(design);
    }
    shift(design, variation.right, variation.down);
    return design;
}

}  // namespace samples
