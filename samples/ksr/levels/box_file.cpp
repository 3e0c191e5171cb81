/*
 * Parses the text of a box line by line into finished level designs. A "design" line opens a
 * design, and the gesture and element lines after it add to the design opened last. A "level" line
 * copies a design from above it into the result, varied if the line has attributes, so it takes
 * the design as far as it has been read by then. A design that no "level" line names yields
 * nothing. Errors are thrown without their place, and the outer loop adds the file name and line
 * number.
 */
#include "samples/ksr/levels/box_file.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "samples/ksr/levels/variant.h"

namespace samples {
namespace {

// What follows a gesture's keyword: `pointCount` pairs of x and y, then the time if `takesTime`.
struct GestureForm {
    Gesture::Kind kind;
    int pointCount;
    bool takesTime;
};

const std::map<std::string, GestureForm> kGestureForms = {
    {"wait", {Gesture::Kind::Wait, 0, true}},     {"tap", {Gesture::Kind::Tap, 1, false}},
    {"cut", {Gesture::Kind::Cut, 2, false}},      {"drag", {Gesture::Kind::Drag, 2, true}},
    {"unwind", {Gesture::Kind::Unwind, 1, true}}, {"wind", {Gesture::Kind::Wind, 1, true}},
};

// A word that is absent and one that does not convert to `Value` give the same message.
template <class Value>
Value next(std::istream& words, const std::string& what) {
    Value value{};
    if (!(words >> value)) {
        throw std::runtime_error(what + " is missing");
    }
    return value;
}

Gesture readGesture(const GestureForm& form, std::istream& words) {
    Gesture gesture;
    gesture.kind = form.kind;
    gesture.points.resize(form.pointCount);
    for (ScreenPoint& point : gesture.points) {
        point.x = next<int>(words, "an x");
        point.y = next<int>(words, "a y");
    }
    if (form.takesTime) {
        gesture.milliseconds = next<int>(words, "the time");
    }
    return gesture;
}

/// Words of the form `name=value` or `name="some words"`. A bare name is a flag that is true.
LevelElement readElement(const std::string& name, std::istream& words) {
    LevelElement element{name, {}};
    // Skipping blanks before the test lets spaces at the end of a line finish the loop, where they
    // would otherwise start an attribute with an empty name.
    while (!(words >> std::ws).eof()) {
        std::string attribute;
        while (std::isalpha(words.peek())) {
            attribute += static_cast<char>(words.get());
        }
        std::string value = "true";
        // `get` takes the character after the name. In "mirrored right=40" that is a space, so
        // `mirrored` keeps "true"; after `right` it is "=", and `std::quoted` reads either a plain
        // word or a quoted text with spaces.
        if (attribute.empty() || (words.get() == '=' && !(words >> std::quoted(value)))) {
            throw std::runtime_error("write an attribute as name=value");
        }
        element.attributes[attribute] = value;
    }
    return element;
}

class BoxReader {
public:
    void readLine(const std::string& line) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword.front() == '#') {
            return;
        }
        if (keyword == "design") {
            m_designs.emplace_back().name = next<std::string>(words, "the design's name");
        } else if (keyword == "level") {
            addLevel(readElement(next<std::string>(words, "the design's name"), words));
        } else if (const auto form = kGestureForms.find(keyword); form != kGestureForms.end()) {
            openDesign().solution.push_back(readGesture(form->second, words));
        } else {
            // Any other keyword is taken for an element's name, so a new kind of element needs no
            // change here.
            addElement(readElement(keyword, words));
        }
    }

    std::vector<LevelDesign> levels;

private:
    LevelDesign& openDesign() {
        if (m_designs.empty()) {
            throw std::runtime_error("start with a line \"design NAME\"");
        }
        return m_designs.back();
    }

    void addElement(const LevelElement& element) {
        LevelDesign& design = openDesign();
        if (element.name == "map") {
            // A map line has to give both sizes: an absent one is read as 0 and replaces the
            // default.
            design.width = element.number("width");
            design.height = element.number("height");
        } else {
            design.elements.push_back(element);
        }
    }

    void addLevel(const LevelElement& entry) {
        // Where two designs share a name, the first one is found.
        const auto design =
            std::find_if(m_designs.begin(), m_designs.end(),
                         [&](const LevelDesign& known) { return known.name == entry.name; });
        if (design == m_designs.end()) {
            throw std::runtime_error("no design above is named " + entry.name);
        }
        const Variation variation{entry.has("mirrored"), entry.number("right"),
                                  entry.number("down")};
        // An entry without attributes keeps the design whole, tutorials included, which
        // `variantOf` would remove.
        levels.push_back(entry.attributes.empty() ? *design : variantOf(*design, variation));
    }

    std::vector<LevelDesign> m_designs;
};

}  // namespace

std::vector<LevelDesign> readBox(const std::string& fileName, const std::string& text) {
    BoxReader reader;
    std::istringstream lines(text);
    std::string line;
    // Blank lines and comments count too, so the number matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            reader.readLine(line);
        } catch (const std::exception& problem) {
            throw std::runtime_error(fileName + ", line " + std::to_string(number) + ": " +
                                     problem.what());
        }
    }
    return reader.levels;
}

}  // namespace samples
