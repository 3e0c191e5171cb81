// Passes the fingers on to the scene.
#include <algorithm>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/foundation/containers/ns_set.h"
#include "ksr/game/shell/level_screen/game_controller.h"

namespace {

// Where releaseAllTouches reports its fingers as lifted, far from anything that a lift could hit.
constexpr Vector kFarOffScreen{-500, -500};

}  // namespace

/// For null, the first free slot.
int GameController::slotOf(const UITouch* touch) const {
    const auto slot = std::find(touches.begin(), touches.end(), touch);
    return slot != touches.end() ? static_cast<int>(slot - touches.begin()) : kNoSlot;
}

Vector GameController::positionOf(UITouch* touch) {
    return convertTouchForLandscape(touch->locationInView(Application::sharedCanvas()));
}

bool GameController::touchesBeganwithEvent(NSSet* began, UIEvent* event) {
    // The view's own elements have the first claim; a touch that they take gets no slot.
    if (ViewController::touchesBeganwithEvent(began, event)) {
        return true;
    }
    if (!scene()->touchable) {
        return false;
    }
    for (UITouch* touch : began->each<UITouch>()) {
        // A finger that was lifted over the result panel still has its slot.
        const int slot = slotOf(slotOf(touch) != kNoSlot ? touch : nullptr);
        if (slot != kNoSlot) {
            touches[slot] = touch;
            const Vector position = positionOf(touch);
            scene()->touchDownXYIndex(position.x, position.y, slot);
        }
    }
    return true;
}

bool GameController::touchesMovedwithEvent(NSSet* moved, UIEvent* event) {
    if (ViewController::touchesMovedwithEvent(moved, event)) {
        return true;
    }
    if (!scene()->touchable) {
        return false;
    }
    for (UITouch* touch : moved->each<UITouch>()) {
        // A finger without a slot, such as one that came down while the scene was untouchable, is
        // passed over.
        if (const int slot = slotOf(touch); slot != kNoSlot) {
            const Vector position = positionOf(touch);
            scene()->touchMoveXYIndex(position.x, position.y, slot);
        }
    }
    return true;
}

bool GameController::touchesEndedwithEvent(NSSet* ended, UIEvent* event) {
    if (ViewController::touchesEndedwithEvent(ended, event)) {
        return true;
    }
    // Slots stay taken on this path, which is why a finger may still hold one when it next comes
    // down.
    if (!scene()->touchable) {
        return false;
    }
    for (UITouch* touch : ended->each<UITouch>()) {
        if (const int slot = slotOf(touch); slot != kNoSlot) {
            touches[slot] = nullptr;
            const Vector position = positionOf(touch);
            scene()->touchUpXYIndex(position.x, position.y, slot);
        } else if (event->allTouches()->count() == 1) {
            // No other finger is down, so whatever the slots hold has been lost.
            releaseAllTouches(scene());
        }
    }
    return true;
}

// Clears both sides together: every slot here becomes null, and the scene gets a lift for every
// index, even one that was already free.
void GameController::releaseAllTouches(GameScene* gameScene) {
    for (int slot = 0; slot < GameScene::kFingerCount; ++slot) {
        touches[slot] = nullptr;
        gameScene->touchUpXYIndex(kFarOffScreen.x, kFarOffScreen.y, slot);
    }
}
