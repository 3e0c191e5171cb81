// What bubbles, pumps, socks, spikes and bouncers do to the candy.
#include <algorithm>

#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/particles/animations_pool.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/play/level_elements.h"
#include "ksr/game/play/objects/bouncer.h"
#include "ksr/game/play/objects/bubble.h"
#include "ksr/game/play/objects/particle_effects.h"
#include "ksr/game/play/objects/pump.h"
#include "ksr/game/play/objects/sock.h"
#include "ksr/game/play/objects/spikes.h"
#include "ksr/game/play/physics/constrainted_point.h"
#include "ksr/game/play/play_counters.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"

namespace {

constexpr int kParticleCount = 5;
/// One float step below `kRadiansPerDegree`. The sine tables truncate, so a sock shows the
/// difference.
constexpr float kSockRadiansPerDegree = 0.017453292f;
constexpr Vector kUp{0, -1};

// The candy meets each kind of object as a square that reaches this far from its centre.
constexpr float kBubbleReach = 30;
constexpr float kSockReach = 10;
constexpr float kSpikesReach = 5;
constexpr float kBouncerReach = 20;

constexpr float kBubbleLift = 18;
// The velocity divided by this is taken off the lift. At 360 units per second upwards, 18 - 360 /
// 20 is 0, so the bubble adds nothing more.
constexpr float kBubbleDragDivisor = 20;

constexpr float kPumpReach = 200;
constexpr float kPumpPower = 2;  ///< Per unit that the candy is nearer than the reach.
constexpr float kPumpPushSeconds = 0.016f;
constexpr float kPumpNozzleLength = 25;
constexpr double kPumpDegreesPerRadian = 57.29577791868204;
constexpr double kQuarterTurn = 90;

constexpr float kSockCooldownSeconds = 0.8f;
constexpr float kTeleportSeconds = 0.1f;
constexpr double kTeleportSpeedKept = 0.9;
constexpr float kSockExitDistance = 8;
constexpr float kSockExitStepSeconds = 0.016666668f;

constexpr float kBreakLossDelay = 0.3f;

constexpr float kBouncePerUnitMoved = 40;
constexpr float kWeakestBounce = 300;

bool eitherMeets(const ObjectLine& first, const ObjectLine& second, Vector centre, float reach) {
    return first.meetsSquare(centre, reach) || second.meetsSquare(centre, reach);
}

/// The first piece in play that passes the test.
template <class Test>
std::optional<CandyPiece> findPiece(Candies& candies, Test test) {
    // The order of the pieces decides when both halves pass. Lost pieces are skipped, so callers
    // need not test for them.
    for (const CandyPiece& piece : candies.pieces()) {
        if (!piece.gone && test(piece)) {
            return piece;
        }
    }
    return std::nullopt;
}

Vector rotatedAbout(const BaseElement* centre, Vector point, double radians) {
    return vectRotateAround(point, radians, centre->x, centre->y);
}

// If more than two socks share a group, the first other one in the list is taken.
Sock* twinOf(const Sock* sock, DynamicArray* socks) {
    for (Sock* other : socks->each<Sock>()) {
        if (other != sock && other->group == sock->group) {
            return other;
        }
    }
    return nullptr;
}

void startBurst(AnimationsPool* pool, Particles* burst, Vector position) {
    // The pool is both the delegate of the burst and its parent, so the scene keeps no pointer to
    // it.
    burst->delegate = pool;
    burst->setPosition(position);
    burst->startSystem(kParticleCount);
    pool->addChild(burst);
}

}  // namespace

void GameScene::updateBubbles(float delta) {
    for (Bubble* bubble : objects.bubbles->each<Bubble>()) {
        bubble->update(delta);
        // The test for a taken bubble sits inside the search, so such a bubble is still updated
        // but finds no taker.
        const auto taker = findPiece(candies, [bubble](const CandyPiece& piece) {
            return !bubble->taken && pointInRect(piece.picture->position(),
                                                 squareAround(bubble->position(), kBubbleReach));
        });
        if (!taker) {
            continue;
        }
        // A piece carries one bubble at a time. The old one bursts at the new bubble's place, and
        // its pointer is then overwritten, so it need not be cleared.
        if (taker->bubble != nullptr) {
            popBubbleAtXY(bubble->x, bubble->y);
        }
        taker->bubble = bubble;
        taker->bubbleAnimation->visible = true;
        KSRSoundMgr::_playSound(SOUND_BUBBLE);
        bubble->taken = true;
        bubble->removeChildWithID(kBubbleOverlayChild);
        // One bubble at most is caught in a step; those later in the list wait for the next step.
        return;
    }
}

