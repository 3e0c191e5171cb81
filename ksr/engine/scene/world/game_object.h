// An animation that takes part in play: it has a box for collisions and may follow a path.
#pragma once

#include <array>

#include "ksr/engine/scene/image/animation.h"
#include "ksr/engine/scene/world/mover.h"

class GameObject : public Animation {
public:
    enum Corner : int { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    void dealloc() override;
    void draw() override;
    void update(float delta) override;
    /// Anchors the object at its centre; its box is the whole picture.
    GameObject* initWithTexture(Texture2D* newTexture) override;

    /// Reads "x", "y", "bb" and the movement. The anchor stays at the top-left corner.
    virtual GameObject* initWithTextureIDxOffyOffXML(int textureID, int xOffset, int yOffset,
                                                     XMLNode* element);
    /// Reads "angle", "path", "moveSpeed" and "rotateSpeed". The path starts at the object's
    /// position; without one the object neither moves nor spins.
    virtual void parseMover(XMLNode* element);
    virtual void setMover(Mover* newMover);
    virtual void setBBFromFirstQuad();
    virtual void rotateWithBB(float degrees);
    virtual void drawBB();

    /// `bb` where the object was last drawn, or first updated.
    Rectangle placedBB() const { return {drawX + bb.x, drawY + bb.y, bb.w, bb.h}; }

    int state = 0;  ///< Free for the game.
    int resId = 0;
    Mover* mover = nullptr;
    Rectangle bb;  ///< From the top-left corner.
    std::array<Vector, 4>
        rbb{};  ///< The corners of `bb`, by `Corner`, as `rotateWithBB` left them.
    bool rotatedBB = false;
    bool drawBBEnabled = false;
    bool topLeftCalculated = false;
    bool taken = false;  ///< Free for the game.

protected:
    /// An autoreleased mover for `parseMover` to initialise.
    virtual Mover* allocMover() const;

private:
    void setBB(Rectangle box);
};

inline constexpr auto GameObject_create = createFromTexture<GameObject>;
inline constexpr auto GameObject_createWithResID = createFromResource<GameObject>;
inline constexpr auto GameObject_createWithResIDQuad = createFromResourceQuad<GameObject>;

// Touching edges overlap, but a point on the right or bottom edge lies outside.
bool objectsIntersect(const GameObject* a, const GameObject* b);
bool objectsIntersectRotated(const GameObject* a, const GameObject* b);
bool pointInObject(Vector point, const GameObject* object);
bool rectInObject(float x1, float y1, float x2, float y2, const GameObject* object);
