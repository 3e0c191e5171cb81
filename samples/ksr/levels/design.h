// A level as it was designed: its elements, and the gestures that solve it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace samples {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 480;

/// An element of the game's level files.
struct LevelElement {
    bool has(const std::string& attribute) const { return attributes.count(attribute) > 0; }
    /// Empty when the attribute is absent.
    std::string text(const std::string& attribute) const {
        return has(attribute) ? attributes.at(attribute) : "";
    }
    /// 0 when the attribute is absent.
    int number(const std::string& attribute) const {
        return has(attribute) ? std::stoi(attributes.at(attribute)) : 0;
    }
    void set(const std::string& attribute, int value) {
        attributes[attribute] = std::to_string(value);
    }
    bool isTutorial() const { return name.rfind("tutorial", 0) == 0; }

    std::string name;
    std::map<std::string, std::string> attributes;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct Gesture {
    enum class Kind { Wait, Tap, Cut, Drag, Unwind, Wind };

    Kind kind = Kind::Wait;
    std::vector<ScreenPoint> points;
    int milliseconds = 0;
};

struct LevelDesign {
    std::string name;
    int width = kScreenWidth;
    int height = kScreenHeight;
    std::vector<LevelElement> elements;
    std::vector<Gesture> solution;
};

}  // namespace samples
