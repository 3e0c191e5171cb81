// Elements that report to a button delegate as soon as a finger comes down on them.
#pragma once

#include "ksr/engine/scene/image/image.h"

class ButtonDelegate;

class TouchImage : public Image {
public:
    bool onTouchDownXY(float touchX, float touchY) override;

    int buttonID = 0;
    ButtonDelegate* delegate = nullptr;
};

inline constexpr auto TouchImage_create = createFromTexture<TouchImage>;
inline constexpr auto TouchImage_createWithResIDQuad = createFromResourceQuad<TouchImage>;

/// It can be pressed only while more than half of its touch rectangle's width is on the screen.
class TouchBaseElement : public BaseElement {
public:
    /// Autoreleased.
    static TouchBaseElement* create(int id, ButtonDelegate* listener);

    bool onTouchDownXY(float touchX, float touchY) override;

    int buttonID = 0;
    // Added to the box to give the touch rectangle.
    float touchOffsetX = 0;
    float touchOffsetY = 0;
    float touchExtraWidth = 0;
    float touchExtraHeight = 0;
    ButtonDelegate* delegate = nullptr;
};
