/*
 * Builds a bar from its size and group, keeps its two edge lines in step with its movement, and
 * runs its turns and its current. A press on the button goes to the delegate with the bar's group;
 * the bar itself turns when `rotateSpikes` is called, which plays a timeline whose end comes back
 * through `timelineFinished`. For a barrier, `update` also counts `electroTimer` down and switches
 * between sparks and rest when it reaches zero. `updateRotation` must follow a change of place,
 * angle or `electro` made outside `update`.
 */
#include "ksr/game/play/objects/spikes.h"

#include <cmath>
#include <optional>

#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/game/quads/level_object_quads.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"

namespace {

enum SpikesTimeline : int { BARRIER_OFF = 0, BARRIER_SPARKS = 1, QUARTER_TURN = 2 };

// By size, from 1.
constexpr std::array kFixedPictures{IMAGE_SPIKES_01, IMAGE_SPIKES_02, IMAGE_SPIKES_03,
                                    IMAGE_SPIKES_04, IMAGE_ELECTRODES};
// There is no fifth size here, so size 5 gives null for every group but `kFixed`.
constexpr std::array kRotatablePictures{IMAGE_ROTATABLE_SPIKES_01, IMAGE_ROTATABLE_SPIKES_02,
                                        IMAGE_ROTATABLE_SPIKES_03, IMAGE_ROTATABLE_SPIKES_04};

struct ButtonQuads {
    SpikeButtonQuad up;
    SpikeButtonQuad down;
};

/// By group, from 1. Further groups take these in turn.
constexpr std::array<ButtonQuads, 2> kButtonQuads{{
    {SPIKE_BUTTON_QUAD_1_UP, SPIKE_BUTTON_QUAD_1_DOWN},
    {SPIKE_BUTTON_QUAD_2_UP, SPIKE_BUTTON_QUAD_2_DOWN},
}};

constexpr int kRotateButtonID = 0;
constexpr float kHalfThickness = 5;
/// The part of a barrier's picture, both ends together, that is harmless.
constexpr float kElectrodesWidth = 130;
constexpr float kBarrierFrameDelay = 0.05f;
constexpr float kTurnDegrees = 90;
// One over 90, so a full turn of 90 degrees takes 0.3 seconds, and 45 degrees take 0.15.
constexpr float kTurnsPerDegree = 0.011111111f;
constexpr float kTurnSeconds = 0.3f;

template <class Pictures>
std::optional<int> pictureOfSize(const Pictures& pictures, int size) {
    if (size < 1 || size > static_cast<int>(pictures.size())) {
        return std::nullopt;
    }
    return pictures[size - 1];
}

Image* makeButtonFace(int quad) {
    Image* face = Image_createWithResIDQuad(IMAGE_ROTATABLE_SPIKES_BUTTON, quad);
    // With its cut margins restored, a face takes the size of the uncut picture, so `fitTouchZone`
    // has to allow for them.
    face->doRestoreCutTransparency();
    return face;
}

/// The zone is twice the size of what the face shows, wherever that lies in the uncut picture.
void fitTouchZone(Button& button, const Image& face) {
    const Rectangle shown = quadRectOf(face.texture, face.quadToDraw);
    const Vector half = Vector{shown.w, shown.h} / 2;
    Vector marginBefore;
    Vector marginAfter;
    if (face.restoreCutTransparency) {
        const Vector uncut{face.texture->preCutWidth, face.texture->preCutHeight};
        marginBefore = quadOffsetOf(face.texture, face.quadToDraw);
        marginAfter = uncut - Vector{shown.w, shown.h} - marginBefore;
    }
    // Take 40 shown of 100 uncut, 20 in from the left: the margins are 20 and 40, so the sides
    // grow by 0 and -20. The zone runs from 0 to 80, centred like the shown part on 40.
    button.setTouchIncreaseLeftRightTopBottom(half.x - marginBefore.x, half.x - marginAfter.x,
                                              half.y - marginBefore.y, half.y - marginAfter.y);
}

}  // namespace

Spikes* Spikes::initWithPosXYWidthAndAngleToggled(float posX, float posY, int size, double degrees,
                                                  int group) {
    const std::optional<int> picture = group == kFixed ? pictureOfSize(kFixedPictures, size)
                                                       : pictureOfSize(kRotatablePictures, size);
    if (!picture) {
        return nullptr;
    }
    initWithTexture(textureWithResID(*picture));
    toggled = group;
    if (toggled > 0) {
        doRestoreCutTransparency();
        addRotateButton();
    }
    passColorToChilds = false;
    rotation = baseRotation = static_cast<float>(degrees);
    setPosition({posX, posY});
    updateRotation();
    if (*picture == IMAGE_ELECTRODES) {
        addBarrierAnimations();
    }
    return this;
}

