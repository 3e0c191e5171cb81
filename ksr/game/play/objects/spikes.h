// Bars that break the candy: fixed spikes, spikes that a button turns, and electric barriers.
#pragma once

#include "ksr/engine/scene/widgets/button.h"
#include "ksr/game/play/objects/finger.h"
#include "ksr/game/play/objects/ksr_game_object.h"
#include "ksr/game/play/objects/object_line.h"

class SpikesDelegate {
public:
    virtual void rotateAllSpikesWithID(int /*id*/) {}

protected:
    ~SpikesDelegate() = default;
};

class Spikes : public KSRGameObject, public TimelineDelegate, public ButtonDelegate {
public:
    /// As `toggled`: a bar that never turns.
    static constexpr int kFixed = -1;

    void update(float delta) override;
    void timelineFinished(Timeline* timeline) override;
    void onButtonPressed(int buttonID) override;

    /// Sizes 1 to 4 are spikes and 5 is a fixed barrier; any other gives null. A bar whose group
    /// is above 0 gets a button.
    Spikes* initWithPosXYWidthAndAngleToggled(float posX, float posY, int size, double degrees,
                                              int group);
    /// Brings `angle` and the lines up to the object's position and rotation.
    void updateRotation();
    void turnElectroOn();
    void turnElectroOff();
    /// Starts a quarter turn, or the turn back.
    void rotateSpikes();
    void setToggled(int group) { toggled = group; }
    int getToggled() const { return toggled; }

    int toggled = kFixed;  ///< The group of bars that turn together.
    double angle = 0;      ///< Radians.
    ObjectLine top;
    ObjectLine bottom;

    bool electro = false;
    float initialDelay = 0;  ///< Seconds, like the other times.
    float onTime = 0;
    float offTime = 0;
    bool electroOn = false;
    float electroTimer = 0;

    bool rotating = false;
    bool spikesTurned = false;
    float baseRotation = 0;          ///< Degrees.
    Button* rotateButton = nullptr;  ///< A child.
    int buttonTouch = kNoFinger;
    SpikesDelegate* delegate = nullptr;

private:
    void addRotateButton();
    void addBarrierAnimations();
    void updateBarrier(float delta);
};