// The flag chooses which half loses its bubble; gameWon() passes false for the whole candy.
// Callers check that there is a bubble, since this plays the burst in any case.
void GameScene::popCandyBubble(bool left) {
    const CandyPiece piece = candies.piece(left);
    piece.bubble = nullptr;
    piece.bubbleAnimation->visible = false;
    popBubbleAtXY(piece.picture->x, piece.picture->y);
}

void GameScene::popBubbleAtXY(float atX, float atY) {
    KSRSoundMgr::_playSound(SOUND_BUBBLE_BREAK);
    playEffect(IMAGE_BUBBLE_POP, BUBBLE_POP_QUAD_LAST, {atX, atY});
}

void GameScene::floatCandies(float delta) {
    // While the halves are joining, a bubble on either one lifts both, so that they are not pulled
    // apart.
    const bool shareBubble = candies.twoParts == CANDY_HALVES_JOINING &&
                             (candies.candyBubbleL != nullptr || candies.candyBubbleR != nullptr);
    // Bubbles rise against gravity, so flipped gravity turns the lift round.
    const Vector lift = kUp * (gravity.gravityNormal ? kBubbleLift : -kBubbleLift);
    for (const CandyPiece& piece : candies.pieces()) {
        if (shareBubble || piece.bubble != nullptr) {
            piece.point->applyImpulseDelta(lift - piece.point->v / kBubbleDragDivisor, delta);
        }
    }
}

void GameScene::updatePumps(float delta) {
    for (Pump* pump : objects.pumps->each<Pump>()) {
        pump->update(delta);
        // The timer runs down by one per second, and the pump blows when it arrives at zero.
        if (moveVariableToTarget(&pump->touchTimer, 0, 1, delta)) {
            operatePump(pump);
        }
    }
}

void GameScene::operatePump(Pump* pump) {
    pump->playTimeline(kPumpBlowAnimation);
    KSRSoundMgr::_playSound(randomInRange(SOUND_PUMP_1, SOUND_PUMP_4));

    // The pump's angle is in radians and the particles want degrees. An unturned pump gives -90,
    // which points up, as y grows downwards.
    const auto direction = static_cast<float>(pump->angle * kPumpDegreesPerRadian - kQuarterTurn);
    PumpDirt* dirt = autoreleased(new PumpDirt);
    if (dirt->initWithTotalParticlesAngleandImageGrid(
            kParticleCount, direction, Image_createWithResID(IMAGE_PUMP)) != nullptr) {
        // The nozzle is laid out to the right of the pump and then turned by a quarter less than
        // the pump's angle. At angle 0 it ends up 25 units above the centre.
        startBurst(
            aniPool, dirt,
            rotatedAbout(pump, {pump->x + kPumpNozzleLength, pump->y}, pump->angle - kPi / 2));
    }

    for (const CandyPiece& piece : candies.pieces()) {
        if (!piece.gone) {
            handlePumpFlowPtSkin(pump, piece.point, piece.picture);
        }
    }
}

void GameScene::handlePumpFlowPtSkin(Pump* pump, ConstraintedPoint* point, GameObject* skin) {
    // A rough test in the scene's own axes drops distant candies before the exact one below.
    if (!rectInObject(pump->x - kPumpReach, pump->y - kPumpReach, pump->x + kPumpReach,
                      pump->y + kPumpReach, skin)) {
        return;
    }
    // In the pump's own frame it blows straight up.
    Vector seen = skin->position();
    if (pump->angle != 0) {
        // Turning the candy back by the pump's angle lets the stream be tested as an upright
        // column.
        seen = rotatedAbout(pump, seen, -pump->angle);
    }
    const double aside = std::abs(static_cast<double>(seen.x) - pump->x);
    // The candy must be above the pump, overlap its width at least by touching, and have its lower
    // edge within reach. With widths of 60 and 40, the centres may be up to 50 apart sideways.
    const bool inStream = seen.y < pump->y && aside <= pump->bb.w / 2.0 + skin->bb.w / 2.0 &&
                          seen.y + skin->bb.h / 2.0 >= pump->y - kPumpReach;
    if (inStream) {
        // The push weakens with distance: a candy 50 units above the pump gets 2 * (200 - 50) =
        // 300, and one 150 units above it gets 100.
        const float power = kPumpPower * (kPumpReach - pump->y + seen.y);
        // The push was worked out in the pump's frame, so it is turned back into the scene's.
        point->applyImpulseDelta(vectRotate(kUp * power, pump->angle), kPumpPushSeconds);
    }
}

