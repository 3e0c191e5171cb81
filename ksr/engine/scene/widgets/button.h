// The plain push button, and the listener that every kind of button reports to.
#pragma once

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/scene/base_element.h"

class Texture2D;
class XMLNode;

class ButtonDelegate {
public:
    /// The call may remove the button.
    virtual void onButtonPressed(int /*buttonID*/) {}

protected:
    ~ButtonDelegate() = default;
};

enum ButtonState : int {
    BUTTON_UP = 0,
    BUTTON_DOWN = 1,
    BUTTON_PUSHED = 2,  ///< A `PushButton` that stays down.
};

/// Shows one of two children and is as large as the "down" one. A press counts when the finger
/// lands in the touch zone and stays near it until it lifts.
class Button : public BaseElement {
public:
    static constexpr int kUpElement = 0;
    static constexpr int kDownElement = 1;

    /// Autoreleased.
    static Button* createWithTextureUpDownID(Texture2D* up, Texture2D* down, int id);

    void addChildwithID(BaseElement* child, int id) override;
    bool onTouchDownXY(float touchX, float touchY) override;
    bool onTouchUpXY(float touchX, float touchY) override;
    bool onTouchMoveXY(float touchX, float touchY) override;

    virtual Button* initWithID(int id);
    virtual Button* initWithUpElementDownElementandID(BaseElement* up, BaseElement* down, int id);
    virtual void setTouchIncreaseLeftRightTopBottom(float left, float right, float top,
                                                    float bottom);
    virtual void forceTouchRect(Rectangle rect);
    /// The zone lies where the button was last drawn. It is exact only for a touch down.
    virtual bool isInTouchZoneXYforTouchDown(float touchX, float touchY, bool forTouchDown);
    virtual void setState(ButtonState newState);
    /// Makes a new autoreleased button without elements; the receiver is not used.
    virtual Button* createFromXML(XMLNode* node);

    int buttonID = 0;
    ButtonState state = BUTTON_UP;
    ButtonDelegate* delegate = nullptr;
    float touchLeftInc = 0;
    float touchRightInc = 0;
    float touchTopInc = 0;
    float touchBottomInc = 0;
    /// From the top-left corner. Once set it replaces the box and the increases.
    Rectangle forcedTouchRect{kNotForced, kNotForced, kNotForced, kNotForced};

protected:
    void showElements(bool up, bool down);
    void reportPress();

private:
    static constexpr float kNotForced = -1;

    Rectangle exactTouchZone() const;
};
