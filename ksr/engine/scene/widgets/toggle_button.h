#pragma once

#include "ksr/engine/scene/widgets/button.h"

/// A two-state switch: two buttons, children 0 and 1, that take turns. It starts with the first.
class ToggleButton : public BaseElement, public ButtonDelegate {
public:
    /// Switches, then tells the delegate.
    void onButtonPressed(int id) override;

    virtual ToggleButton* initWithUpElement1DownElement1UpElement2DownElement2andID(
        BaseElement* up1, BaseElement* down1, BaseElement* up2, BaseElement* down2, int id);
    virtual void setTouchIncreaseLeftRightTopBottom(float left, float right, float top,
                                                    float bottom);
    /// Tells no one.
    virtual void toggle();
    /// Whether the second button shows.
    virtual bool on();

    ButtonDelegate* delegate = nullptr;
    int buttonID = 0;
    Button* button1 = nullptr;
    Button* button2 = nullptr;

private:
    Button* addFace(BaseElement* up, BaseElement* down, int id);
};