void GameScene::updateSocks(float delta) {
    // Socks look at the whole candy's point, not at the points of its halves.
    const ConstraintedPoint* point = candies.star;
    for (Sock* sock : objects.socks->each<Sock>()) {
        sock->update(delta);
        if (moveVariableToTarget(&sock->cooldown, 0, 1, delta)) {
            sock->state = SOCK_READY;
        }
        sock->updateRotation();
        // The last movement is turned into the sock's frame, where the mouth faces up and a
        // positive y leads into it. A candy at rest counts as moving inwards.
        const bool inward =
            vectRotate(point->posDelta, sock->rotation * -kSockRadiansPerDegree).y >= 0;
        const bool entering =
            inward && eitherMeets(sock->entryLine, sock->entryLine2, point->pos, kSockReach);
        if (entering && sock->state == SOCK_READY) {
            startTeleport(sock);
            // One teleport starts per step. The socks after this one are not looked at until the
            // next step.
            return;
        }
        // The cooldown starts only when the candy is no longer entering. Until it has run out the
        // sock stays unready, so a candy that lingers at the mouth is not taken again.
        if (!entering && sock->state != SOCK_READY && sock->cooldown == 0) {
            sock->cooldown = kSockCooldownSeconds;
        }
    }
}

void GameScene::startTeleport(Sock* entrance) {
    Sock* exit = twinOf(entrance, objects.socks);
    // A sock without a twin leaves the candy, its ropes and its own state untouched.
    if (exit == nullptr) {
        return;
    }
    // Both socks leave the ready state together, so the exit cannot swallow the candy as it comes
    // out.
    entrance->state = SOCK_RECEIVING;
    exit->state = SOCK_THROWING;
    // The ropes go before the jump; one still attached would tie the candy to its old
    // surroundings.
    releaseAllRopes(false);
    countSockUsed();
    // Only the amount of speed is kept, since the exit sets the direction. A candy at 500 units
    // per second comes out at 450.
    candies.savedSpeed = static_cast<float>(vectLength(candies.star->v) * kTeleportSpeedKept);
    candies.targetSock = exit;
    entrance->flashLight();
    KSRSoundMgr::_playSound(SOUND_TELEPORT);
    callLater(selector_teleport, kTeleportSeconds);
}

void GameScene::teleport() {
    // Taking the exit out of the candies makes the move happen once; a call with nothing pending
    // does nothing.
    Sock* exit = std::exchange(candies.targetSock, nullptr);
    if (exit == nullptr) {
        return;
    }
    exit->flashLight();
    const float angle = exit->rotation * kSockRadiansPerDegree;
    ConstraintedPoint* point = candies.star;
    // The candy appears 8 units outside the mouth, on the side that the exit faces.
    point->pos = exit->position() + vectRotate(kUp * kSockExitDistance, angle);
    point->v = vectRotate(kUp, angle) * candies.savedSpeed;
    // Velocity, last movement and previous position must agree, or the point would carry on with
    // its motion from before the jump. At 450 units per second the step is 7.5, so the previous
    // position lies 7.5 behind.
    point->posDelta = point->v * kSockExitStepSeconds;
    point->prevPos = point->pos - point->posDelta;
}

void GameScene::updateRazors(float delta) {
    for (Razor* razor : objects.razors->each<Razor>()) {
        razor->update(delta);
        cutWithRazorOrLine1Line2Immediate(razor, vectZero, vectZero, false);
    }
}

