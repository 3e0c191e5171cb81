// The anchor of one rope. It may catch the candy within a radius, carry a wheel or a spider, and
// slide along a track, in any combination.
#pragma once

#include <vector>

#include "ksr/engine/scene/image/tiled_image.h"
#include "ksr/engine/scene/world/game_object.h"
#include "ksr/game/play/objects/finger.h"
#include "ksr/game/play/physics/bungee.h"

/// Set it up in this order: `init`, the position, `wheel`, `setSpider`, `setRope` if it starts
/// with one, `setRadius`, `setMoveLengthVerticalOffset`. Its pictures are hidden children, which
/// it draws itself.
class Grab : public GameObject {
public:
    static constexpr float kNoRadius = -1;
    static constexpr float kSpiderArrived = -1;

    Grab* init() override;
    void dealloc() override;
    /// The rope and all that lies over it.
    void draw() override;
    void update(float delta) override;

    /// Also takes the radius away and wakes the spider.
    virtual void setRope(Bungee* newRope);
    /// Also makes the hook's and the wheel's pictures.
    virtual void setRadius(float newRadius);
    virtual void setMoveLengthVerticalOffset(float length, bool vertical, float offset);
    virtual void setSpider(bool hasSpider);
    /// Sends the anchor round a small circle, at a speed that rises and falls.
    virtual void setLauncher();
    virtual void destroyRope();
    virtual void reCalcCircle();
    /// What lies behind every rope: the hook's back or the track, and the dashed circle.
    virtual void drawBack();
    virtual void drawSpider();
    virtual void updateSpider(float delta);
    virtual void handleWheelTouch(Vector touch);
    virtual void handleWheelRotate(Vector touch);
    /// Degrees, not wrapped to half a turn.
    virtual float getRotateAngleForStartEndCenter(Vector start, Vector end, Vector center) const;

    /// Moves the hook, and with it the rope's head and the circle.
    void moveTo(Vector place);

    Image* back = nullptr;
    Image* front = nullptr;
    Bungee* rope = nullptr;

    float radius = kNoRadius;
    float circleAlpha = 1;
    bool circleFading = false;
    std::vector<Vector> circlePts;  ///< Each pair is a dash.
    int circlePtsCount = 0;

    bool wheel = false;
    Image* wheelHighlight = nullptr;
    Image* wheelBase = nullptr;
    Image* wheelTop = nullptr;
    Image* wheelIdle = nullptr;
    int wheelTouch = kNoFinger;
    Vector lastWheelTouch;
    bool wheelChanged = false;

    float moveLength = 0;  ///< Of the track; there is none unless it is positive.
    bool moveVertical = false;
    float moveOffset = 0;  ///< Where on the track the hook starts.
    HorizontallyTiledImage* track = nullptr;
    Image* sliderPressed = nullptr;
    Image* sliderIdle = nullptr;
    int moveTouch = kNoFinger;
    float minPos = 0;  ///< The range of `x`, or of `y` on a vertical track.
    float maxPos = 0;

    bool spider = false;
    bool spiderActive = false;
    Animation* spiderAnim = nullptr;
    float spiderPos = 0;  ///< The distance walked, or `kSpiderArrived`.
    bool spiderWaiting = false;

private:
    void addHook();
    void addWheel();
    void addTrack();
    void updateWheelSpiral();
    void updateLauncher(float delta);
    void placeSpiderOnRope(bool walking);
    void drawDashedCircle() const;

    float m_launcherSpeed = 0;  ///< 0 unless the anchor is a launcher.
    bool m_launcherSpeedingUp = true;
};
