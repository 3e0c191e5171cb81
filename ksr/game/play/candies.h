// The candy of a level: one whole piece, or two halves that join into one.
#pragma once

#include <array>

#include "ksr/engine/foundation/math/vector.h"

class Animation;
class Bubble;
class Bungee;
class ConstraintedPoint;
class GameObject;
class Sock;

enum CandyMode : int {
    CANDY_HALVES_APART = 0,
    CANDY_HALVES_JOINING = 1,  ///< They have touched and are being pulled together.
    CANDY_WHOLE = 2,
};

enum CandyBlinkTimeline : int {
    CANDY_BLINK_GLINT = 0,
    CANDY_BLINK_STAR = 1,
};

/// One piece's share of `Candies`, so that a rule is written once for the whole and the halves.
struct CandyPiece {
    GameObject* picture;
    GameObject* body;  ///< What turns with a taut rope.
    ConstraintedPoint* point;
    Animation* bubbleAnimation;
    Bubble*& bubble;
    bool& gone;
    float& rotateDelta;
    bool left;
};

/// The whole candy, or the left half and then the right one.
struct CandyPieces {
    const CandyPiece* begin() const { return items.data(); }
    const CandyPiece* end() const { return items.data() + count; }

    std::array<CandyPiece, 2> items;
    int count;
};

struct Candies {
    static constexpr float kScale = 0.71f;

    /// The resource of the skin that the player has chosen.
    static int selectedSkin();

    /// Makes the three points and the whole candy's pictures.
    void create();
    void createHalf(bool left, Vector position);
    /// Puts the pieces of the level's mode into play.
    void start();
    void release();

    bool isWhole() const { return twoParts == CANDY_WHOLE; }
    bool hasLostAHalf() const;
    /// The point that the camera follows.
    ConstraintedPoint* leadingPoint() const { return isWhole() ? star : starL; }
    /// Includes those that are gone.
    CandyPieces pieces();
    /// The whole candy if that is the mode, whatever `left` says.
    CandyPiece piece(bool left);

    /// Moves the pieces on. True in the step in which the halves have come together.
    bool update(float delta, float physicsSpeed);
    /// Replaces the halves by the whole candy, with their mean motion and a bubble of theirs.
    void join();
    /// Hands a rope that holds a half over to the whole candy.
    void takeOverRope(Bungee* rope);
    void draw();

    CandyMode twoParts = CANDY_WHOLE;
    float partsDist = 0;  ///< What is left of the link between joining halves.

    // The pictures and points are retained; the animations are their pictures' children.
    GameObject* candy = nullptr;
    GameObject* candyMain = nullptr;
    GameObject* candyTop = nullptr;
    Animation* candyBlink = nullptr;
    Animation* candyBubbleAnimation = nullptr;
    ConstraintedPoint* star = nullptr;
    Bubble* candyBubble = nullptr;  ///< The bubble that it floats in.
    bool noCandy = false;           ///< Not joined yet, eaten, broken, lost or stolen.
    float candyRotateDelta = 0;     ///< Degrees per step, kept up after the rope lets go.

    GameObject* candyL = nullptr;
    Animation* candyBubbleAnimationL = nullptr;
    ConstraintedPoint* starL = nullptr;
    Bubble* candyBubbleL = nullptr;
    bool noCandyL = false;
    float candyRotateDeltaL = 0;

    GameObject* candyR = nullptr;
    Animation* candyBubbleAnimationR = nullptr;
    ConstraintedPoint* starR = nullptr;
    Bubble* candyBubbleR = nullptr;
    bool noCandyR = false;
    float candyRotateDeltaR = 0;

    Sock* targetSock = nullptr;  ///< The sock that the whole candy is on its way to.
    float savedSpeed = 0;        ///< With which it will come out.

private:
    bool pullHalvesTogether(float delta);
    void linkHalvesThatTouch();
};