bool GameScene::spikesBreakCandy(float delta) {
    for (Spikes* spikes : objects.spikes->each<Spikes>()) {
        spikes->update(delta);
        // Electric spikes that are switched off are still updated, but cannot hurt the candy.
        if (spikes->electro && !spikes->electroOn) {
            continue;
        }
        const auto victim = findPiece(candies, [spikes](const CandyPiece& piece) {
            return eitherMeets(spikes->top, spikes->bottom, piece.point->pos, kSpikesReach);
        });
        if (victim) {
            breakCandy(*victim);
            // The caller ends its step on true, so a broken candy does not go on to bounce, float
            // or win.
            return true;
        }
    }
    return false;
}

void GameScene::breakCandy(const CandyPiece& piece) {
    // This has to be read before the piece is marked as gone, or the first loss would look like a
    // second one.
    const bool lostAlready = candies.hasLostAHalf();
    if (piece.bubble != nullptr) {
        popCandyBubble(piece.left);
    }
    piece.gone = true;

    Image* skin = Image_createWithResID(Candies::selectedSkin());
    skin->doRestoreCutTransparency();
    CandyBreak* crumbs = autoreleased(new CandyBreak);
    if (crumbs->initWithTotalParticlesandImageGrid(kParticleCount, skin) != nullptr) {
        // The crumbs are set up for normal gravity, so their fall and direction are mirrored when
        // it is flipped.
        if (!gravity.gravityNormal) {
            crumbs->gravity.y = -crumbs->gravity.y;
            crumbs->angle = -crumbs->angle;
        }
        startBurst(aniPool, crumbs, piece.picture->position());
    }

    KSRSoundMgr::_playSound(SOUND_CANDY_BREAK);
    releaseAllRopes(piece.left);
    // Losing the second half does not schedule another loss, and a level already fading out needs
    // none.
    if (restartState != RESTART_FADING_OUT && !lostAlready) {
        callLater(selector_gameLost, kBreakLossDelay);
    }
}

void GameScene::updateBouncers(float delta) {
    for (Bouncer* bouncer : objects.bouncers->each<Bouncer>()) {
        bouncer->update(delta);
        const auto touching = findPiece(candies, [bouncer](const CandyPiece& piece) {
            return eitherMeets(bouncer->bounceTop, bouncer->bounceBottom, piece.point->pos,
                               kBouncerReach);
        });
        if (touching) {
            handleBouncePtDelta(bouncer, touching->point, delta);
        } else {
            // Contact is released only when no piece touches the bouncer. A candy that stays on it
            // for several steps is therefore bounced once.
            bouncer->contact = 0;
        }
    }
}

void GameScene::handleBouncePtDelta(Bouncer* bouncer, ConstraintedPoint* point, float delta) {
    if (bouncer->contact != 0) {
        return;
    }
    bouncer->contact = 1;
    // The strength grows with the distance covered in the last step: 10 units give 400, while 5
    // would give 200 and are raised to 300.
    const float strength =
        std::max(kWeakestBounce, kBouncePerUnitMoved * vectDistance(point->prevPos, point->pos));

    // In the bouncer's own frame, the motion across it is dropped and that along it is kept.
    const Vector now = rotatedAbout(bouncer, point->pos, -bouncer->angle);
    const Vector before = rotatedAbout(bouncer, point->prevPos, -bouncer->angle);
    // Turned there and back, the position stays the same but for rounding. It is the previous
    // position below that changes.
    point->pos = rotatedAbout(bouncer, now, bouncer->angle);
    // Giving the previous position the present y removes the movement across the bouncer, so the
    // old approach does not eat into the push.
    point->prevPos = rotatedAbout(bouncer, {before.x, now.y}, bouncer->angle);

    const Vector along = vectForAngle(static_cast<float>(bouncer->angle));
    // The previous position tells which side the candy came from, even if it has just crossed the
    // line. For a level bouncer the normal is {0, 1}, so a candy from above is pushed by
    // -strength, which is upwards.
    const float push = before.y < bouncer->y ? -strength : strength;
    point->applyImpulseDelta(Vector{-along.y, along.x} * push, delta);
    bouncer->playTimeline(Bouncer::kBounceAnimation);
    KSRSoundMgr::_playSound(SOUND_BOUNCER);
}
