/*
 * Writes a design as XML with layers for settings, objects and tutorials. One pass over the
 * elements sorts them: a "gameDesign" element replaces the default switches, a tutorial is written
 * once for each locale, and the rest become objects. Attributes come out in alphabetical order
 * because a `std::map` holds them.
 */
#include "samples/ksr/levels/level_xml.h"

#include <stdexcept>

namespace samples {
namespace {

constexpr const char* kLocales[] = {"en", "ru", "de", "fr"};
constexpr const char* kTiedFromTheStart = "-1";

std::string lineOf(const LevelElement& element) {
    std::string line = "    <" + element.name;
    for (const auto& [attribute, value] : element.attributes) {
        // Values are written without escaping, so characters that would break the markup are
        // refused.
        if (value.find_first_of("<&\"") != std::string::npos) {
            throw std::runtime_error("a level's text cannot hold <, & or \": " + value);
        }
        line += " " + attribute + "=\"" + value + "\"";
    }
    return line + "/>\n";
}

/// The game shows a tutorial only in the one language that its element names.
LevelElement localised(LevelElement tutorial, const std::string& locale) {
    if (tutorial.name == "tutorialText") {
        if (!tutorial.has(locale)) {
            throw std::runtime_error("add " + locale + "= to \"" + tutorial.text("en") + "\"");
        }
        // The translation has to be copied before the loop below erases the attributes named after
        // languages.
        tutorial.attributes["text"] = tutorial.text(locale);
    }
    for (const char* language : kLocales) {
        tutorial.attributes.erase(language);
    }
    tutorial.attributes["locale"] = locale;
    return tutorial;
}

std::string layerOf(const std::string& name, const std::string& lines) {
    // A layer without lines is left out altogether.
    return lines.empty() ? "" : "  <layer name=\"" + name + "\">\n" + lines + "  </layer>\n";
}

}  // namespace

std::string levelXmlOf(const LevelDesign& design) {
    LevelElement map{"map", {}};
    map.set("width", design.width);
    map.set("height", design.height);
    LevelElement switches{"gameDesign", {}};
    std::string objects;
    std::string tutorials;
    // Each element is a copy, so the added radius does not reach the design.
    for (LevelElement element : design.elements) {
        if (element.name == switches.name) {
            switches = element;
        } else if (element.isTutorial()) {
            for (const char* locale : kLocales) {
                tutorials += lineOf(localised(element, locale));
            }
        } else {
            if (element.name == "grab") {
                element.attributes.emplace("radius", kTiedFromTheStart);
            }
            objects += lineOf(element);
        }
    }
    // `emplace` keeps a speed that the design has set, which is why it comes after the loop.
    switches.attributes.emplace("ropePhysicsSpeed", "1");
    return "<level design=\"" + design.name + "\">\n" +
           layerOf("settings", lineOf(map) + lineOf(switches)) + layerOf("objects", objects) +
           layerOf("tutorials", tutorials) + "</level>\n";
}

}  // namespace samples
