// What the tests of the level scene share.
#pragma once

#include <gtest/gtest.h>

#include "ksr/engine/particles/animations_pool.h"
#include "ksr/game/play/objects/bouncer.h"
#include "ksr/game/play/objects/grab.h"
#include "ksr/game/play/objects/pump.h"
#include "ksr/game/play/objects/sock.h"
#include "ksr/game/play/objects/spikes.h"
#include "ksr/game/play/objects/star.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "tests/support/ksr/level_stage.h"

/// `element("star", {160, 200}, "timeout='2'")`
inline std::string element(const std::string& name, Vector at, const std::string& attributes = "") {
    // Coordinates lose their fraction here, so 160.9 is written as 160. Attribute values use
    // single quotes, and extra attributes have to do the same or bring their own.
    return "<" + name + " x='" + std::to_string(static_cast<int>(at.x)) + "' y='" +
           std::to_string(static_cast<int>(at.y)) + "' " + attributes + "/>";
}

inline std::string hook(Vector at, int length, const std::string& attributes = "") {
    return element("grab", at, "radius='-1' length='" + std::to_string(length) + "' " + attributes);
}

// The design element switches on `twoParts`, and the two halves then take the place of the single
// candy.
inline std::string halves(Vector left, Vector right) {
    return "<gameDesign ropePhysicsSpeed='1' twoParts='true'/>" + element("candyL", left) +
           element("candyR", right);
}

// Kept in one place because the rope in `kHangingCandy` and the swipe in `cutTheRope` are both
// laid out around x = 160.
inline const std::string kCandy = element("candy", {160, 150});
/// The candy at rest, on a rope that `cutTheRope` cuts.
inline const std::string kHangingCandy = kCandy + hook({160, 30}, 90);
inline const std::string kCreatureBelow = element("target", {160, 420});

// `play` builds a level from a string of elements and loads it; the helpers below then act on the
// scene that was loaded.
class LevelTest : public testing::Test, protected support::LevelStage {
protected:
    /// The creature is out of the way, unless the elements place it.
    GameScene& play(const std::string& elements, int width = 320, int height = 480, int box = 0) {
        return load(support::levelXml(element("target", {-500, 420}) + elements, width, height),
                    box);
    }

    // The swipe crosses x = 160 at a height of 75, between the hook at 30 and the candy at 150.
    void cutTheRope() { swipe({100, 75}, {220, 75}); }
    // A sound that has already been counted satisfies this at once.
    bool runUntilSound(int id, int milliseconds = 2000) {
        return runUntil([=] { return countSound(id) > 0; }, milliseconds);
    }

    Candies& candies() const { return scene().candies; }
    Grab* grab(int index) const { return scene().objects.grabs->at<Grab>(index); }
    int counter(const std::string& key) const { return shell.preference<int>(key); }
};
