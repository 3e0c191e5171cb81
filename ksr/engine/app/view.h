#pragma once

#include "ksr/engine/scene/base_element.h"

/// The root element of one screen.
class View : public BaseElement {
public:
    View* init() override;
    /// Its elements start with white, texturing and alpha blending.
    void draw() override;

    /// Takes the size that the logical screen has at this moment.
    virtual View* initFullscreen();
};
