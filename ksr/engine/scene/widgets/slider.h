// A nub that is dragged along a bar to choose a number.
#pragma once

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/scene/base_element.h"

class Slider;

class SliderDelegate {
public:
    virtual void sliderValueChanged(Slider* /*slider*/, float /*value*/) {}

protected:
    ~SliderDelegate() = default;
};

class Slider : public BaseElement {
public:
    /// As a step.
    static constexpr float kContinuous = -1;

    void draw() override;
    bool onTouchDownXY(float touchX, float touchY) override;
    bool onTouchMoveXY(float touchX, float touchY) override;
    bool onTouchUpXY(float touchX, float touchY) override;

    virtual Slider* initWithBackFillNubMinMaxStep(BaseElement* backElement,
                                                  BaseElement* fillElement, BaseElement* nubElement,
                                                  float lowest, float highest, float stepSize);
    /// With a step, it snaps to the nearer multiple and ignores a number outside every interval.
    virtual void setValue(float newValue);

    // Children that only the slider draws. The fill shows up to the middle of the nub.
    BaseElement* back = nullptr;
    BaseElement* fill = nullptr;
    BaseElement* nub = nullptr;
    float min = 0;
    float max = 0;
    float step = kContinuous;
    float value = 0;
    bool dragging = false;
    Vector grabOffset;  ///< Of the finger, from the nub's corner.
    bool vertical = false;
    SliderDelegate* delegate = nullptr;

private:
    float nubTravel() const { return static_cast<float>(fill->width - nub->width); }
};
