// Indicators of how far a `ScrollbarProvider` has scrolled.
#pragma once

#include "ksr/engine/scene/widgets/scrollable_container.h"

class Texture2D;

class Scrollbar : public BaseElement {
public:
    static constexpr Vector kNotProvided{2147483648.0f, 2147483648.0f};

    void update(float delta) override;
    /// Shows no bar while the content is smaller than its window.
    void draw() override;

    virtual Scrollbar* initWithWidthHeightVertical(float w, float h, bool isVertical);

    Vector scrollPos = kNotProvided;
    Vector maxScrollPos = kNotProvided;
    Vector scrollCoeff = kNotProvided;
    ScrollbarProvider* provider = nullptr;
    bool vertical = false;
    RGBAColor backColor{1, 1, 1, 0.5f};
    RGBAColor scrollerColor{0, 0, 0, 0.5f};

protected:
    /// Runs only once the three vectors have been provided.
    virtual void drawIndicator();
    /// From 0 at the start to 1 at the end.
    float scrolledShare() const;

private:
    void askProvider();
    float along(Vector v) const { return vertical ? v.y : v.x; }
};

/// A row of one bullet for each window that the content spans, with the current one marked.
class BulletScrollbar : public Scrollbar {
public:
    void dealloc() override;

    virtual BulletScrollbar* initWithBulletTextureandTotalBullets(Texture2D* bullets, int total);

    /// Retained. Its left half is the plain bullet and its right half the marked one.
    Texture2D* bulletTexture = nullptr;

protected:
    void drawIndicator() override;
};