void Spikes::addRotateButton() {
    // Groups 1, 2 and 3 take pairs 0, 1 and 0. `toggled` must be set, and above 0, by now.
    const ButtonQuads quads = kButtonQuads[(toggled - 1) % kButtonQuads.size()];
    Image* up = makeButtonFace(quads.up);
    rotateButton = autoreleased(new Button);
    rotateButton->initWithUpElementDownElementandID(up, makeButtonFace(quads.down),
                                                    kRotateButtonID);
    rotateButton->delegate = this;
    rotateButton->anchor = rotateButton->parentAnchor = CENTER;
    fitTouchZone(*rotateButton, *up);
    addChild(rotateButton);
}

void Spikes::addBarrierAnimations() {
    addAnimationWithIDDelayLoopFirstLast(BARRIER_OFF, kBarrierFrameDelay, TIMELINE_REPLAY,
                                         BARRIER_QUAD_OFF, BARRIER_QUAD_OFF);
    addAnimationWithIDDelayLoopFirstLast(BARRIER_SPARKS, kBarrierFrameDelay, TIMELINE_REPLAY,
                                         BARRIER_QUAD_SPARKS_FIRST, BARRIER_QUAD_SPARKS_LAST);
    doRestoreCutTransparency();
}

void Spikes::updateRotation() {
    const float length = sourceRectOf(texture, quadToDraw).w - (electro ? kElectrodesWidth : 0);
    angle = angleOf(*this);
    top = lineAcross(*this, length / 2, -kHalfThickness);
    bottom = lineAcross(*this, length / 2, kHalfThickness);
}

void Spikes::update(float delta) {
    // The step that ends a turn clears `rotating`, yet still moves the bar.
    const bool moving = mover != nullptr || rotating;
    KSRGameObject::update(delta);
    if (moving) {
        updateRotation();
    }
    if (electro) {
        updateBarrier(delta);
    }
}

void Spikes::updateBarrier(float delta) {
    moveVariableToTarget(&electroTimer, 0, 1, delta);
    // Each switch reloads the timer, so one update switches at most once. A timer that starts at
    // zero brings the sparks on in the first update.
    if (electroTimer != 0) {
        return;
    }
    if (electroOn) {
        turnElectroOff();
    } else {
        turnElectroOn();
    }
}

void Spikes::turnElectroOn() {
    electroOn = true;
    playTimeline(BARRIER_SPARKS);
    electroTimer = onTime;
    KSRSoundMgr::_playSoundLooped(SOUND_ELECTRIC);
}

void Spikes::turnElectroOff() {
    electroOn = false;
    playTimeline(BARRIER_OFF);
    electroTimer = offTime;
    // Stops a single loop, to match the one that `turnElectroOn` started, so that other barriers
    // can go on sounding.
    KSRSoundMgr::_stopSound(SOUND_ELECTRIC, kStopOneInstance);
}

void Spikes::rotateSpikes() {
    spikesTurned = !spikesTurned;
    const float target = spikesTurned ? baseRotation + kTurnDegrees : baseRotation;
    // The time goes by the angle left: called 30 degrees into a turn, it goes back over those 30
    // in 0.1 seconds.
    const float seconds = std::abs(target - rotation) * kTurnsPerDegree * kTurnSeconds;
    Timeline* turn =
        Timeline::create({rotationKey(std::trunc(rotation), 0),
                          rotationKey(std::trunc(target), seconds, FRAME_TRANSITION_EASE_OUT)});
    turn->delegate = this;
    addTimelinewithID(turn, QUARTER_TURN);
    playTimeline(QUARTER_TURN);
    rotating = true;
    if (rotateButton != nullptr) {
        rotateButton->scaleX = -rotateButton->scaleX;
    }
}

void Spikes::timelineFinished(Timeline* /*timeline*/) {
    rotating = false;
}

void Spikes::onButtonPressed(int buttonID) {
    if (buttonID != kRotateButtonID) {
        return;
    }
    if (delegate != nullptr) {
        delegate->rotateAllSpikesWithID(toggled);
    }
    // Read after the delegate call: if that turned this bar, `spikesTurned` already holds the new
    // state.
    KSRSoundMgr::_playSound(spikesTurned ? SOUND_SPIKE_ROTATE_IN : SOUND_SPIKE_ROTATE_OUT);
}
