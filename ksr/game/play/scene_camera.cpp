// The camera pans once from the far end of a large map to the candy, and then follows it.
#include <algorithm>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/world/camera_2d.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/play/physics/constrainted_point.h"

namespace {

// In units per second.
constexpr float kPanStartSpeed = 10;
// This floor applies only on the second half of the way, so the pan can start below it, at 10, and
// climb from there.
constexpr float kPanSlowestSpeed = 50;
constexpr float kPanTopSpeed = 300;
constexpr float kHurriedTopSpeed = 2700;

constexpr float kPanAcceleration = 200;
constexpr float kHurryFactor = 1.5f;  ///< Per step.
constexpr float kPlayableDistance = 50;
constexpr float kArrivalDistance = 1;

float centeredOn(float position, float screenSize, float mapSize) {
    // The lower bound is applied last, so a map smaller than the screen gives 0 rather than a
    // negative position. With a screen of 320 and a map of 640, a candy at 500 asks for 340 and
    // gets 320.
    return std::max(0.0f, std::min(position - screenSize / 2, mapSize - screenSize));
}

float farEndFrom(float position, float screenSize, float mapSize) {
    // A candy in the near half, or exactly in the middle, makes the pan start at the far edge;
    // otherwise it starts at 0.
    return position <= mapSize * 0.5 ? mapSize - screenSize : 0;
}

/// Speeds up over the first half of the way, and slows down over the second.
float nextPanSpeed(const GameScene::OpeningPan& pan, float speed, float distance, float delta) {
    if (pan.fastCamera) {
        // The limit is tested before the multiplication, so the last step may pass it: 2000
        // becomes 3000 and then stays there.
        return speed < kHurriedTopSpeed ? speed * kHurryFactor : speed;
    }
    return distance > pan.initialCameraToStarDistance / 2
               ? std::min(speed + kPanAcceleration * delta, kPanTopSpeed)
               : std::max(speed - kPanAcceleration * delta, kPanSlowestSpeed);
}

}  // namespace

Vector GameScene::cameraTarget() const {
    const Vector candy = candies.leadingPoint()->pos;
    return {centeredOn(candy.x, SCREEN_WIDTH, design.mapWidth),
            centeredOn(candy.y, SCREEN_HEIGHT, design.mapHeight)};
}

bool GameScene::isPanning() const {
    // This turns false as soon as the candy is nearly in view, while the camera may still be
    // finishing its pan. Stars and spiders wait for it.
    return camera->type == CAMERA_CONSTANT_SPEED && pan.cameraMoving;
}

void GameScene::startCamera() {
    const bool wide = design.mapWidth > SCREEN_WIDTH;
    pan.cameraMoving = wide || design.mapHeight > SCREEN_HEIGHT;
    if (!pan.cameraMoving) {
        camera->moveToXYImmediate(0, 0, true);
        return;
    }
    pan.fastCamera = false;
    camera->type = CAMERA_CONSTANT_SPEED;
    camera->speed = kPanStartSpeed;
    const Vector candy = candies.leadingPoint()->pos;
    // A map that is both wide and tall is panned from a horizontal end, starting at the top.
    const Vector start = wide ? Vector{farEndFrom(candy.x, SCREEN_WIDTH, design.mapWidth), 0}
                              : Vector{0, farEndFrom(candy.y, SCREEN_HEIGHT, design.mapHeight)};
    camera->moveToXYImmediate(start.x, start.y, true);
    // Measured to the clamped target and not to the candy itself, since nextPanSpeed() compares it
    // with a distance to that same target.
    pan.initialCameraToStarDistance = vectDistance(start, cameraTarget());
}

void GameScene::updateCamera(float delta) {
    const Vector target = cameraTarget();
    camera->moveToXYImmediate(target.x, target.y, false);
    camera->update(delta);
    // The level's clock runs only once the camera follows the candy, so the opening pan costs no
    // time bonus.
    if (camera->type == CAMERA_PROPORTIONAL_SPEED) {
        time += delta;
        return;
    }

    const Vector way = target - camera->pos;
    const float distance = vectLength(way);
    if (distance < kPlayableDistance) {
        pan.cameraMoving = false;
    }
    camera->speed = nextPanSpeed(pan, camera->speed, distance, delta);
    const bool arrived = std::abs(way.x) < kArrivalDistance && std::abs(way.y) < kArrivalDistance;
    // Once play has begun, a candy that gets more than 50 units ahead again ends the pan early,
    // and the camera changes to following.
    const bool candyRanAway = !pan.cameraMoving && distance > kPlayableDistance;
    if (arrived || candyRanAway) {
        camera->type = CAMERA_PROPORTIONAL_SPEED;
        camera->speed = kCameraFollowSpeed;
    }
}
