// A rope: a chain of points from an anchor to the candy, each linked to the one before it.
#pragma once

#include <array>

#include "ksr/engine/foundation/math/rgba_color.h"
#include "ksr/game/play/physics/constraint_system.h"

class Bungee : public ConstraintSystem {
public:
    static constexpr int kUncut = -1;
    static constexpr int kMaxDrawPoints = 100;
    /// The `cutTime` below which a cut rope comes apart and starts to fade.
    static constexpr double kSplitTime = 1.95;

    static Bungee* allocAndAutorelease() { return autoreleased(new Bungee); }

    /// Takes the links to the rope's own points away from the candy, which outlives them.
    void dealloc() override;
    /// Also sets `tensionLevel` and `drawPts`. The caller turns texturing off.
    void draw() override;

    /// Makes whichever end is null. The rope rests at `length` + 30.
    virtual Bungee* initWithHeadAtXYTailAtTXTYandLength(ConstraintedPoint* givenHead, float headX,
                                                        float headY, ConstraintedPoint* givenTail,
                                                        float tailX, float tailY, float length);
    /// As stretched now, truncated after every piece.
    virtual int getLength() const;
    /// Shortens the rope at its tail. Returns what it could not take.
    virtual float rollBack(float length);
    /// Lengthens the rope at its tail.
    virtual void roll(float length);
    /// Each new point starts at `offset` from the one before it.
    virtual void rollplacingWithOffset(float length, Vector offset);
    /// Splits the chain after that point.
    virtual void removePart(int index);
    /// Starts to cut the piece after that point; `update` splits it a moment later.
    virtual void setCut(int index);
    virtual void strengthen();
    using ConstraintSystem::update;
    /// Steps every point but the tail, which its owner steps.
    virtual void update(float delta, float stiffness);

    /// Ties the rope to the candy that the half at its tail has become.
    void replaceTail(ConstraintedPoint* newTail);
    bool isCut() const { return cutIndex != kUncut; }

    ConstraintedPoint* head = nullptr;  ///< Both ends are held by `parts`.
    ConstraintedPoint* tail = nullptr;
    int cutIndex = kUncut;
    int tensionLevel = 0;  ///< 0 to 3, as of the last drawing.
    // For the scene, which turns the candy with a taut rope.
    float candyRotationOffset = -1;
    bool candyRotationLatched = false;
    bool cutFlash = false;  ///< Cut but not yet split, and drawn white.
    bool hideCandyPiece = false;
    float cutTime = 0;  ///< Seconds until a cut rope has faded.
    /// The smoothed course of the piece drawn last, as far as it fits.
    std::array<Vector, kMaxDrawPoints> drawPts{};
    int drawPtsCount = 0;  ///< Twice the number of stretches between the stored points.

private:
    ConstraintedPoint* lastInnerPart() const { return partAt(partCount() - 2); }
    int tailLinkLength() const;
    ConstraintedPoint* insertPart(int index, float weight, Vector place);
    void removeLastInnerPart(int tailLink);
    void unlinkCandyFrom(const ConstraintedPoint* point);

    ConstraintedPoint* m_formerTail = nullptr;  ///< Retained; it still links to the rope.
};

/// Draws one connected piece of the rope through `count` points, `detail` stretches to a link.
void drawBungee(Bungee* rope, const Vector* points, int count, int detail);
/// A feathered band, twice `size` wide, that starts at the edge where the last one ended and
/// stores its own. `*leftX` is -1 for the first.
void drawAntialiasedLineContinued(float x1, float y1, float x2, float y2, float size,
                                  RGBAColor color, float* leftX, float* leftY, float* rightX,
                                  float* rightY);
