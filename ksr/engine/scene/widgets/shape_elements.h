// Plain shapes in the element's colour, filled or as an outline.
#pragma once

#include "ksr/engine/scene/base_element.h"

class RectangleElement : public BaseElement {
public:
    RectangleElement* init() override;
    void draw() override;

    bool solid = true;
};

/// Its radius, not its diameter, is the element's smaller side.
class CircleElement : public BaseElement {
public:
    CircleElement* init() override;
    void draw() override;

    bool solid = true;
    int vertices = 32;
};
